# The Windows build's runner under Wine (cmake/wine-run.in), with the folders
# of the DLLs the programs load: the MinGW runtime's (beside the compiler's
# libraries) and, when the program is built, Qt's. ctest runs every test
# through it (CMAKE_CROSSCOMPILING_EMULATOR, set at the top).

function(hrk_wine_path_of out)
    set(paths)
    foreach(folder IN LISTS ARGN)
        string(REPLACE "/" "\\" folder "${folder}")
        list(APPEND paths "Z:${folder}")
    endforeach()
    list(JOIN paths ";" joined)
    set(${out} "${joined}" PARENT_SCOPE)
endfunction()

set(hrk_dll_folders)
foreach(dll libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
        OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${found}")
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${dll} is")
    endif()
    get_filename_component(folder "${found}" DIRECTORY)
    list(APPEND hrk_dll_folders "${folder}")
endforeach()
set(HRK_WINE_QT_PLUGIN_PATH "")
if(TARGET Qt6::Core)
    get_target_property(qt_core Qt6::Core IMPORTED_LOCATION_RELEASE)
    get_filename_component(qt_bin "${qt_core}" DIRECTORY)
    list(APPEND hrk_dll_folders "${qt_bin}")
    hrk_wine_path_of(HRK_WINE_QT_PLUGIN_PATH "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}")
endif()
list(REMOVE_DUPLICATES hrk_dll_folders)
set(HRK_MINGW_DLL_FOLDERS "${hrk_dll_folders}")
hrk_wine_path_of(HRK_WINEPATH ${hrk_dll_folders})
configure_file("${PROJECT_SOURCE_DIR}/cmake/wine-run.in" "${HRK_WINE_RUN}" @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
