# Runs at install time, from cmake --install and from CPack. The launcher and
# the .desktop file name absolute paths, and the prefix is only known now:
# `cmake --install --prefix` and CPack both override the configured one.
#
# Set by the install(CODE) just before this script is included:
#   HRK_SOURCE_DIR, HRK_BINARY_DIR       the source and build trees
#   HRK_BINDIR, HRK_LIBEXECDIR, HRK_DATADIR, HRK_DOCDIR
#                                        install folders, as GNUInstallDirs has them
#   HRK_APP_ID                           the component id, the .desktop file's name

function(hrk_full_install_path out dir)
    if(IS_ABSOLUTE "${dir}")
        set(${out} "${dir}" PARENT_SCOPE)
    else()
        set(${out} "${CMAKE_INSTALL_PREFIX}/${dir}" PARENT_SCOPE)
    endif()
endfunction()

include("${CMAKE_CURRENT_LIST_DIR}/LauncherText.cmake")

hrk_full_install_path(hrk_bin "${HRK_BINDIR}")
hrk_full_install_path(hrk_libexec "${HRK_LIBEXECDIR}/chronoweekhourreckoner")
hrk_full_install_path(hrk_data "${HRK_DATADIR}")
hrk_full_install_path(hrk_doc "${HRK_DOCDIR}")

hrk_shell_quote(HRK_PROGRAM "${hrk_bin}/chronoweekhourreckoner")
hrk_shell_quote(HRK_README "${hrk_doc}/hrk.txt")
hrk_desktop_exec_argument(HRK_DESKTOP_EXEC "${hrk_libexec}/launcher")

# One work folder per destination, so that two installs at once (a test and a
# package build, say) do not write the same files.
string(SHA1 hrk_destination_key "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(hrk_work "${HRK_BINARY_DIR}/packaging/install-${hrk_destination_key}")
configure_file("${HRK_SOURCE_DIR}/packaging/launcher.sh.in" "${hrk_work}/launcher" @ONLY)
# The menu entry's template with its translations (cmake/DesktopTranslations.cmake).
configure_file("${HRK_BINARY_DIR}/packaging/app.desktop.in" "${hrk_work}/${HRK_APP_ID}.desktop" @ONLY)

file(INSTALL DESTINATION "${hrk_libexec}" TYPE PROGRAM FILES "${hrk_work}/launcher")
file(INSTALL DESTINATION "${hrk_data}/applications" TYPE FILE
    FILES "${hrk_work}/${HRK_APP_ID}.desktop")
