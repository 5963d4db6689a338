# Gives a target every source, header and Designer form below a folder.
function(rollcall_add_sources target folder)
    cmake_path(ABSOLUTE_PATH folder NORMALIZE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    file(GLOB_RECURSE forms CONFIGURE_DEPENDS ${folder}/*.ui)
    qt5_wrap_ui(formHeaders ${forms})
    target_sources(${target} PRIVATE ${sources} ${formHeaders})
    # Without this a header that is new to the glob is not run through moc until another file changes.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    if(forms)
        target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_BINARY_DIR})
    endif()
endfunction()

# Lets a target, and whatever links it, include a folder's headers as "<folder>/Header.h".
# Each target gets an include root of its own that holds nothing else, so including a header of a layer
# that is not linked fails the build.
function(rollcall_publish_headers target scope folder)
    set(link ${PROJECT_BINARY_DIR}/include/${target}/${folder})
    cmake_path(GET link PARENT_PATH parent)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${link} SYMBOLIC)
    target_include_directories(${target} ${scope} ${PROJECT_BINARY_DIR}/include/${target})
endfunction()

# rollcall_add_library(<target> STATIC|SHARED <folder> [PUBLIC <library>...] [PRIVATE <library>...])
function(rollcall_add_library target type folder)
    add_library(${target} ${type})
    rollcall_add_sources(${target} ${folder})
    rollcall_publish_headers(${target} PUBLIC ${folder})
    target_link_libraries(${target} ${ARGN})
endfunction()
