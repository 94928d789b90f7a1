# The metafile player and the bitmap decoder under AddressSanitizer and
# UndefinedBehaviorSanitizer, with the damaged-metafile test.
set(_gdi ${PROJECT_SOURCE_DIR}/src/platform/gdi)
set(_gdi_tests ${PROJECT_SOURCE_DIR}/tests/platform/gdi)
quor_sanitized_test(test_gdi_sanitized
  SOURCES
    ${_gdi}/dibdecode.cpp
    ${_gdi}/wmf_reader.cpp
    ${_gdi}/wmf_player.cpp
    ${_gdi}/wmf_state.cpp
    ${_gdi}/wmf_objects.cpp
    ${_gdi}/wmf_shapes.cpp
    ${_gdi}/wmf_text.cpp
    ${_gdi}/wmf_bitmaps.cpp
    ${_gdi}/wmf_charset.cpp
    ${PROJECT_SOURCE_DIR}/tests/support/wmf_writer.cpp
    ${_gdi_tests}/wmf_mutation_test.cpp
    ${_gdi_tests}/dibdecode_test.cpp
  LIBS quor_os Qt6::Widgets)
