# A 48x48 PNG of the program's icon, for menus and docks that do not draw
# SVG. Made from packaging/chronoweekhourreckoner.svg with ImageMagick when it
# is there and can read SVG; without it only the SVG is installed.
#
# Sets HRK_ICON_PNG to the PNG's path in the build tree, or to "" when none
# is made.

set(HRK_ICON_PNG "")
set(hrk_icon_svg "${PROJECT_SOURCE_DIR}/packaging/chronoweekhourreckoner.svg")
find_program(HRK_CONVERT convert DOC "ImageMagick's convert, to draw the icon's PNG")
if(HRK_CONVERT)
    # Drawn large, then scaled down, for smoother edges.
    set(hrk_convert_args -background none -density 864 "${hrk_icon_svg}" -resize 48x48)
    set(hrk_icon_trial "${PROJECT_BINARY_DIR}/packaging/icon-trial.png")
    file(MAKE_DIRECTORY "${PROJECT_BINARY_DIR}/packaging")
    execute_process(COMMAND "${HRK_CONVERT}" ${hrk_convert_args} "png32:${hrk_icon_trial}"
        RESULT_VARIABLE hrk_convert_result OUTPUT_QUIET ERROR_QUIET)
    if(hrk_convert_result EQUAL 0 AND EXISTS "${hrk_icon_trial}")
        set(HRK_ICON_PNG "${PROJECT_BINARY_DIR}/packaging/chronoweekhourreckoner-48.png")
        add_custom_command(OUTPUT "${HRK_ICON_PNG}"
            COMMAND "${HRK_CONVERT}" ${hrk_convert_args} "png32:${HRK_ICON_PNG}"
            DEPENDS "${hrk_icon_svg}"
            COMMENT "Drawing the 48x48 icon"
            VERBATIM)
        add_custom_target(hrk_icon_png ALL DEPENDS "${HRK_ICON_PNG}")
    else()
        message(STATUS "ImageMagick cannot read the SVG icon; installing it without a PNG")
    endif()
    file(REMOVE "${hrk_icon_trial}")
else()
    message(STATUS "No ImageMagick convert; installing the SVG icon without a PNG")
endif()
