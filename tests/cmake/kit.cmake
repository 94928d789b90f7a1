# The plug-in kit's tests: test plug-ins built as "*.spi" modules (the misbehaving ones from
# tests/plugins, the PNG ones from the shipped plug-in's source), the executables that load
# them (they export the local-memory functions, as the program does), and the conversion
# under the sanitizers.
find_package(PNG REQUIRED)

set(QUOR_TEST_PLUGIN_DIR ${CMAKE_BINARY_DIR}/tests/plugins)
set(_plugin_src ${PROJECT_SOURCE_DIR}/tests/plugins)
set(_png_src ${PROJECT_SOURCE_DIR}/plugins/ifpng.c)

# quor_test_plugin(name source [definition ...]): builds <name>.spi into QUOR_TEST_PLUGIN_DIR.
function(quor_test_plugin name source)
  quor_plugin(${name} ${source} ${ARGN})
  set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${QUOR_TEST_PLUGIN_DIR})
  add_dependencies(quor_test_plugins ${name})
endfunction()

add_custom_target(quor_test_plugins)
quor_test_plugin(IFpng_test ${_png_src})
quor_test_plugin(IFpng_topdown ${_png_src} PNG_TOP_DOWN=1)
quor_test_plugin(pngIF_test ${_png_src})  # "IF" not at the start: not a plug-in name
foreach(_png IFpng_test IFpng_topdown pngIF_test)
  target_link_libraries(${_png} PRIVATE PNG::PNG)
endforeach()
quor_test_plugin(IFfail ${_plugin_src}/misbehaving.c MISBEHAVE_FAIL)
quor_test_plugin(IFbadhdr ${_plugin_src}/misbehaving.c MISBEHAVE_BAD_HEADER)
quor_test_plugin(IFnomem ${_plugin_src}/misbehaving.c MISBEHAVE_NO_MEMORY)
quor_test_plugin(IFnoentry ${_plugin_src}/misbehaving.c MISBEHAVE_NO_ENTRY)
quor_test_plugin(IFnopattern ${_plugin_src}/misbehaving.c MISBEHAVE_NO_PATTERN)

foreach(_t test_kit test_core test_mainwin)
  if(TARGET ${_t})
    set_target_properties(${_t} PROPERTIES ENABLE_EXPORTS ON)
    target_compile_definitions(${_t} PRIVATE QUOR_TEST_PLUGINS="${QUOR_TEST_PLUGIN_DIR}")
    add_dependencies(${_t} quor_test_plugins)
  endif()
endforeach()

# The shipped PNG plug-in, as the build lays it out in the program folder.
if(TARGET test_core)
  target_compile_definitions(test_core PRIVATE QUOR_SHIPPED_PNG="$<TARGET_FILE:IFpng>")
  add_dependencies(test_core IFpng)
endif()

# The benchmark decodes through the PNG plug-in. Its target is made after this folder, so
# it is given the same settings once the whole project is read.
function(quor_kit_bench_setup)
  if(TARGET quor_bench)
    set_target_properties(quor_bench PROPERTIES ENABLE_EXPORTS ON)
    target_compile_definitions(quor_bench PRIVATE
      QUOR_TEST_PLUGINS="${CMAKE_BINARY_DIR}/tests/plugins")
    add_dependencies(quor_bench quor_test_plugins)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL quor_kit_bench_setup)

# Bitmap conversion, local memory and the read check under AddressSanitizer and UBSan.
quor_sanitized_test(test_spitopic_san
  SOURCES
    ${PROJECT_SOURCE_DIR}/src/core/spitopic.cpp
    ${PROJECT_SOURCE_DIR}/src/platform/gdi/blockalloc.cpp
    ${PROJECT_SOURCE_DIR}/src/platform/gdi/dib.cpp
    ${PROJECT_SOURCE_DIR}/src/platform/gdi/localmem.cpp
    ${PROJECT_SOURCE_DIR}/src/platform/gdi/memcheck.cpp
    ${PROJECT_SOURCE_DIR}/src/platform/gdi/picture.cpp
    ${PROJECT_SOURCE_DIR}/tests/core/spitopic_test.cpp
    ${PROJECT_SOURCE_DIR}/tests/platform/gdi/dib_test.cpp
    ${PROJECT_SOURCE_DIR}/tests/platform/gdi/localmem_test.cpp
    ${PROJECT_SOURCE_DIR}/tests/platform/gdi/memcheck_test.cpp
  LIBS Qt6::Widgets)
# The out-of-memory case of the local-memory test needs a failed allocation to return null.
set_tests_properties(test_spitopic_san PROPERTIES ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=1")
