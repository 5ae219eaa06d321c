#pragma once
// The comma-separated record files hrk.cfg and hrk.ses. Lines end with CR LF;
// fields on a line are separated by one comma; a flag is #TRUE# or #FALSE#, a
// whole number is plain decimal, a text stands between double quotes. A field's
// meaning is its place in the sequence, so the readers follow fields, not lines.
//
// A double quote inside a text is written doubled and read back as one, so a
// notes text holding one keeps the fields after it in step. Texts are UTF-8 in
// memory and on disk; bytes that are not UTF-8 (from an old single-byte file,
// or pasted in by another program) are read as Latin-1, each on its own.
//
// Every position holds one kind of token. A token of another kind there (a
// text where a flag is due, a bare word where a text is due) means the fields
// have shifted or the file is not one of ours: the file is corrupt. A token of
// the right kind with a value the writer never produces falls back.

#include <cstddef>
#include <initializer_list>
#include <iosfwd>
#include <string>
#include <string_view>

#include "core/notes_text.h"
#include "core/records.h"
#include "storage/corrupt_file.h"

namespace hrk {

// One field of a line, as the writer takes it.
class Field {
public:
    static Field Flag(bool value) { return Field(Kind::Flag, value, 0, {}); }
    static Field Number(long value) { return Field(Kind::Number, false, value, {}); }
    // The text must outlive the WriteLine call it is passed to.
    static Field Text(std::string_view value) { return Field(Kind::Text, false, 0, value); }

private:
    enum class Kind { Flag, Number, Text };
    Field(Kind kind, bool flag, long number, std::string_view text)
        : kind_(kind), flag_(flag), number_(number), text_(text) {}

    Kind kind_;
    bool flag_;
    long number_;
    std::string_view text_;
    friend class RecordWriter;
};

class RecordWriter {
public:
    // Appends to the string.
    explicit RecordWriter(std::string& out) : string_(&out) {}
    explicit RecordWriter(std::ostream& out) : stream_(&out) {}

    void WriteLine(std::initializer_list<Field> fields);
    // False once the stream has failed; always true for a string.
    bool Good() const;

private:
    void Put(std::string_view bytes);

    std::string* string_ = nullptr;
    std::ostream* stream_ = nullptr;
};

class RecordReader {
public:
    enum class Outcome {
        Value,      // the field held a value of the kind asked for
        Foreign,    // a token of the right kind, with a value the writer never produces
        Misplaced,  // a token of another kind: the fields are out of place
        Cut,        // the file ends inside the field
    };

    // Reads from bytes, which must outlive the reader.
    explicit RecordReader(std::string_view bytes) : bytes_(bytes) {}

    // Spaces in front of a field are skipped, so spaces alone hold no field.
    bool AtEnd() const;
    // Each read consumes the next field and the delimiter behind it. A text
    // whose closing quote is missing is Cut; so is a flag or number that is
    // not complete when the file ends behind it. A flag is a token between
    // two hash marks, a whole number an optional minus and digits, a text a
    // token that begins with a double quote.
    Outcome ReadFlag(bool& value);
    Outcome ReadWholeNumber(long& value);
    Outcome ReadText(std::string& value);

private:
    struct RawField {
        std::string content;
        bool quoted = false;
        bool cut = false;  // quoted: no closing quote; unquoted: no delimiter
    };
    RawField ReadRaw();
    void SkipSpaces();
    // Consumes a comma, CR LF, a lone CR or a lone LF; false when none is next.
    bool ConsumeDelimiter();

    std::string_view bytes_;
    std::size_t at_ = 0;
};

// The valid UTF-8 sequences unchanged; every other byte read as Latin-1.
std::string DecodeText(std::string_view bytes);

// What a text box may hold. A text the writer never produces (too long, a NUL
// byte, or the wrong form) reads as the fallback; a free text (the notes)
// keeps what it can instead: NULs are dropped and it is cut at the limit.
struct TextRule {
    std::size_t maxCharacters;
    std::string_view fallback;
    bool (*fits)(std::string_view text) = nullptr;
    bool keepWhatFits = false;
};

// The field readers. Each tests for the end of the file before reading and
// throws CorruptFile for that file when the field is missing or cut.
void ReadTextField(RecordReader& file, RecordFileKind kind, std::string& field, const TextRule& rule);
// The flag names the first option; a foreign flag leaves the pair as it is.
void ReadOptionPair(RecordReader& file, OptionPair& pair, RecordFileKind kind = RecordFileKind::Configuration);
bool ReadFlagField(RecordReader& file, RecordFileKind kind, bool fallback);
long ReadWholeNumberField(RecordReader& file, RecordFileKind kind, long lowest, long highest, long fallback);
// The session file's focus record, as read; the caller decides what it names.
std::string ReadFocusRecord(RecordReader& file);

}  // namespace hrk
