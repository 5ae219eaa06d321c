/*
 * Pins the record format down to its bytes, then the two layers that read it. RecordReader walks
 * the bytes field by field, so reads must come in the order the fields were written, and each read
 * reports whether it found a value, a foreign one, a misplaced token or a cut one. The field
 * readers build on that: foreign content gives way to a fallback, while a field the file ends
 * before or within throws CorruptFile naming the file being read.
 */
#include "storage/record_file.h"

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <vector>

namespace hrk {
namespace {

using Outcome = RecordReader::Outcome;

// Gives the bytes of a single record. The writer appends to the local string and is gone before
// that string is returned.
std::string Line(std::initializer_list<Field> fields) {
    std::string bytes;
    RecordWriter(bytes).WriteLine(fields);
    return bytes;
}

// Commas and line breaks go into a text as they are; only quotes are changed, by doubling. A text
// of one quote therefore takes four: the opening one, the doubled pair and the closing one.
TEST(RecordWriter, EncodesEveryFieldKind) {
    struct Case {
        std::string written;
        std::string expected;
    };
    const Case cases[] = {
        {Line({Field::Flag(true)}), "#TRUE#\r\n"},
        {Line({Field::Flag(false)}), "#FALSE#\r\n"},
        {Line({Field::Number(-1), Field::Number(0)}), "-1,0\r\n"},
        {Line({Field::Number(1), Field::Number(42)}), "1,42\r\n"},
        {Line({Field::Text("")}), "\"\"\r\n"},
        {Line({Field::Text("00 h, 00 m")}), "\"00 h, 00 m\"\r\n"},
        {Line({Field::Text("08:30"), Field::Text("--:--")}), "\"08:30\",\"--:--\"\r\n"},
        {Line({Field::Text("one\r\ntwo")}), "\"one\r\ntwo\"\r\n"},
        {Line({Field::Text("say \"hi\"")}), "\"say \"\"hi\"\"\"\r\n"},
        {Line({Field::Text("\"")}), "\"\"\"\"\r\n"},
        {Line({Field::Text("caf\xC3\xA9")}), "\"caf\xC3\xA9\"\r\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.written, c.expected);
}

TEST(RecordWriter, WritesToAStreamAndReportsItsFailure) {
    std::ostringstream out;
    RecordWriter writer(out);
    writer.WriteLine({Field::Flag(true), Field::Text("a")});
    EXPECT_TRUE(writer.Good());
    EXPECT_EQ(out.str(), "#TRUE#,\"a\"\r\n");

    // A stream that takes 5 bytes and then fails, like a full disk.
    struct Full : std::streambuf {
        int room = 5;
        // No buffer is set, so every character comes through here: five are taken, then eof puts
        // the stream in a failed state. The record needs 25 bytes (21 of text, two quotes, CR LF),
        // so it cannot fit.
        int_type overflow(int_type c) override { return room-- > 0 ? c : traits_type::eof(); }
    } full;
    std::ostream failing(&full);
    RecordWriter cut(failing);
    cut.WriteLine({Field::Text("too long for the disk")});
    EXPECT_FALSE(cut.Good());
}

// Flags, numbers and texts are mixed, with line breaks inside one text, to show that a read starts
// exactly where the last one stopped.
TEST(RecordReader, ReadsBackWhatTheWriterWrote) {
    std::string bytes;
    RecordWriter writer(bytes);
    writer.WriteLine({Field::Flag(true)});
    writer.WriteLine({Field::Text("08:30"), Field::Text("--:--")});
    writer.WriteLine({Field::Number(-1), Field::Number(1)});
    writer.WriteLine({Field::Text("")});
    writer.WriteLine({Field::Text("line one, with a comma\r\n\"quoted\" line two\r\n")});
    writer.WriteLine({Field::Text("00 h, 00 m")});
    writer.WriteLine({Field::Flag(false)});

    RecordReader reader(bytes);
    bool flag = false;
    // A value that none of the written fields has, so a read that left it untouched would show.
    long number = 7;
    std::string text;
    ASSERT_EQ(reader.ReadFlag(flag), Outcome::Value);
    EXPECT_TRUE(flag);
    ASSERT_EQ(reader.ReadText(text), Outcome::Value);
    EXPECT_EQ(text, "08:30");
    ASSERT_EQ(reader.ReadText(text), Outcome::Value);
    EXPECT_EQ(text, "--:--");
    ASSERT_EQ(reader.ReadWholeNumber(number), Outcome::Value);
    EXPECT_EQ(number, -1);
    ASSERT_EQ(reader.ReadWholeNumber(number), Outcome::Value);
    EXPECT_EQ(number, 1);
    ASSERT_EQ(reader.ReadText(text), Outcome::Value);
    EXPECT_EQ(text, "");
    ASSERT_EQ(reader.ReadText(text), Outcome::Value);
    EXPECT_EQ(text, "line one, with a comma\r\n\"quoted\" line two\r\n");
    ASSERT_EQ(reader.ReadText(text), Outcome::Value);
    EXPECT_EQ(text, "00 h, 00 m");
    EXPECT_FALSE(reader.AtEnd());
    ASSERT_EQ(reader.ReadFlag(flag), Outcome::Value);
    EXPECT_FALSE(flag);
    // Reading the last field also takes its CR LF; otherwise the end would not be reached here.
    EXPECT_TRUE(reader.AtEnd());
}

// The line ends serve only as separators here: no call asks for a new line, and the reads go
// straight on from one line to the next.
TEST(RecordReader, FollowsFieldsNotLinesAndSkipsLeadingSpaces) {
    // Spaces before a field and before an opening quote are skipped; the
    // spaces inside quotes belong to the text. Lone LF and CR end lines too.
    RecordReader reader("  #TRUE#,  \" a \"\n 12 ,\"x\"\r#FALSE#\r\n   ");
    bool flag = false;
    long number = 0;
    std::string text;
    ASSERT_EQ(reader.ReadFlag(flag), Outcome::Value);
    EXPECT_TRUE(flag);
    ASSERT_EQ(reader.ReadText(text), Outcome::Value);
    EXPECT_EQ(text, " a ");
    // The space between 12 and its comma is passed over too, or the text after it would be
    // misplaced.
    ASSERT_EQ(reader.ReadWholeNumber(number), Outcome::Value);
    EXPECT_EQ(number, 12);
    ASSERT_EQ(reader.ReadText(text), Outcome::Value);
    EXPECT_EQ(text, "x");
    ASSERT_EQ(reader.ReadFlag(flag), Outcome::Value);
    EXPECT_FALSE(flag);
    EXPECT_TRUE(reader.AtEnd());
}

// A foreign token has the right form and fails only on its value, such as digits too many for a
// long. A misplaced one has the wrong form for the kind asked, such as 1.5 or +1 for a whole
// number.
TEST(RecordReader, TellsForeignValuesFromMisplacedTokensAndCutOnes) {
    struct Case {
        std::string_view bytes;
        char kind;  // f flag, n number, t text
        Outcome outcome;
    };
    // The end of the bytes decides the last group. "-1" is whole without a line end, but "-" still
    // lacks its digits. Two quotes at the end stand for one quote inside the text, which is then
    // never closed. Bare text that runs to the end is cut, while the same with a line end is
    // misplaced.
    const Case cases[] = {
        // A token of the right kind whose value the writer never produces.
        {"#true#\r\n", 'f', Outcome::Foreign},
        {"#MAYBE#\r\n", 'f', Outcome::Foreign},
        {"99999999999999999999999\r\n", 'n', Outcome::Foreign},
        // A token of another kind: the fields are out of place.
        {"TRUE\r\n", 'f', Outcome::Misplaced},
        {"\"#TRUE#\"\r\n", 'f', Outcome::Misplaced},
        {",\r\n", 'f', Outcome::Misplaced},
        {"1\r\n", 'f', Outcome::Misplaced},
        {"+1\r\n", 'n', Outcome::Misplaced},
        {"1.5\r\n", 'n', Outcome::Misplaced},
        {"\"1\"\r\n", 'n', Outcome::Misplaced},
        {"#FALSE#\r\n", 'n', Outcome::Misplaced},
        {",\r\n", 'n', Outcome::Misplaced},
        {"bare text\r\n", 't', Outcome::Misplaced},
        {"#TRUE#\r\n", 't', Outcome::Misplaced},
        {"-1,\r\n", 't', Outcome::Misplaced},
        {",\r\n", 't', Outcome::Misplaced},
        // Whole, or cut by the end of the file.
        {"#TRUE#", 'f', Outcome::Value},  // last line without its CR LF
        {"#TRU", 'f', Outcome::Cut},
        {"", 'f', Outcome::Cut},
        {"-1", 'n', Outcome::Value},
        {"-", 'n', Outcome::Cut},
        {"\"unterminated", 't', Outcome::Cut},
        {"\"ends in a doubled quote\"\"", 't', Outcome::Cut},
        {"\"closed\"", 't', Outcome::Value},
        {"bare", 't', Outcome::Cut},
    };
    for (const Case& c : cases) {
        RecordReader reader(c.bytes);
        // Flag and number start unset, since only the outcome is compared.
        bool flag;
        long number;
        std::string text;
        const Outcome got = c.kind == 'f'   ? reader.ReadFlag(flag)
                            : c.kind == 'n' ? reader.ReadWholeNumber(number)
                                            : reader.ReadText(text);
        EXPECT_EQ(got, c.outcome) << c.bytes;
    }
}

// The text closes at the quote before hi, giving "say ". The rest of that line is passed over up
// to its CR LF, so the next read finds the flag and not a piece of the notes.
TEST(RecordReader, DropsWhatFollowsAClosingQuoteAndStaysInStep) {
    // An old file wrote a quote inside the notes undoubled.
    RecordReader reader("\"say \"hi\" there\"\r\n#FALSE#\r\n");
    std::string text;
    bool flag = true;
    ASSERT_EQ(reader.ReadText(text), Outcome::Value);
    EXPECT_EQ(text, "say ");
    ASSERT_EQ(reader.ReadFlag(flag), Outcome::Value);
    EXPECT_FALSE(flag);
}

// A line end counts as something left to read, spaces do not.
TEST(RecordReader, AtEndWhenOnlySpacesAreLeft) {
    EXPECT_TRUE(RecordReader("").AtEnd());
    EXPECT_TRUE(RecordReader("   ").AtEnd());
    EXPECT_FALSE(RecordReader("\r\n").AtEnd());
    EXPECT_FALSE(RecordReader(" 1").AtEnd());
}

// A byte that is not part of valid UTF-8 becomes the character with its own number: E9 turns into
// C3 A9. A bad sequence is converted byte by byte, so C0 AF becomes the two characters C3 80 and
// C2 AF.
TEST(DecodeText, KeepsUtf8AndReadsOtherBytesAsLatin1) {
    struct Case {
        std::string_view bytes;
        std::string_view text;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
        {"caf\xE9", "caf\xC3\xA9"},
        {"\xC0\xAF", "\xC3\x80\xC2\xAF"},                          // overlong
        {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80"},              // a surrogate
        {"\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xC2\x80\xC2\x80"},  // beyond U+10FFFF
        {"\xC3", "\xC3\x83"},                                      // cut sequence
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeText(c.bytes), c.text);
    // Three letters, one two-byte and one four-byte character: 9 bytes, 5 characters.
    EXPECT_EQ(CountCharacters("caf\xC3\xA9\xF0\x9F\x98\x80"), 5u);
}

// The exception must carry the kind the caller passed, hence the run with both kinds, and textDue
// must be set only when a text was being read.
TEST(FieldReaders, ThrowForTheFileBeingReadWhenTheFieldIsMissing) {
    std::string text;
    OptionPair pair;
    const TextRule any{100, ""};
    struct Case {
        const char* name;
        std::function<void(RecordReader&, RecordFileKind)> read;
        bool textDue;
    };
    const Case cases[] = {
        {"text", [&](RecordReader& r, RecordFileKind k) { ReadTextField(r, k, text, any); }, true},
        {"option pair", [&](RecordReader& r, RecordFileKind k) { ReadOptionPair(r, pair, k); }, false},
        {"flag", [&](RecordReader& r, RecordFileKind k) { ReadFlagField(r, k, true); }, false},
        {"number", [&](RecordReader& r, RecordFileKind k) { ReadWholeNumberField(r, k, 0, 1, 1); }, false},
    };
    for (const Case& c : cases) {
        for (const RecordFileKind kind : {RecordFileKind::Session, RecordFileKind::Configuration}) {
            for (const std::string_view bytes :
                 {std::string_view(""), std::string_view("  "), std::string_view("\"cut")}) {
                // An open quote is a cut field only where a text is due; for the other kinds it is
                // a token of the wrong form.
                if (bytes == "\"cut" && !c.textDue) continue;
                RecordReader reader(bytes);
                try {
                    c.read(reader, kind);
                    ADD_FAILURE() << c.name << " did not throw on '" << bytes << "'";
                } catch (const CorruptFile& corrupt) {
                    EXPECT_EQ(corrupt.file, kind) << c.name;
                    EXPECT_EQ(corrupt.textDue, c.textDue) << c.name;
                }
            }
        }
    }
    // The focus record takes no file kind and must name the session file by itself.
    for (const std::string_view bytes : {std::string_view(""), std::string_view("\"3")}) {
        RecordReader reader(bytes);
        try {
            ReadFocusRecord(reader);
            ADD_FAILURE() << "focus record did not throw";
        } catch (const CorruptFile& corrupt) {
            EXPECT_EQ(corrupt.file, RecordFileKind::Session);
            EXPECT_FALSE(corrupt.textDue);
        }
    }
    RecordReader selector("");
    // The last argument is the fallback for a value out of range; it does not stand in for a
    // missing field.
    EXPECT_THROW(ReadWholeNumberField(selector, RecordFileKind::Session, -1, 1, -1), CorruptFile);
}

// Unusable content costs only its own field: the reader moves past it and the next field is read
// as usual.
TEST(FieldReaders, FallBackOnContentTheWriterNeverProduces) {
    auto fits = [](std::string_view t) { return t != "bad"; };
    // At most three characters, the fallback, and a check of the content; the plus turns the
    // lambda into a plain function pointer. The fallback has four characters, so it is not held to
    // the limit itself.
    const TextRule rule{3, "dflt", +fits};
    struct Case {
        std::string bytes;
        std::string expected;
    };
    const Case cases[] = {
        {"\"abc\"\r\n", "abc"},
        {"\"abcd\"\r\n", "dflt"},
        {"\"\xC3\xA9\xC3\xA9\xC3\xA9\"\r\n", "\xC3\xA9\xC3\xA9\xC3\xA9"},  // three characters
        {"\"bad\"\r\n", "dflt"},
        {std::string("\"a\0b\"\r\n", 7), "dflt"},
        {"\"" + std::string(1 << 20, 'x') + "\"\r\n", "dflt"},
    };
    for (const Case& c : cases) {
        RecordReader reader(c.bytes);
        // Shows that a rejected text is replaced by the fallback and not left at its old value,
        // unlike the option pair below.
        std::string field = "old";
        ReadTextField(reader, RecordFileKind::Session, field, rule);
        EXPECT_EQ(field, c.expected);
        EXPECT_TRUE(reader.AtEnd());
    }

    RecordReader flags("#MAYBE#\r\n#MAYBE#\r\n");
    OptionPair pair(false);
    ReadOptionPair(flags, pair);
    EXPECT_TRUE(pair.Second()) << "a foreign flag keeps the pair as it was";
    EXPECT_TRUE(ReadFlagField(flags, RecordFileKind::Session, true));

    // 2, -2 and 7 lie outside -1 to 1 and give the fallback -1. The 0 read last shows that each
    // rejected number was used up.
    RecordReader numbers("2,-2,7,0\r\n");
    EXPECT_EQ(ReadWholeNumberField(numbers, RecordFileKind::Configuration, -1, 1, -1), -1);
    EXPECT_EQ(ReadWholeNumberField(numbers, RecordFileKind::Configuration, -1, 1, -1), -1);
    EXPECT_EQ(ReadWholeNumberField(numbers, RecordFileKind::Configuration, -1, 1, -1), -1);
    EXPECT_EQ(ReadWholeNumberField(numbers, RecordFileKind::Configuration, -1, 1, -1), 0);
}

}  // namespace
}  // namespace hrk
