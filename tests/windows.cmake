# The tests the Windows build runs under Wine: the engine's and the tools' logic (the same
# sources as on Linux; no Qt), and the smoke test of the whole program, which runs from the
# unpacked zip. GoogleTest is built from Debian's source for the cross compiler.
find_package(Qt6 REQUIRED COMPONENTS Test)
set(INSTALL_GTEST OFF)
set(BUILD_GMOCK OFF)
add_subdirectory(/usr/src/googletest googletest EXCLUDE_FROM_ALL SYSTEM)

# One program, so Wine starts once; the fixtures are read through Wine's drive for the root.
add_executable(engine_tests
    recording_display.cpp lesson_walk.cpp search_test.cpp search_steps_test.cpp
    predictor_test.cpp search_record_test.cpp procedure_test.cpp step_history_test.cpp
    size_figures_test.cpp own_table_test.cpp collision_table_test.cpp)
target_include_directories(engine_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(engine_tests PRIVATE quorvane_learning GTest::gtest_main)
target_compile_definitions(engine_tests PRIVATE
    QUORVANE_FIXTURES_DIR="Z:${CMAKE_CURRENT_SOURCE_DIR}/fixtures")
# Runs wherever it is copied, with no runtime libraries beside it.
target_link_options(engine_tests PRIVATE -static)

add_executable(program_smoke_test gui_main.cpp prompt_driver.cpp program_smoke_test.cpp)
target_include_directories(program_smoke_test PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(program_smoke_test PRIVATE quorvane_windows Qt6::Test GTest::gtest)
