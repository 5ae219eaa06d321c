#pragma once
// The one place texts are translated: the program's catalogue and Qt's own
// for the desktop's language, and the lookups of the texts the tables and the
// plain C++ layers keep in English.

#include <QString>
#include <string>
#include <string_view>

#include "core/ui.h"

class QCoreApplication;
class QTranslator;

namespace hrk::app {

// Installs the program's catalogue for the first of the desktop's languages
// (QLocale::system().uiLanguages(): LANGUAGE, LC_ALL, LC_MESSAGES, LANG) it
// has one for, and Qt's own catalogue for that language; nothing for
// English or a language without one. Returns the language's name ("de"),
// empty for English.
QString InstallTranslations(QCoreApplication& app);

// The same for a named language ("de"), which the tests use; false when
// there is no catalogue for it.
bool InstallTranslations(QCoreApplication& app, const QString& language);
// Takes the catalogues out again.
void RemoveTranslations(QCoreApplication& app);

// A text kept as an English constant, in the user's language.
QString Tr(const char* context, std::string_view source);
// The week's words (context Week) as the plain layers' Words take them: the
// printed page, Copy Week and the workbook, from the window and the command
// line alike.
std::string WeekWords(std::string_view english);

// A message's text and title, in the user's language.
QString TranslatedText(const Message& message);
QString TranslatedTitle(const Message& message);

}  // namespace hrk::app
