# The cipher's decryption of mutated files, under AddressSanitizer and UndefinedBehaviorSanitizer.
quor_sanitized_test(test_cipher_sanitized
  SOURCES ${PROJECT_SOURCE_DIR}/src/core/binangsdl.cpp ${PROJECT_SOURCE_DIR}/src/core/binangsdl_hex.cpp
          ${PROJECT_SOURCE_DIR}/tests/core/binangsdl_mutation_test.cpp
  LIBS quor_forms quor_testsupport)
