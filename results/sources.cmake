list(APPEND KELVORA_UI_SOURCES results/MatchResultLauncher.cpp)
