# The RTF reader under the address and undefined-behaviour sanitizers, with the damaged
# documents of the mutation test.
file(GLOB _richtext_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/platform/richtext/*.cpp)
quor_sanitized_test(test_richtext_sanitized
  SOURCES ${_richtext_sources} ${CMAKE_CURRENT_SOURCE_DIR}/platform/richtext/rtf_mutation_test.cpp
  LIBS quor_os quor_gdi Qt6::Gui Qt6::Widgets)
