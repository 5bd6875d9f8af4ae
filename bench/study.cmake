# study_logs: the logs of a generated study for run_study.sh, each a scripted class played
# with a seed of its own.
add_executable(study_logs ${CMAKE_CURRENT_SOURCE_DIR}/study_logs.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/scriptedclass.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/fakedialogs.cpp)
target_include_directories(study_logs PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
target_link_libraries(study_logs PRIVATE tarvelon_core)
# A warning of the optimiser's about std::optional in the test support, not about this tool.
set_source_files_properties(${CMAKE_SOURCE_DIR}/tests/support/fakedialogs.cpp
  PROPERTIES COMPILE_OPTIONS -Wno-maybe-uninitialized)
