list(APPEND KELVORA_CORE_SOURCES season/MessageWnd.cpp)
