list(APPEND KELVORA_UI_SOURCES help/HelpLauncher.cpp)
