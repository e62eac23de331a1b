list(APPEND KELVORA_CORE_SOURCES help/HyperText.cpp help/HyperTextLoad.cpp
     help/HyperTextIndex.cpp help/IncludeName.cpp)
list(APPEND KELVORA_UI_SOURCES help/HelpLauncher.cpp)
