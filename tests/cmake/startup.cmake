# The end-to-end start-up test copies the splash picture from the assets. The benchmark
# starts the real program through the end-to-end session; its target is made after this
# folder, so it gets the session once the whole project is read.
target_compile_definitions(test_e2e PRIVATE QUOR_ASSETS="${PROJECT_SOURCE_DIR}/assets")

function(quor_startup_bench_setup)
  if(TARGET quor_bench)
    target_sources(quor_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests/e2e/session.cpp)
    target_compile_definitions(quor_bench PRIVATE QUOR_BINARY="$<TARGET_FILE:quor>"
                               QUOR_ASSETS="${PROJECT_SOURCE_DIR}/assets")
    add_dependencies(quor_bench quor)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL quor_startup_bench_setup)
