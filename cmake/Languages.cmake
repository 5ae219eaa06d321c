# The languages the program speaks besides English, the one list everything
# follows: the catalogues (translations/hrk_<language>.ts, cmake/
# Translations.cmake), the layout tests, the menu entry's and the metainfo's
# translations (cmake/DesktopTranslations.cmake) and Qt's own catalogues in
# the Windows folder. doc/architecture.md says how to add one.
set(HRK_LANGUAGES de fr es)
