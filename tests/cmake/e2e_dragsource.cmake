# The drag source the end-to-end drop checks drag files from.
add_executable(e2e_dragsource ${PROJECT_SOURCE_DIR}/tests/e2e/dragsource/main.cpp)
target_link_libraries(e2e_dragsource PRIVATE Qt6::Widgets)
add_dependencies(test_e2e e2e_dragsource)
target_compile_definitions(test_e2e PRIVATE QUOR_DRAGSOURCE="$<TARGET_FILE:e2e_dragsource>")
