# The window tests again under AddressSanitizer and UBSan: every source of the program but its
# main, and the main window's tests, compiled with the sanitizers into one executable that
# loads the test plug-ins as the program does.
file(GLOB_RECURSE _san_program CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.cpp)
# Not the program's main, nor the modules (web engine, media, print), which are loaded as the
# program loads them.
list(FILTER _san_program EXCLUDE REGEX "/src/(app|platform/webview|platform/media|platform/print)/")
file(GLOB _san_tests CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/mainwin/*.cpp)
add_executable(test_mainwin_sanitized ${_san_program} ${_san_tests}
  ${PROJECT_SOURCE_DIR}/tests/support/gtest_main.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/scripted_prompter.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/temp_drives.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/wmf_writer.cpp)
target_include_directories(test_mainwin_sanitized PRIVATE
  ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
target_compile_options(test_mainwin_sanitized PRIVATE ${QUOR_SAN_FLAGS})
target_link_options(test_mainwin_sanitized PRIVATE ${QUOR_SAN_FLAGS})
target_link_libraries(test_mainwin_sanitized PRIVATE
  Qt6::Widgets Qt6::PrintSupport
  Qt6::Test GTest::gtest ${CMAKE_DL_LIBS})
set_target_properties(test_mainwin_sanitized PROPERTIES ENABLE_EXPORTS ON)
target_compile_definitions(test_mainwin_sanitized PRIVATE
  QUOR_TEST_PLUGINS="${CMAKE_BINARY_DIR}/tests/plugins"
  QUOR_WEBVIEW_MODULE="$<TARGET_FILE:quor_webview>"
  QUOR_MEDIA_MODULE="$<TARGET_FILE:quor_media>"
  QUOR_PRINT_MODULE="$<TARGET_FILE:quor_print>")
add_dependencies(test_mainwin_sanitized quor_test_plugins quor_webview quor_media quor_print)
quor_register_test(test_mainwin_sanitized SOURCES ${_san_tests} ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0;QUOR_TEST_FIXTURES=${PROJECT_SOURCE_DIR}/tests/fixtures"
  TIMEOUT 900)
