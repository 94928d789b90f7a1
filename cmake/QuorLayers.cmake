# Each layer (and each part of the platform layer) is one static library built from every
# source in its folder, so adding a file needs no edit here.
function(quor_layer name dir)
  file(GLOB _srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  if(NOT _srcs MATCHES "\\.cpp")
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARGN})
    return()
  endif()
  add_library(${name} STATIC ${_srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# A test executable from every source in a test folder, run by CTest on the offscreen platform.
find_package(GTest REQUIRED)
function(quor_test name dir)
  file(GLOB _srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  if(NOT _srcs MATCHES "\\.cpp")
    return()
  endif()
  add_executable(${name} ${_srcs})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE quor_testsupport ${ARGN} GTest::gtest)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;QUOR_TEST_FIXTURES=${PROJECT_SOURCE_DIR}/tests/fixtures"
    TIMEOUT 600)
endfunction()

# Pure modules also run under AddressSanitizer and UndefinedBehaviorSanitizer: the listed
# sources are compiled again, with the sanitizers, into a test executable of their own.
set(QUOR_SAN_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
function(quor_sanitized_test name)
  cmake_parse_arguments(S "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${S_SOURCES} ${PROJECT_SOURCE_DIR}/tests/support/sanitized_main.cpp)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_compile_options(${name} PRIVATE ${QUOR_SAN_FLAGS})
  target_link_options(${name} PRIVATE ${QUOR_SAN_FLAGS})
  target_link_libraries(${name} PRIVATE ${S_LIBS} Qt6::Gui GTest::gtest)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0;QUOR_TEST_FIXTURES=${PROJECT_SOURCE_DIR}/tests/fixtures"
    TIMEOUT 900)
endfunction()
