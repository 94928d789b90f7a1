# The settings and filter file formats again under AddressSanitizer and UBSan.
quor_sanitized_test(test_settings_formats_san
  SOURCES ${PROJECT_SOURCE_DIR}/src/mainwin/settingsfile.cpp
          ${PROJECT_SOURCE_DIR}/src/mainwin/filterfile.cpp
          ${PROJECT_SOURCE_DIR}/tests/mainwin/settingsfile_test.cpp
          ${PROJECT_SOURCE_DIR}/tests/mainwin/filterfile_test.cpp
  LIBS quor_os Qt6::Widgets)
