# engine_bench: the algebra engine against GiNaC on the equations of the benchmark corpus.
find_package(PkgConfig REQUIRED)
pkg_check_modules(GINAC REQUIRED IMPORTED_TARGET ginac)

set(TARVELON_CORPUS_DIR ${CMAKE_SOURCE_DIR}/../shared/bench)
if(NOT EXISTS ${TARVELON_CORPUS_DIR}/corpus.txt)
  set(TARVELON_CORPUS_DIR ${CMAKE_CURRENT_SOURCE_DIR}/corpus)
endif()

add_executable(engine_bench ${CMAKE_CURRENT_SOURCE_DIR}/engine_bench.cpp)
target_link_libraries(engine_bench PRIVATE tarvelon_algebra benchmark::benchmark PkgConfig::GINAC)
target_compile_definitions(engine_bench PRIVATE
  TARVELON_CORPUS_DIR="${TARVELON_CORPUS_DIR}"
  TARVELON_CORPUS_FALLBACK="${CMAKE_CURRENT_SOURCE_DIR}/corpus")
