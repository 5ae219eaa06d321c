# The catalogues of the program's texts (translations/hrk_<language>.ts),
# built by lrelease and kept in the program's resources under :/i18n, where
# app/start/translation.cpp loads them. The English texts in the sources are the
# source language; there is no English catalogue.
#
#   cmake --build build --target update_translations
# runs lupdate over the sources, which adds new texts to every catalogue as
# unfinished (the catalogue test then fails until they are translated).
# The languages are the list of cmake/Languages.cmake.
# Gathered in a variable of its own: an unset HRK_TS_FILES reads the cached
# list, which appending to grew by the catalogues at every configure (and
# rcc ran, and the program was linked, again each time). The cache carries
# the list to the catalogue test.
set(hrk_ts_files "")
foreach(language IN LISTS HRK_LANGUAGES)
    list(APPEND hrk_ts_files "${PROJECT_SOURCE_DIR}/translations/hrk_${language}.ts")
endforeach()
set(HRK_TS_FILES "${hrk_ts_files}" CACHE INTERNAL "the program's catalogues")

# Every source the texts are marked in: the Qt shell's and the plain layers'
# (core/translatable.h marks them there without Qt).
file(GLOB_RECURSE hrk_translated_sources CONFIGURE_DEPENDS
    "${PROJECT_SOURCE_DIR}/src/*.cpp" "${PROJECT_SOURCE_DIR}/src/*.h")

qt_add_lupdate(hrk_app TS_FILES ${hrk_ts_files} SOURCES ${hrk_translated_sources}
    OPTIONS -no-obsolete -locations none)
qt_add_lrelease(hrk_app TS_FILES ${hrk_ts_files} QM_FILES_OUTPUT_VARIABLE hrk_qm_files)
qt_add_resources(hrk_app hrk_translations PREFIX /i18n BASE "${CMAKE_CURRENT_BINARY_DIR}"
    FILES ${hrk_qm_files} OUTPUT_TARGETS hrk_translation_targets)
