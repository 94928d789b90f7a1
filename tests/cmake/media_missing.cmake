# The media control when its module cannot be found: the control compiled again with a module
# path that names no file (and no module beside the test), so loading fails.
add_executable(test_media_missing
  ${PROJECT_SOURCE_DIR}/src/platform/forms/mmcontrol.cpp
  ${PROJECT_SOURCE_DIR}/tests/platform/media/missing_module_test.cpp)
target_include_directories(test_media_missing PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_compile_definitions(test_media_missing PRIVATE
  QUOR_MEDIA_MODULE="${CMAKE_CURRENT_BINARY_DIR}/no-media-module/libquor_media.so")
target_link_libraries(test_media_missing PRIVATE quor_testsupport GTest::gtest)
add_test(NAME test_media_missing COMMAND test_media_missing)
set_tests_properties(test_media_missing PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
  TIMEOUT 120)
