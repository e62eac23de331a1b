# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up benchmark: kelvora_startup_bench starts kelvora_startup_probe as a process,
# as the program and as plain main windows in turn, and prints the ratios.
add_executable(kelvora_startup_probe ${CMAKE_CURRENT_SOURCE_DIR}/gui/startup_probe.cpp)
target_link_libraries(kelvora_startup_probe PRIVATE kelvora_ui)
add_executable(kelvora_startup_bench ${CMAKE_CURRENT_SOURCE_DIR}/gui/startup_bench_main.cpp)
target_compile_definitions(kelvora_startup_bench PRIVATE KELVORA_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
add_dependencies(kelvora_startup_bench kelvora_startup_probe)
target_include_directories(kelvora_startup_bench PRIVATE ${CMAKE_SOURCE_DIR})
