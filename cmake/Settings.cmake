set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# The build tree has the shape of an installation, so every program finds the resources from its own path.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(SUDOKU_RESOURCE_DIR ${PROJECT_BINARY_DIR}/share/sudoku)

# g++ 12 raises -Wrestrict falsely on plain string concatenation, and -Wmaybe-uninitialized on a
# variant that was moved from.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers -Werror
                    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict> $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)

# The relocations that only add the load address, most of a position-independent program's, kept as a bitmap
# rather than a table that the loader reads through at every start.
include(CheckLinkerFlag)
check_linker_flag(CXX "LINKER:-z,pack-relative-relocs" SUDOKU_PACKS_RELOCATIONS)
if(SUDOKU_PACKS_RELOCATIONS)
    add_link_options(LINKER:-z,pack-relative-relocs)
endif()

if(SUDOKU_SANITIZERS)
    add_compile_options(-fsanitize=${SUDOKU_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${SUDOKU_SANITIZERS})
endif()

string(LENGTH "${SUDOKU_CIPHER_KEY}" key_length)
if(NOT key_length EQUAL 8)
    message(FATAL_ERROR "SUDOKU_CIPHER_KEY must have 8 characters")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings.h.in ${PROJECT_BINARY_DIR}/generated/build_settings.h @ONLY)
