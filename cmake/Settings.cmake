set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_AUTOMOC ON)

# Programs export their symbols so that they share the platform's template singletons with the plug-in.
set(CMAKE_ENABLE_EXPORTS ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

add_compile_options(-Wall -Wextra -Wpedantic -Werror -fno-semantic-interposition)
# GCC 12 warns falsely about std::string concatenation in optimised C++20 builds.
add_compile_options(-Wno-restrict)
# Records are written with designated initializers that leave the other members at their defaults.
add_compile_options(-Wno-missing-field-initializers)
add_link_options(LINKER:--no-undefined)

set(ROLLCALL_SANITIZERS "" CACHE STRING "Comma-separated sanitizers to build with")
if(ROLLCALL_SANITIZERS)
    add_compile_options(-fsanitize=${ROLLCALL_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${ROLLCALL_SANITIZERS})
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE_PROGRAM})
endif()
