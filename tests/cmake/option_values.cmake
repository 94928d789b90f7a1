# The options dialog's value rules and the numeric reading they use, under AddressSanitizer
# and UBSan.
quor_sanitized_test(test_option_values_san
  SOURCES ${PROJECT_SOURCE_DIR}/src/dialogs/optionvalues.cpp
          ${PROJECT_SOURCE_DIR}/src/platform/lang/numeric.cpp
          ${PROJECT_SOURCE_DIR}/tests/mainwin/optionvalues_test.cpp
          ${PROJECT_SOURCE_DIR}/tests/platform/lang/numeric_test.cpp
  LIBS quor_lang)
