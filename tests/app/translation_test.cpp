// The translation of what the plain layers hand the toolkit: a message's
// phrases are translated one by one, values that are program texts with
// them, file names and reasons as they are; with no catalogue every text is
// the English one.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include "app/windows/qt_ui.h"
#include "app/start/translation.h"
#include "core/weekly_calculation.h"
#include "qt_app.h"
#include "log/failure_messages.h"
#include "week/main_window.h"
#include "log/week_export.h"

namespace hrk::app {
namespace {

class TranslationTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { test::EnsureQApplication(); }
    void TearDown() override { RemoveTranslations(*QCoreApplication::instance()); }
    void Speak(const char* language) {
        ASSERT_TRUE(InstallTranslations(*QCoreApplication::instance(), QString::fromLatin1(language)));
    }
};

QString Shown(const std::string& text) { return QString::fromStdString(text).replace("\r\n", "\n"); }

TEST_F(TranslationTest, WithoutACatalogueEveryMessageReadsAsItsEnglishText) {
    IoResult failure;
    failure.ok = false;
    failure.file = "hrk %2.ses";
    failure.reason = "Permission denied";
    for (const Message& m :
         {DayWarning(25.5f, 2), SaveFailedAtClosingMessage(failure), IoFailureMessage(failure, false)}) {
        EXPECT_EQ(TranslatedText(m), Shown(m.text));
        EXPECT_EQ(TranslatedTitle(m), QString::fromStdString(m.title));
    }
    EXPECT_FALSE(InstallTranslations(*QCoreApplication::instance(), QStringLiteral("xx")));
}

TEST_F(TranslationTest, AMessagesPhrasesAndTheProgramsOwnValuesAreTranslatedTheOthersKept) {
    Speak("de");
    const Message day = DayWarning(25.5f, 2);
    EXPECT_EQ(TranslatedTitle(day), QStringLiteral("HOPPLA!"));
    EXPECT_EQ(TranslatedText(day),
              QStringLiteral("Hast du am Mittwoch wirklich eine\n25.5-Stunden-Schicht geschoben?  Glaub ich kaum."));

    // A file name holding a placeholder's mark is put in as it is, once.
    IoResult failure;
    failure.ok = false;
    failure.file = "hrk %2.ses";
    failure.reason = "Permission denied";
    const Message closing = SaveFailedAtClosingMessage(failure);
    EXPECT_EQ(TranslatedText(closing),
              QStringLiteral("Die Woche wurde nicht gespeichert.\nDie Datei „hrk %2.ses“ konnte "
                             "nicht geschrieben werden:\nPermission denied."));
    EXPECT_EQ(TranslatedTitle(closing), QStringLiteral("Woche nicht gespeichert"));

    // The box: the program's own buttons and the toolkit's.
    const std::unique_ptr<QMessageBox> box = NewMessageBox(closing);
    QStringList captions;
    for (QAbstractButton* button : box->buttons()) captions << button->text();
    captions.sort();
    EXPECT_EQ(captions, (QStringList{"&Geöffnet lassen", "&Wiederholen", "Schließen &ohne Speichern"}));
}

// French and Spanish write a weekday small inside a sentence; the day's name
// is a caption's, so the warning puts it first.
TEST_F(TranslationTest, TheDayWarningPutsTheDaysNameWhereItMayStandCapitalised) {
    const struct {
        const char* language;
        const char* text;
    } cases[] = {
        {"fr", "Mercredi\u00a0: vous avez vraiment fait un poste\nde 25.5 heures\u00a0?  J'ai comme un doute."},
        {"es", "Miércoles: ¿de verdad trabajaste un turno\nde 25.5 horas?  No me lo creo."},
    };
    for (const auto& c : cases) {
        Speak(c.language);
        EXPECT_EQ(TranslatedText(DayWarning(25.5f, 2)), QString::fromUtf8(c.text)) << c.language;
        RemoveTranslations(*QCoreApplication::instance());
    }
}

TEST_F(TranslationTest, ThePrintedPageAndTheCopyTakeTheLanguagesWordsTheRecordsKeepTheirs) {
    Speak("fr");
    WeekSheet sheet;
    sheet.txtWeekStart = "12/14/2026";
    sheet.txtWeekEnd = "12/20/2026";
    sheet.txtDayOfWeek = {"Monday", "Sunday"};
    auto words = [](std::string_view english) { return Tr("Week", english).toStdString(); };
    const WeekPage page = BuildWeekPage(sheet, words);
    EXPECT_EQ(page.heading, "Feuille de temps");
    // The day's name is a caption's, capitalised: the line puts it where French writes one.
    EXPECT_EQ(page.weekLine, "Semaine\u00a0: Lundi 12/14/2026 – Dimanche 12/20/2026");
    EXPECT_EQ(page.table.heads[0], "Jour");
    EXPECT_EQ(page.table.heads[2], "Arrivée");
    EXPECT_EQ(page.table.days[0][0], "Lundi");
    // The English words without the toolkit's words.
    EXPECT_EQ(BuildWeekPage(sheet).table.days[0][0], "Monday");
    EXPECT_EQ(sheet.txtDayOfWeek[0], "Monday");
}

}  // namespace
}  // namespace hrk::app
