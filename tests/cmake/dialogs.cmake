quor_test(test_dialogs dialogs quor_windows)
# The lists' order must not follow the process's locale: the order test again in a C locale.
add_test(NAME test_dialogs_c_locale COMMAND test_dialogs --gtest_filter=*ProcessLocale*)
set_tests_properties(test_dialogs_c_locale PROPERTIES ENVIRONMENT
  "LC_ALL=C;QT_QPA_PLATFORM=offscreen;QUOR_TEST_FIXTURES=${PROJECT_SOURCE_DIR}/tests/fixtures"
  TIMEOUT 600)
