# startup: the time from exec to the first painted frame and the peak memory of the installed
# kind of program (the real tarvelon, its windows' library loaded at start) beside bare Qt
# programs: a main window with an MDI area, and the same with one label in a child window.
add_executable(startup_launcher ${CMAKE_CURRENT_SOURCE_DIR}/startup_launcher.cpp)

add_library(startup_probe MODULE ${CMAKE_CURRENT_SOURCE_DIR}/startup_probe.cpp)
target_link_libraries(startup_probe PRIVATE Qt6::Core)

add_executable(floor_program ${CMAKE_CURRENT_SOURCE_DIR}/floor_program.cpp)
target_link_libraries(floor_program PRIVATE Qt6::Widgets)

add_executable(floor_label_program ${CMAKE_CURRENT_SOURCE_DIR}/floor_label_program.cpp)
target_link_libraries(floor_label_program PRIVATE Qt6::Widgets)
