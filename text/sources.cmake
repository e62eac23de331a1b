list(APPEND KELVORA_CORE_SOURCES text/ShiftJis.cpp text/KeySort.cpp text/Thousands.cpp
  text/Utf8.cpp)
