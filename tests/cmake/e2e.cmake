# End-to-end tests: the real quor under Xvfb, driven by real input events.
file(GLOB _e2e CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/e2e/*.cpp)
add_executable(test_e2e ${_e2e})
target_include_directories(test_e2e PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(test_e2e PRIVATE Qt6::Gui Qt6::Widgets GTest::gtest)
target_compile_definitions(test_e2e PRIVATE QUOR_BINARY="$<TARGET_FILE:quor>")
add_dependencies(test_e2e quor)
add_test(NAME test_e2e COMMAND test_e2e)
set_tests_properties(test_e2e PROPERTIES TIMEOUT 1200 RUN_SERIAL TRUE)
