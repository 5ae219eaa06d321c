#include "app/start/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <vector>

namespace hrk::app {
namespace {

// The catalogues are built into the program (CMake's qt_add_translations).
constexpr auto kCataloguePrefix = ":/i18n";
constexpr const char* kWeekContext = "Week";

std::vector<std::unique_ptr<QTranslator>>& Installed() {
    static std::vector<std::unique_ptr<QTranslator>> installed;
    return installed;
}

// The translators live until they are removed again (the application
// holds only pointers to them).
void Install(std::unique_ptr<QTranslator> translator) {
    if (QCoreApplication::installTranslator(translator.get())) Installed().push_back(std::move(translator));
}

// Qt's own catalogue for the language, so that its buttons and dialogs
// speak it too; the program's texts stand without it.
void InstallQtCatalogue(const QString& language) {
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        Install(std::move(qt));
    }
}

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString Shown(const QString& text) {
    QString shown = text;
    return shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace

QString InstallTranslations(QCoreApplication& /*app*/) {
    auto own = std::make_unique<QTranslator>();
    if (!own->load(QLocale::system(), QStringLiteral("hrk"), QStringLiteral("_"),
                   QString::fromLatin1(kCataloguePrefix))) {
        return {};
    }
    const QString language = own->language().section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0);
    Install(std::move(own));
    InstallQtCatalogue(language);
    return language;
}

bool InstallTranslations(QCoreApplication& /*app*/, const QString& language) {
    auto own = std::make_unique<QTranslator>();
    if (!own->load(QStringLiteral("hrk_") + language, QString::fromLatin1(kCataloguePrefix))) return false;
    Install(std::move(own));
    InstallQtCatalogue(language);
    return true;
}

void RemoveTranslations(QCoreApplication& /*app*/) {
    for (const std::unique_ptr<QTranslator>& translator : Installed()) {
        QCoreApplication::removeTranslator(translator.get());
    }
    Installed().clear();
}

std::string WeekWords(std::string_view english) { return Tr(kWeekContext, english).toStdString(); }

QString Tr(const char* context, std::string_view source) {
    if (source.empty()) return {};
    const QByteArray key(source.data(), static_cast<qsizetype>(source.size()));
    const QString translated = QCoreApplication::translate(context, key.constData());
    // The windows' tables take the week's words (the days, the kinds of
    // field) from the layers below, which keep them in the context "Week".
    if (qstrcmp(context, kWeekContext) != 0 && translated == FromUtf8(source)) {
        return QCoreApplication::translate(kWeekContext, key.constData());
    }
    return translated;
}

QString TranslatedText(const Message& message) {
    if (message.phrases.empty()) return Shown(Tr(kMessageContext, message.text));
    std::string text;
    for (const Phrase& phrase : message.phrases) {
        std::vector<PhraseValue> values;
        for (const PhraseValue& value : phrase.values) {
            values.push_back({value.context ? Tr(value.context, value.text).toStdString() : value.text});
        }
        text += Fill(Tr(kMessageContext, phrase.source).toStdString(), values);
    }
    return Shown(QString::fromStdString(text));
}

QString TranslatedTitle(const Message& message) { return Tr(kMessageContext, message.title); }

}  // namespace hrk::app
