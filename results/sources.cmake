list(APPEND KELVORA_CORE_SOURCES results/MatchResultTexts.cpp)
list(APPEND KELVORA_UI_SOURCES results/MatchResultLauncher.cpp)
