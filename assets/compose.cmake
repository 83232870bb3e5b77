# Gathers DRAWING, the drawings it refers to and the shared style into one document, WORK.svg, and lists
# them in WORK.d. rsvg-convert alone would neither look in a sibling folder nor style what it found there.
cmake_minimum_required(VERSION 3.25)

set(art "${CMAKE_CURRENT_LIST_DIR}/art")

# Every id is prefixed with its file's key, so that drawings need not mind one another's names.
function(key_of file out)
    cmake_path(RELATIVE_PATH file BASE_DIRECTORY "${art}")
    string(MAKE_C_IDENTIFIER "${file}" key)
    set(${out} "${key}" PARENT_SCOPE)
endfunction()

cmake_path(NORMAL_PATH DRAWING)
set(pending "${DRAWING}" "${art}/shading.svg")
set(gathered "")
set(symbols "")
while(pending)
    list(POP_FRONT pending file)
    if(file IN_LIST gathered)
        continue()
    endif()
    list(APPEND gathered "${file}")
    key_of("${file}" key)
    cmake_path(GET file PARENT_PATH folder)

    file(READ "${file}" text)
    string(REGEX REPLACE "( id=\"|href=\"#|url\\(#)" "\\1${key}-" text "${text}")

    string(REGEX MATCHALL "(href=\"|url\\()[^\"#()]+\\.svg" references "${text}")
    list(REMOVE_DUPLICATES references)
    foreach(reference IN LISTS references)
        string(REGEX MATCH "^(href=\"|url\\()(.*)" _ "${reference}")
        set(opening "${CMAKE_MATCH_1}")
        cmake_path(ABSOLUTE_PATH CMAKE_MATCH_2 BASE_DIRECTORY "${folder}" NORMALIZE OUTPUT_VARIABLE other)
        key_of("${other}" other_key)
        string(REPLACE "${reference}#" "${opening}#${other_key}-" text "${text}")
        string(REPLACE "${reference}" "${opening}#${other_key}" text "${text}")
        list(APPEND pending "${other}")
    endforeach()

    # As a symbol, a drawing takes the width and height of the <use> that places it.
    string(REGEX REPLACE "<svg (xmlns=.*)</svg>" "<symbol id=\"${key}\" \\1</symbol>" text "${text}")
    string(APPEND symbols "${text}")
endwhile()

key_of("${DRAWING}" shown)
if(PART)
    string(APPEND shown "-${PART}")
endif()
if(STAND)
    string(REPLACE " id=\"${shown}\"" " id=\"${shown}\" preserveAspectRatio=\"xMidYMax\"" symbols "${symbols}")
endif()

file(READ "${art}/style.css" style)
string(REPLACE "url(shading.svg#" "url(#shading_svg-" style "${style}")
string(REGEX REPLACE "(.+)x(.+)" "width=\"\\1\" height=\"\\2\"" box "${SIZE}")
set(document "<svg xmlns=\"http://www.w3.org/2000/svg\" ${box} class=\"${CLASSES}\">
<style>${style}</style>
<defs>${symbols}</defs>
<use href=\"#${shown}\" ${box}/>
</svg>
")

# A dangling reference would otherwise just leave a hole in the picture.
string(REGEX MATCHALL "(href=\"|url\\()#[A-Za-z0-9_-]+" links "${document}")
list(TRANSFORM links REPLACE ".*#" "")
list(REMOVE_DUPLICATES links)
foreach(id IN LISTS links)
    string(FIND "${document}" " id=\"${id}\"" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "${DRAWING}: nothing is called ${id}")
    endif()
endforeach()

file(WRITE "${WORK}.svg" "${document}")

set(rule "${PNG}:" ${gathered} "${art}/style.css")
list(TRANSFORM rule REPLACE " " "\\\\ ")
list(JOIN rule " " rule)
file(WRITE "${WORK}.d" "${rule}\n")
