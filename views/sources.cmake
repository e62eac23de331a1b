list(APPEND KELVORA_UI_SOURCES views/ViewFactories.cpp)
