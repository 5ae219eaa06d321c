# The folder that runs on Windows as it is, and its installer.
#
#   cmake --install build-windows --prefix FOLDER   lays out the folder:
#     chronoweekhourreckoner.exe, the Qt and MinGW runtime DLLs beside it,
#     plugins/ (the Windows platform plug-in and style), qt.conf (which
#     points Qt there), translations/ (Qt's own catalogues for the toolkit's
#     buttons and dialogs), the read-me hrk.txt and the licence, both with
#     Windows' line ends for Notepad;
#   cpack -G NSIS (in build-windows) makes Chronoweekhourreckoner-<version>-setup.exe.
#
# Nothing of the build machine is needed where the folder runs: every DLL
# its programs and libraries import is in it or is one of Windows' own
# (tests/windows/clean_start_under_wine.py reads their import tables).
#
# The installer puts the folder under Program Files and makes a Start-menu
# shortcut that starts the program in the user's data folder
# (%APPDATA%\Chronoweekhourreckoner, which the program makes on first start,
# with the read-me placed there), as the Linux launcher does. Its uninstaller
# removes what it installed and the program's lock files, and never the
# user's files. scripts/build-windows zips the same folder as the portable
# .zip.

set(hrk_program chronoweekhourreckoner)

# --- The executable's icon and version, from the SVG the desktop uses ---
find_program(HRK_RSVG_CONVERT rsvg-convert REQUIRED)
find_package(Python3 COMPONENTS Interpreter REQUIRED)
set(hrk_icon_dir "${PROJECT_BINARY_DIR}/packaging/windows")
set(HRK_ICO "${hrk_icon_dir}/chronoweekhourreckoner.ico")
set(hrk_icon_pngs)
set(hrk_icon_commands)
foreach(size 16 24 32 48 64 256)
    set(png "${hrk_icon_dir}/icon-${size}.png")
    list(APPEND hrk_icon_pngs "${png}")
    list(APPEND hrk_icon_commands
        COMMAND "${HRK_RSVG_CONVERT}" -w ${size} -h ${size} -o "${png}" "${PROJECT_SOURCE_DIR}/packaging/chronoweekhourreckoner.svg")
endforeach()
add_custom_command(OUTPUT "${HRK_ICO}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${hrk_icon_dir}"
    ${hrk_icon_commands}
    COMMAND "${Python3_EXECUTABLE}" "${PROJECT_SOURCE_DIR}/cmake/make_ico.py" "${HRK_ICO}" ${hrk_icon_pngs}
    DEPENDS packaging/chronoweekhourreckoner.svg cmake/make_ico.py
    COMMENT "Drawing the program's Windows icon"
    VERBATIM)
# The installer's pictures: the icon on white, at the side of its welcome
# and closing pages (164 x 314) and at the right of its header (150 x 57).
set(hrk_side_bmp "${hrk_icon_dir}/installer-side.bmp")
set(hrk_header_bmp "${hrk_icon_dir}/installer-header.bmp")
set(hrk_svg "${PROJECT_SOURCE_DIR}/packaging/chronoweekhourreckoner.svg")
add_custom_command(OUTPUT "${hrk_side_bmp}" "${hrk_header_bmp}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${hrk_icon_dir}"
    COMMAND "${HRK_RSVG_CONVERT}" -b white --page-width 164 --page-height 314 --left 18 --top 40 -w 128 -h 128
        -o "${hrk_icon_dir}/installer-side.png" "${hrk_svg}"
    COMMAND "${HRK_RSVG_CONVERT}" -b white --page-width 150 --page-height 57 --left 95 --top 4 -w 49 -h 49
        -o "${hrk_icon_dir}/installer-header.png" "${hrk_svg}"
    COMMAND "${Python3_EXECUTABLE}" "${PROJECT_SOURCE_DIR}/cmake/make_bmp.py" "${hrk_icon_dir}/installer-side.png" "${hrk_side_bmp}"
    COMMAND "${Python3_EXECUTABLE}" "${PROJECT_SOURCE_DIR}/cmake/make_bmp.py" "${hrk_icon_dir}/installer-header.png" "${hrk_header_bmp}"
    DEPENDS packaging/chronoweekhourreckoner.svg cmake/make_bmp.py
    COMMENT "Drawing the installer's pictures"
    VERBATIM)
configure_file(packaging/windows/program.rc.in "${hrk_icon_dir}/program.rc" @ONLY)
add_custom_target(hrk_windows_icon ALL DEPENDS "${HRK_ICO}" "${hrk_side_bmp}" "${hrk_header_bmp}")
target_sources(${hrk_program} PRIVATE "${hrk_icon_dir}/program.rc")
get_target_property(hrk_program_dir ${hrk_program} SOURCE_DIR)
set_source_files_properties("${hrk_icon_dir}/program.rc" DIRECTORY "${hrk_program_dir}"
    PROPERTIES OBJECT_DEPENDS "${HRK_ICO}")
add_dependencies(${hrk_program} hrk_windows_icon)

# --- The folder ---
install(TARGETS ${hrk_program} RUNTIME DESTINATION .)
foreach(module Core Gui Widgets PrintSupport)
    install(FILES "$<TARGET_FILE:Qt6::${module}>" DESTINATION .)
endforeach()
install(FILES "$<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>" DESTINATION plugins/platforms)
install(FILES "$<TARGET_FILE:Qt6::QWindowsVistaStylePlugin>" DESTINATION plugins/styles)
foreach(folder IN LISTS HRK_MINGW_DLL_FOLDERS)
    # libssp-0 carries the stack protector and the checked string functions
    # of the hardening.
    foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll libssp-0.dll)
        if(EXISTS "${folder}/${dll}")
            install(FILES "${folder}/${dll}" DESTINATION .)
        endif()
    endforeach()
endforeach()
install(FILES packaging/windows/qt.conf DESTINATION .)
# Qt's catalogues of the languages the program speaks, from the host's Qt
# of the same version.
find_path(HRK_QT_HOST_TRANSLATIONS qtbase_de.qm PATHS /usr/share/qt6/translations NO_CMAKE_FIND_ROOT_PATH
    DOC "the host's Qt catalogues (Debian: qt6-translations-l10n)" REQUIRED)
foreach(language IN LISTS HRK_LANGUAGES)
    install(FILES "${HRK_QT_HOST_TRANSLATIONS}/qtbase_${language}.qm" DESTINATION translations)
endforeach()
# The texts a user opens, with CR LF line ends.
set(hrk_text_dir "${PROJECT_BINARY_DIR}/packaging/windows/text")
foreach(pair "packaging/hrk.txt=hrk.txt" "LICENSE=LICENSE.txt")
    string(REPLACE "=" ";" pair "${pair}")
    list(GET pair 0 source)
    list(GET pair 1 name)
    file(READ "${PROJECT_SOURCE_DIR}/${source}" text)
    string(REPLACE "\r\n" "\n" text "${text}")
    string(REPLACE "\n" "\r\n" text "${text}")
    file(WRITE "${hrk_text_dir}/${name}" "${text}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${source}")
    install(FILES "${hrk_text_dir}/${name}" DESTINATION .)
endforeach()
# Debian's MinGW runtime and the Qt build carry their symbols (libstdc++
# alone 23 MB): the folder gets the programs and libraries without them.
find_program(HRK_MINGW_STRIP NAMES ${HRK_MINGW_TRIPLET}-strip REQUIRED)
install(CODE "
    file(GLOB_RECURSE binaries \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.exe\" \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.dll\")
    foreach(binary IN LISTS binaries)
        execute_process(COMMAND \"${HRK_MINGW_STRIP}\" --strip-unneeded \"\${binary}\" RESULT_VARIABLE stripped)
        if(NOT stripped EQUAL 0)
            message(FATAL_ERROR \"\${binary} could not be stripped\")
        endif()
    endforeach()
")

# --- The installer ---
set(CPACK_GENERATOR NSIS)
set(CPACK_PACKAGE_NAME Chronoweekhourreckoner)
set(CPACK_PACKAGE_VENDOR "The Chronoweekhourreckoner maintainers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "weekly time sheet that adds up the hours worked and the pay")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Chronoweekhourreckoner)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Chronoweekhourreckoner)
set(CPACK_PACKAGE_FILE_NAME "Chronoweekhourreckoner-${PROJECT_VERSION}-setup")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_DISPLAY_NAME Chronoweekhourreckoner)
set(CPACK_NSIS_PACKAGE_NAME Chronoweekhourreckoner)
set(CPACK_NSIS_MUI_ICON "${HRK_ICO}")
set(CPACK_NSIS_MUI_UNIICON "${HRK_ICO}")
set(CPACK_NSIS_INSTALLED_ICON_NAME "${hrk_program}.exe")
set(CPACK_NSIS_URL_INFO_ABOUT "${HRK_HOMEPAGE}")
set(CPACK_NSIS_CONTACT "${HRK_MAINTAINER}")
set(CPACK_NSIS_MUI_WELCOMEFINISHPAGE_BITMAP "${hrk_side_bmp}")
set(CPACK_NSIS_MUI_UNWELCOMEFINISHPAGE_BITMAP "${hrk_side_bmp}")
set(CPACK_NSIS_MUI_HEADERIMAGE "${hrk_header_bmp}")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
# A 64-bit installer, for the 64-bit program (and Program Files, not
# Program Files (x86)).
# The line at the foot of its pages names the program, not NSIS (CPack's
# own BrandingText is written with a /TRIM that makensis refuses here).
set(CPACK_NSIS_DEFINES "Target amd64-unicode
BrandingText \\\"Chronoweekhourreckoner ${PROJECT_VERSION}\\\"")
# The shortcut starts the program in the user's data folder; the working
# folder it names is only where it starts from.
set(CPACK_NSIS_CREATE_ICONS_EXTRA "
    SetOutPath \\\"$INSTDIR\\\"
    CreateShortCut \\\"$SMPROGRAMS\\\\$STARTMENU_FOLDER\\\\Chronoweekhourreckoner.lnk\\\" \\\"$INSTDIR\\\\${hrk_program}.exe\\\" \\\"--data-folder\\\" \\\"$INSTDIR\\\\${hrk_program}.exe\\\" 0")
# The uninstall entry as Windows documents it: NoModify and NoRepair as
# DWORDs (CPack writes them as strings), where the program is, and its size
# in KB (that of the one section, which holds every file).
set(hrk_uninstall_key "Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\Chronoweekhourreckoner")
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "
    WriteRegDWORD SHCTX '${hrk_uninstall_key}' 'NoModify' 1
    WriteRegDWORD SHCTX '${hrk_uninstall_key}' 'NoRepair' 1
    WriteRegStr SHCTX '${hrk_uninstall_key}' 'InstallLocation' '$INSTDIR'
    SectionGetSize 0 $0
    WriteRegDWORD SHCTX '${hrk_uninstall_key}' 'EstimatedSize' $0")
# The lock files each copy of the program keeps in the user's local
# application data; the user's data folder is never touched.
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "
    ReadEnvStr $0 LOCALAPPDATA
    StrCmp $0 '' +3
    Delete '$0\\\\Chronoweekhourreckoner\\\\*.lock'
    RMDir '$0\\\\Chronoweekhourreckoner'")
set(CPACK_NSIS_DELETE_ICONS_EXTRA "
    Delete \\\"$SMPROGRAMS\\\\$MUI_TEMP\\\\Chronoweekhourreckoner.lnk\\\"")
set(CPACK_STRIP_FILES OFF)
include(CPack)
