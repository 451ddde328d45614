# chorewell_library(NAME <target> LIBS <libs...>)
# A static library of every .cpp/.h/.qrc in the calling folder except main.cpp, which is left for
# the folder's executable.
function(chorewell_library)
    cmake_parse_arguments(ARG "" "NAME" "LIBS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${ARG_NAME} STATIC ${sources})
    target_link_libraries(${ARG_NAME} PUBLIC ${ARG_LIBS})
endfunction()

# chorewell_test(NAME <name> SOURCES <files...> LIBS <libs...> [GUI])
# A Qt Test executable registered with CTest. Widget tests run on the offscreen platform, and in English: the test
# itself with the English catalogue (tests/support/english.cpp), the programs it starts by their environment.
function(chorewell_test)
    cmake_parse_arguments(ARG "" "NAME" "SOURCES;LIBS" ${ARGN})
    add_executable(${ARG_NAME} ${ARG_SOURCES} $<TARGET_OBJECTS:test_english>)
    target_link_libraries(${ARG_NAME} PRIVATE Qt6::Test ${ARG_LIBS} platform_core)
    set_target_properties(${ARG_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    add_test(NAME ${ARG_NAME} COMMAND ${ARG_NAME})
    set_tests_properties(${ARG_NAME} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_STATE_HOME=${CMAKE_BINARY_DIR}/tests/state;LC_ALL=C.UTF-8;LANGUAGE=" TIMEOUT 300)
endfunction()
