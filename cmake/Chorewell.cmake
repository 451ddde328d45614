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
# A Qt Test executable registered with CTest. Widget tests run on the offscreen platform.
function(chorewell_test)
    cmake_parse_arguments(ARG "" "NAME" "SOURCES;LIBS" ${ARGN})
    add_executable(${ARG_NAME} ${ARG_SOURCES})
    target_link_libraries(${ARG_NAME} PRIVATE Qt6::Test ${ARG_LIBS})
    set_target_properties(${ARG_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    add_test(NAME ${ARG_NAME} COMMAND ${ARG_NAME})
    set_tests_properties(${ARG_NAME} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_STATE_HOME=${CMAKE_BINARY_DIR}/tests/state" TIMEOUT 300)
endfunction()

# chorewell_export_for_module(<program> <module> <libraries...>)
# The program exports what the module needs of its own static libraries (cmake/module-exports), so a module it
# loads runs on the program's one copy of them instead of linking copies of its own.
function(chorewell_export_for_module program module)
    set(output ${CMAKE_CURRENT_BINARY_DIR}/${program}-exports)
    set(archives)
    foreach(library ${ARGN})
        list(APPEND archives $<TARGET_FILE:${library}>)
    endforeach()
    add_custom_command(OUTPUT ${output}.list ${output}.ld
        COMMAND ${CMAKE_SOURCE_DIR}/cmake/module-exports $<TARGET_FILE:${module}> ${output} ${archives}
        DEPENDS ${module} ${ARGN} ${CMAKE_SOURCE_DIR}/cmake/module-exports
        COMMENT "What ${program} exports for ${module}" VERBATIM)
    add_custom_target(${program}_exports DEPENDS ${output}.list ${output}.ld)
    add_dependencies(${program} ${program}_exports)
    target_link_options(${program} PRIVATE LINKER:@${output}.ld)
    set_property(TARGET ${program} APPEND PROPERTY LINK_DEPENDS ${output}.list ${output}.ld)
endfunction()
