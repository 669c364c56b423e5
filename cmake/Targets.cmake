# The sources of the current folder and its sub-folders, without the paths named in EXCEPT.
function(sudoku_find_sources result)
    cmake_parse_arguments(arg "" "" "EXCEPT" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp *.h)
    foreach(path IN LISTS arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "^${path}(/|$)")
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# sudoku_library(name [EXCEPT paths] [PUBLIC targets] [PRIVATE targets]): this folder as sudoku::name.
function(sudoku_library name)
    cmake_parse_arguments(arg "" "" "EXCEPT;PUBLIC;PRIVATE" ${ARGN})
    sudoku_find_sources(sources EXCEPT ${arg_EXCEPT})
    add_library(sudoku_${name} STATIC ${sources})
    add_library(sudoku::${name} ALIAS sudoku_${name})
    target_include_directories(sudoku_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/generated)
    target_link_libraries(sudoku_${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# sudoku_tests(name LINK targets): this folder as the test program name_tests.
function(sudoku_tests name)
    cmake_parse_arguments(arg "" "" "EXCEPT;LINK" ${ARGN})
    sudoku_find_sources(sources EXCEPT ${arg_EXCEPT})
    add_executable(${name}_tests ${sources})
    target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name}_tests PRIVATE ${arg_LINK} GTest::gmock GTest::gtest_main)
    add_dependencies(${name}_tests resources)
    gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()

# Adds every sub-folder that has a CMakeLists.txt.
function(sudoku_add_subfolders)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# sudoku_resources(name files): built files under SUDOKU_RESOURCE_DIR, made part of the `resources` target.
add_custom_target(resources ALL)
function(sudoku_resources name)
    add_custom_target(resources_${name} DEPENDS ${ARGN})
    add_dependencies(resources resources_${name})
endfunction()

# sudoku_copy_resources(name folder files): files of the current folder, copied as they are to a resource folder.
function(sudoku_copy_resources name folder)
    set(outputs)
    foreach(file IN LISTS ARGN)
        set(output ${SUDOKU_RESOURCE_DIR}/${folder}/${file})
        add_custom_command(OUTPUT ${output}
            COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/${file} ${output}
            DEPENDS ${file}
            VERBATIM)
        list(APPEND outputs ${output})
    endforeach()
    sudoku_resources(${name} ${outputs})
endfunction()
