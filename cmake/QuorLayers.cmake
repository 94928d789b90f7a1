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

# Registers a GoogleTest executable with CTest. Tests whose names hold "Unprivileged" depend
# on permissions, which root passes whatever the code does: they run in an entry of their own
# through tests/support/run_unprivileged.sh, which drops to user nobody when run as root.
function(quor_register_test name)
  cmake_parse_arguments(R "OWN_DISPLAY" "TIMEOUT" "ENVIRONMENT;SOURCES" ${ARGN})
  set(_env "QT_QPA_PLATFORM=offscreen;QUOR_TEST_FIXTURES=${PROJECT_SOURCE_DIR}/tests/fixtures")
  if(R_OWN_DISPLAY)  # starts its own X server: no offscreen platform
    set(_env "QUOR_TEST_FIXTURES=${PROJECT_SOURCE_DIR}/tests/fixtures")
  elseif(R_ENVIRONMENT)
    set(_env "${R_ENVIRONMENT}")
  endif()
  set(_unprivileged FALSE)
  foreach(_src ${R_SOURCES})
    if(_src MATCHES "\\.cpp$")
      file(STRINGS ${_src} _hits REGEX "Unprivileged")
      if(_hits)
        set(_unprivileged TRUE)
      endif()
    endif()
  endforeach()
  if(_unprivileged)
    add_test(NAME ${name} COMMAND ${name} --gtest_filter=-*Unprivileged*)
    add_test(NAME ${name}_unprivileged
      COMMAND ${PROJECT_SOURCE_DIR}/tests/support/run_unprivileged.sh $<TARGET_FILE:${name}>
              --gtest_filter=*Unprivileged*)
    set_tests_properties(${name}_unprivileged PROPERTIES ENVIRONMENT "${_env}"
      TIMEOUT ${R_TIMEOUT} SKIP_RETURN_CODE 77)
  else()
    add_test(NAME ${name} COMMAND ${name})
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${_env}" TIMEOUT ${R_TIMEOUT})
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
  quor_register_test(${name} SOURCES ${_srcs} TIMEOUT 600)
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
  quor_register_test(${name} SOURCES ${S_SOURCES} TIMEOUT 900 ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0;QUOR_TEST_FIXTURES=${PROJECT_SOURCE_DIR}/tests/fixtures")
endfunction()
