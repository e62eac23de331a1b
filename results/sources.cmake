list(APPEND KELVORA_CORE_SOURCES results/MatchResultTexts.cpp results/MatchResultLists.cpp)
list(APPEND KELVORA_UI_SOURCES results/MatchResultLauncher.cpp results/MatchResultDlg.cpp
     results/MatchValueBox.cpp results/DropDownListStyle.cpp)
