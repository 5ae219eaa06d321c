# The folder that runs on Windows as it is, and its installer.
#
#   cmake --install build-windows --prefix FOLDER   lays out the folder:
#     chronoweekhourreckoner.exe, the Qt and MinGW runtime DLLs beside it,
#     plugins/ (the Windows platform plug-in and style), qt.conf (which
#     points Qt there), translations/ (Qt's own catalogues for the toolkit's
#     buttons and dialogs), the read-me hrk.txt and the licence;
#   cpack -G NSIS (in build-windows) makes Chronoweekhourreckoner-<version>-setup.exe.
#
# The installer puts the folder under Program Files and makes a Start-menu
# shortcut that starts the program in the user's data folder
# (%APPDATA%\Chronoweekhourreckoner, which the program makes on first start,
# with the read-me placed there), as the Linux launcher does. Its uninstaller
# removes what it installed and never the user's files there.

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
configure_file(packaging/windows/program.rc.in "${hrk_icon_dir}/program.rc" @ONLY)
add_custom_target(hrk_windows_icon DEPENDS "${HRK_ICO}")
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
    foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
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
install(FILES packaging/hrk.txt DESTINATION .)
install(FILES LICENSE DESTINATION . RENAME LICENSE.txt)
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
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
# A 64-bit installer, for the 64-bit program (and Program Files, not
# Program Files (x86)).
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
# The shortcut starts the program in the user's data folder; the working
# folder it names is only where it starts from.
set(CPACK_NSIS_CREATE_ICONS_EXTRA "
    SetOutPath \\\"$INSTDIR\\\"
    CreateShortCut \\\"$SMPROGRAMS\\\\$STARTMENU_FOLDER\\\\Chronoweekhourreckoner.lnk\\\" \\\"$INSTDIR\\\\${hrk_program}.exe\\\" \\\"--data-folder\\\" \\\"$INSTDIR\\\\${hrk_program}.exe\\\" 0")
set(CPACK_NSIS_DELETE_ICONS_EXTRA "
    Delete \\\"$SMPROGRAMS\\\\$MUI_TEMP\\\\Chronoweekhourreckoner.lnk\\\"")
set(CPACK_STRIP_FILES OFF)
include(CPack)
