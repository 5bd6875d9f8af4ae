# report_bench: replaying research logs on never-shown windows, speed and memory.
add_executable(report_bench ${CMAKE_CURRENT_SOURCE_DIR}/report_bench.cpp)
target_link_libraries(report_bench PRIVATE tarvelon_cli tarvelon_ui benchmark::benchmark)
# report_floor: reading a log with getline, splitting each line at its first comma and writing
# the text, the floor the command's figures are measured against.
add_executable(report_floor ${CMAKE_CURRENT_SOURCE_DIR}/report_floor.cpp)
# unique_log: a log of any length whose puzzles are all different.
add_executable(unique_log ${CMAKE_CURRENT_SOURCE_DIR}/unique_log.cpp)
