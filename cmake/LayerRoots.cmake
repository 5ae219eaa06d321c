# Each layer's library is compiled against an include root of its own, which
# holds only the layer itself and the layers below it, so that an include that
# points up or sideways finds no file, however it is spelt. A root is a
# folder of symbolic links in the build tree, made at configure time:
#
#   <build>/layers/<layer>/<folder>   -> src/<folder>          (the whole folder)
#   <build>/layers/<layer>/<folder>/h -> src/<folder>/h        (only the headers named)
#
# so `#include "core/records.h"` reads the same from every layer, and the
# compiler's error names the header a layer may not see.
set(HRK_LAYER_ROOTS "${PROJECT_BINARY_DIR}/layers")

# The headers of core that storage may see: the records and what they are
# written with, never the toolkit port or Program, nor a header that reaches
# them (controls.h and weekly_calculation.h do).
set(HRK_CORE_RECORD_HEADERS
    calendar.h
    clock_text.h
    notes_text.h
    number_format.h
    records.h
    translatable.h
)

# hrk_layer_root(<layer> FOLDERS <folder>... [PART <folder> <header>...])
# makes the root of <layer>: each folder of FOLDERS whole, and of the folder
# after PART only the headers listed.
function(hrk_layer_root layer)
    cmake_parse_arguments(ARG "" "" "FOLDERS;PART" ${ARGN})
    set(root "${HRK_LAYER_ROOTS}/${layer}")
    # Made afresh each configure, so that a folder taken off a layer's list
    # leaves no link behind. A link is removed as a link, never followed
    # into the sources.
    file(GLOB_RECURSE old_links LIST_DIRECTORIES false "${root}/*")
    file(GLOB old_entries LIST_DIRECTORIES true "${root}/*")
    foreach(entry IN LISTS old_entries)
        if(IS_SYMLINK "${entry}")
            list(APPEND old_links "${entry}")
        endif()
    endforeach()
    list(REMOVE_DUPLICATES old_links)
    foreach(link IN LISTS old_links)
        if(NOT IS_SYMLINK "${link}")
            message(FATAL_ERROR "${link} in the include root of ${layer} is no link: remove ${root} by hand")
        endif()
        file(REMOVE "${link}")
    endforeach()
    file(GLOB old_folders LIST_DIRECTORIES true "${root}/*")
    foreach(folder IN LISTS old_folders)
        # Emptied of its links above.
        file(REMOVE_RECURSE "${folder}")
    endforeach()
    file(MAKE_DIRECTORY "${root}")
    foreach(folder IN LISTS ARG_FOLDERS)
        file(CREATE_LINK "${PROJECT_SOURCE_DIR}/src/${folder}" "${root}/${folder}" SYMBOLIC)
    endforeach()
    if(ARG_PART)
        list(POP_FRONT ARG_PART folder)
        file(MAKE_DIRECTORY "${root}/${folder}")
        foreach(header IN LISTS ARG_PART)
            if(NOT EXISTS "${PROJECT_SOURCE_DIR}/src/${folder}/${header}")
                message(FATAL_ERROR "The root of ${layer} names ${folder}/${header}, which is not there")
            endif()
            file(CREATE_LINK "${PROJECT_SOURCE_DIR}/src/${folder}/${header}" "${root}/${folder}/${header}" SYMBOLIC)
        endforeach()
    endif()
endfunction()

hrk_layer_root(core FOLDERS core)
hrk_layer_root(storage FOLDERS storage PART core ${HRK_CORE_RECORD_HEADERS})
hrk_layer_root(editing FOLDERS editing core)
hrk_layer_root(log FOLDERS log storage core)
hrk_layer_root(week FOLDERS week log storage core)
hrk_layer_root(app FOLDERS app week log editing storage core)
