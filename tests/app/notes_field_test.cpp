// The notes field counts its text as hrk.ses stores it, by the one count the
// session reader uses too.

#include "app/widgets/notes_field.h"

#include <gtest/gtest.h>

#include "core/notes_text.h"
#include "core/records.h"

namespace hrk::app {
namespace {

TEST(NotesLength, ALineBreakCountsTwiceACharacterBeyondTheBasicPlaneOnce) {
    struct Case {
        QString text;
        int length;
    };
    // Each kind of break counts as two, \r\n included, so "a\r\nb" is 1 + 2 + 1 = 4. The last text
    // has three letters, two spaces, a euro sign and a smiley: 7, though the smiley takes two
    // QChars.
    const Case cases[] = {
        {QStringLiteral("plain"), 5},
        {QStringLiteral("a\nb"), 4},
        {QStringLiteral("a\r\nb"), 4},
        {QStringLiteral("a\rb"), 4},
        {QString(QStringLiteral("a")) + QChar::ParagraphSeparator + QStringLiteral("b"), 4},
        {QString::fromUtf8("\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"), 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RecordLength(c.text), c.length) << c.text.toStdString();
        // The stored form must give the same figure, or the field and the record would disagree on
        // what fits.
        EXPECT_EQ(RecordLength(c.text), static_cast<int>(CountCharacters(ToRecord(c.text))));
    }
}

TEST(NotesLength, CuttingKeepsLineBreaksAndSurrogatePairsWhole) {
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
    struct Case {
        QString text;
        int limit;
        QString kept;
    };
    // A break is kept or dropped whole: in "ab\ncd" it takes counts 3 and 4, so a limit of 3 keeps
    // only "ab". The smiley is two QChars but one count, so after the a it fits a limit of 2.
    const Case cases[] = {
        {QStringLiteral("abc"), 5, QStringLiteral("abc")},
        {QStringLiteral("abc"), 2, QStringLiteral("ab")},
        {QStringLiteral("ab\ncd"), 3, QStringLiteral("ab")},
        {QStringLiteral("ab\ncd"), 4, QStringLiteral("ab\n")},
        {QStringLiteral("a") + smile + QStringLiteral("b"), 2, QStringLiteral("a") + smile},
        {QStringLiteral("a") + smile, 1, QStringLiteral("a")},
        {QStringLiteral("abc"), 0, QString()},
    };
    for (const Case& c : cases) EXPECT_EQ(CutToRecordLength(c.text, c.limit), c.kept) << c.text.toStdString();
    // Ten characters too many must be cut to exactly the limit, not below it.
    const QString full(static_cast<int>(kMaxNotesCharacters) + 10, QChar('x'));
    EXPECT_EQ(RecordLength(CutToRecordLength(full, static_cast<int>(kMaxNotesCharacters))),
              static_cast<int>(kMaxNotesCharacters));
}

}  // namespace
}  // namespace hrk::app
