list(APPEND KELVORA_CORE_SOURCES shell/Platform.cpp shell/ProfileSettings.cpp)
list(APPEND KELVORA_UI_SOURCES shell/Cp932.cpp shell/UiFonts.cpp)
