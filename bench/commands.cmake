# The commands as processes: a single `tarvelon simplify 2x` beside a QtCore program that prints
# one line, and `tarvelon simplify` over the corpus beside a GiNaC program on the same lines.
add_executable(command_timer ${CMAKE_CURRENT_SOURCE_DIR}/command_timer.cpp)

add_executable(core_floor_program ${CMAKE_CURRENT_SOURCE_DIR}/core_floor_program.cpp)
target_link_libraries(core_floor_program PRIVATE Qt6::Core)

add_executable(ginac_lines ${CMAKE_CURRENT_SOURCE_DIR}/ginac_lines.cpp)
target_link_libraries(ginac_lines PRIVATE PkgConfig::GINAC)
