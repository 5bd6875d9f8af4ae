# startup: the time from exec to the main menu's first painted frame and the peak memory of
# TARVELON, beside a bare Qt program (a main window with an MDI area) as the floor.
add_executable(startup_launcher ${CMAKE_CURRENT_SOURCE_DIR}/startup_launcher.cpp)

add_executable(startup_program ${CMAKE_CURRENT_SOURCE_DIR}/startup_program.cpp)
target_link_libraries(startup_program PRIVATE tarvelon_ui)

add_executable(floor_program ${CMAKE_CURRENT_SOURCE_DIR}/floor_program.cpp)
target_link_libraries(floor_program PRIVATE Qt6::Widgets)

add_executable(floor_label_program ${CMAKE_CURRENT_SOURCE_DIR}/floor_label_program.cpp)
target_link_libraries(floor_label_program PRIVATE Qt6::Widgets)
