# shopday_module(<name> FOLDER <dir> AS <include prefix> [USES <module>...] [LINKS <library>...]
#                [SOURCES <file>... | EXCEPT <regex>])
#
# Builds one folder into libshopday.so. A module can include only its own headers and those of the modules it USES,
# because each has an include root of its own that holds nothing but a link to its folder. LINKS stay private.
function(shopday_module name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER;AS;EXCEPT" "USES;LINKS;SOURCES")
    cmake_path(ABSOLUTE_PATH arg_FOLDER NORMALIZE)
    if(NOT arg_SOURCES)
        file(GLOB arg_SOURCES CONFIGURE_DEPENDS ${arg_FOLDER}/*.cpp ${arg_FOLDER}/*.h)
    endif()
    if(arg_EXCEPT)
        list(FILTER arg_SOURCES EXCLUDE REGEX ${arg_EXCEPT})
    endif()

    set(root ${PROJECT_BINARY_DIR}/include/${name})
    set(link ${root}/${arg_AS})
    cmake_path(GET link PARENT_PATH above)
    file(MAKE_DIRECTORY ${above})
    file(CREATE_LINK ${arg_FOLDER} ${link} SYMBOLIC)

    add_library(${name} OBJECT ${arg_SOURCES})
    target_include_directories(${name} PUBLIC ${root})
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_LINKS})
    target_link_libraries(shopday PRIVATE ${name})
    target_include_directories(shopday INTERFACE ${root})
endfunction()
