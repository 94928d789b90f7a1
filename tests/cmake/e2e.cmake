# End-to-end tests: the real quor under Xvfb, driven by real input events.
file(GLOB _e2e CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/e2e/*.cpp)
add_executable(test_e2e ${_e2e})
target_include_directories(test_e2e PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(test_e2e PRIVATE Qt6::Gui Qt6::Widgets GTest::gtest)
target_compile_definitions(test_e2e PRIVATE QUOR_BINARY="$<TARGET_FILE:quor>")
add_dependencies(test_e2e quor)
quor_register_test(test_e2e OWN_DISPLAY SOURCES ${_e2e} TIMEOUT 1200)
set_tests_properties(test_e2e PROPERTIES RUN_SERIAL TRUE)
if(TEST test_e2e_unprivileged)
  set_tests_properties(test_e2e_unprivileged PROPERTIES RUN_SERIAL TRUE)
endif()
# The whole end-to-end suite runs once more under a real window manager, which moves, frames
# and stacks windows as a desktop does. (The unprivileged tests run once, without one.)
add_test(NAME test_e2e_wm COMMAND test_e2e --gtest_filter=-*Unprivileged*)
set_tests_properties(test_e2e_wm PROPERTIES TIMEOUT 1200 RUN_SERIAL TRUE
                     ENVIRONMENT QUOR_E2E_WM=openbox)
# Loaded into the program under test: tells the tests what its windows say, and when it has
# handled their input.
add_library(quor_e2e_probe SHARED ${PROJECT_SOURCE_DIR}/tests/e2e/probe/probe.cpp)
target_link_libraries(quor_e2e_probe PRIVATE Qt6::Widgets)
add_dependencies(test_e2e quor_e2e_probe)
target_compile_definitions(test_e2e PRIVATE QUOR_PROBE="$<TARGET_FILE:quor_e2e_probe>")
