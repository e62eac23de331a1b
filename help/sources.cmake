list(APPEND KELVORA_CORE_SOURCES help/HyperText.cpp help/HyperTextLoad.cpp
     help/HyperTextIndex.cpp help/IncludeName.cpp help/HelpHistory.cpp help/PaneScroll.cpp
     help/KeywordList.cpp)
list(APPEND KELVORA_UI_SOURCES help/EasyHelpDlg.cpp help/EasyHelpNavigation.cpp help/HelpPane.cpp
     help/HelpArrows.cpp help/HelpLauncher.cpp)
