/*
 * Writes values as delimited records and reads them back one field at a time. On output, each
 * field becomes a token that is passed piece by piece to a string or a stream. On input, one raw
 * scanner finds where the next field ends and steps past its delimiter, and the typed reads then
 * classify that token. The field readers on top turn the outcome into a value, a fallback or a
 * CorruptFile exception. The reader's position only moves forward, so callers must ask for fields
 * in the order they were written.
 */
#include "storage/record_file.h"

#include <charconv>
#include <cstdint>
#include <ostream>

namespace hrk {
namespace {

constexpr std::string_view kTrue = "#TRUE#";
constexpr std::string_view kFalse = "#FALSE#";
constexpr std::string_view kDelimiters = ",\r\n";

// The length of the UTF-8 sequence that starts at s[i], or 0 when none does.
std::size_t Utf8SequenceAt(std::string_view s, std::size_t i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    if (lead < 0x80) return 1;
    std::size_t length;
    std::uint32_t code;
    // 0xC0 and 0xC1 are left out because they could only begin overlong two-byte forms, which is
    // why length 2 needs no range check further down.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07u;
    } else {
        return 0;
    }
    // Relies on i being inside s. A sequence cut off by the end of the input counts as no
    // sequence.
    if (s.size() - i < length) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(s[i + k]);
        if ((next & 0xC0u) != 0x80u) return 0;
        code = (code << 6) | (next & 0x3Fu);
    }
    // Overlong forms, surrogates and code points beyond Unicode are not UTF-8.
    if (length == 3 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) return 0;
    if (length == 4 && (code < 0x10000 || code > 0x10FFFF)) return 0;
    return length;
}

// The minimum of two keeps a lone # from serving as both marks. #YES# passes here and is turned
// down later as a foreign value.
bool IsFlagToken(std::string_view t) { return t.size() >= 2 && t.front() == '#' && t.back() == '#'; }

// A minus with no digits fails, and so does a leading plus.
bool IsWholeNumberToken(std::string_view t) {
    if (!t.empty() && t.front() == '-') t.remove_prefix(1);
    return !t.empty() && t.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

std::string DecodeText(std::string_view bytes) {
    std::string utf8;
    utf8.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        if (const std::size_t length = Utf8SequenceAt(bytes, i)) {
            utf8.append(bytes.substr(i, length));
            i += length;
            continue;
        }
        // Only bytes of 0x80 and up get here, and just one is consumed, so the byte after it is
        // tested afresh. Example: 0xE9 before a comma gives 0xC0 | 3 = 0xC3 and 0x80 | 0x29 =
        // 0xA9, the UTF-8 form of é.
        const auto byte = static_cast<unsigned char>(bytes[i++]);
        utf8 += static_cast<char>(0xC0 | (byte >> 6));
        utf8 += static_cast<char>(0x80 | (byte & 0x3F));
    }
    return utf8;
}

// ---- RecordWriter ----

void RecordWriter::Put(std::string_view bytes) {
    // Each constructor sets one of the two pointers, so a null string_ means that stream_ is set.
    if (string_) {
        string_->append(bytes);
    } else {
        stream_->write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
}

bool RecordWriter::Good() const { return !stream_ || static_cast<bool>(*stream_); }

void RecordWriter::WriteLine(std::initializer_list<Field> fields) {
    bool first = true;
    for (const Field& field : fields) {
        if (!first) Put(",");
        first = false;
        switch (field.kind_) {
            case Field::Kind::Flag: Put(field.flag_ ? kTrue : kFalse); break;
            case Field::Kind::Number: Put(std::to_string(field.number_)); break;
            case Field::Kind::Text: {
                Put("\"");
                std::string_view rest = field.text_;
                // Each pass writes up to and including a quote, then a second quote. The text 5"
                // pipe goes out as 5", then ", then the remaining pipe part, all inside the
                // enclosing quotes.
                for (std::size_t quote; (quote = rest.find('"')) != std::string_view::npos;) {
                    Put(rest.substr(0, quote + 1));
                    Put("\"");
                    rest.remove_prefix(quote + 1);
                }
                Put(rest);
                Put("\"");
                break;
            }
        }
    }
    Put("\r\n");
}

// ---- RecordReader ----

bool RecordReader::AtEnd() const {
    // Only spaces are ignored here: a leftover line break still counts as a field to read.
    return at_ >= bytes_.size() || bytes_.find_first_not_of(' ', at_) == std::string_view::npos;
}

void RecordReader::SkipSpaces() {
    const std::size_t next = bytes_.find_first_not_of(' ', at_);
    at_ = next == std::string_view::npos ? bytes_.size() : next;
}

bool RecordReader::ConsumeDelimiter() {
    if (at_ >= bytes_.size()) return false;
    const char c = bytes_[at_];
    if (c == ',' || c == '\n') {
        ++at_;
        return true;
    }
    if (c == '\r') {
        ++at_;
        // CR LF must go as one delimiter, or the LF would be read as an empty field at the start
        // of the next line.
        if (at_ < bytes_.size() && bytes_[at_] == '\n') ++at_;
        return true;
    }
    return false;
}

// Scans one field without judging its kind. Quoted content may hold commas and line breaks, since
// only a quote ends it; unquoted content stops at the first delimiter and loses its trailing
// spaces.
RecordReader::RawField RecordReader::ReadRaw() {
    RawField field;
    SkipSpaces();
    if (at_ < bytes_.size() && bytes_[at_] == '"') {
        field.quoted = true;
        ++at_;
        for (;;) {
            const std::size_t quote = bytes_.find('"', at_);
            if (quote == std::string_view::npos) {
                field.content.append(bytes_.substr(at_));
                at_ = bytes_.size();
                field.cut = true;
                return field;
            }
            field.content.append(bytes_.substr(at_, quote - at_));
            at_ = quote + 1;
            // Two quotes in a row stand for one, so "a""b" is gathered as a, then a quote, then b,
            // and the scan goes on to the closing quote.
            if (at_ < bytes_.size() && bytes_[at_] == '"') {
                field.content += '"';
                ++at_;
                continue;
            }
            break;
        }
        // Whatever stands between the closing quote and the delimiter was never
        // written by this program (an old file wrote a quote inside the notes
        // undoubled); it is dropped so that the next field reads.
        const std::size_t delimiter = bytes_.find_first_of(kDelimiters, at_);
        at_ = delimiter == std::string_view::npos ? bytes_.size() : delimiter;
        // The result is ignored because the closing quote already proves the field complete, even
        // at the very end of the file.
        ConsumeDelimiter();
        return field;
    }
    const std::size_t delimiter = bytes_.find_first_of(kDelimiters, at_);
    const std::size_t end = delimiter == std::string_view::npos ? bytes_.size() : delimiter;
    std::string_view content = bytes_.substr(at_, end - at_);
    const std::size_t last = content.find_last_not_of(' ');
    content = last == std::string_view::npos ? std::string_view{} : content.substr(0, last + 1);
    field.content.assign(content);
    at_ = end;
    field.cut = !ConsumeDelimiter();
    return field;
}

// Sets value only for Outcome::Value, so a caller's preset survives the other outcomes. At the end
// of the file, #TRU is Cut, while a whole #TRUE# is still accepted without a delimiter.
RecordReader::Outcome RecordReader::ReadFlag(bool& value) {
    const RawField field = ReadRaw();
    if (field.quoted || !IsFlagToken(field.content)) {
        return field.cut && !field.quoted ? Outcome::Cut : Outcome::Misplaced;
    }
    if (field.content != kTrue && field.content != kFalse) return Outcome::Foreign;
    value = field.content == kTrue;
    return Outcome::Value;
}

RecordReader::Outcome RecordReader::ReadWholeNumber(long& value) {
    const RawField field = ReadRaw();
    if (field.quoted || !IsWholeNumberToken(field.content)) {
        return field.cut && !field.quoted ? Outcome::Cut : Outcome::Misplaced;
    }
    const char* begin = field.content.data();
    const char* end = begin + field.content.size();
    long parsed = 0;
    const auto [stop, error] = std::from_chars(begin, end, parsed);
    if (error != std::errc() || stop != end) return Outcome::Foreign;  // too large
    value = parsed;
    return Outcome::Value;
}

RecordReader::Outcome RecordReader::ReadText(std::string& value) {
    const RawField field = ReadRaw();
    // Unlike the flag and number reads, this overwrites value whatever the outcome.
    value = DecodeText(field.content);
    if (!field.quoted) return field.cut ? Outcome::Cut : Outcome::Misplaced;
    return field.cut ? Outcome::Cut : Outcome::Value;
}

// ---- field readers ----

void ReadTextField(RecordReader& file, RecordFileKind kind, std::string& field, const TextRule& rule) {
    if (file.AtEnd()) throw CorruptFile(kind, true);
    std::string text;
    if (file.ReadText(text) != RecordReader::Outcome::Value) throw CorruptFile(kind, true);
    // Free text returns here, so neither the form check nor the fallback applies to it. NULs go
    // first so that they don't use up the character limit.
    if (rule.keepWhatFits) {
        std::erase(text, '\0');
        field = CutToCharacters(std::move(text), rule.maxCharacters);
        return;
    }
    const bool fits = text.find('\0') == std::string::npos && CountCharacters(text) <= rule.maxCharacters &&
                      (!rule.fits || rule.fits(text));
    if (fits) {
        field = std::move(text);
    } else {
        field.assign(rule.fallback);
    }
}

void ReadOptionPair(RecordReader& file, OptionPair& pair, RecordFileKind kind) {
    // Passing the current choice as the fallback is what leaves the pair unchanged on a foreign
    // flag. If the read throws, SelectFirst is never reached.
    pair.SelectFirst(ReadFlagField(file, kind, pair.First()));
}

bool ReadFlagField(RecordReader& file, RecordFileKind kind, bool fallback) {
    if (file.AtEnd()) throw CorruptFile(kind, false);
    bool value = fallback;
    switch (file.ReadFlag(value)) {
        case RecordReader::Outcome::Value: return value;
        case RecordReader::Outcome::Cut:
        case RecordReader::Outcome::Misplaced: throw CorruptFile(kind, false);
        case RecordReader::Outcome::Foreign: break;
    }
    return fallback;
}

long ReadWholeNumberField(RecordReader& file, RecordFileKind kind, long lowest, long highest, long fallback) {
    if (file.AtEnd()) throw CorruptFile(kind, false);
    long value = fallback;
    switch (file.ReadWholeNumber(value)) {
        // Both bounds are inclusive. With limits -1 and 1 and fallback -1, a stored 1 is kept and
        // a 7 becomes -1, just like a number too large for long.
        case RecordReader::Outcome::Value: return value >= lowest && value <= highest ? value : fallback;
        case RecordReader::Outcome::Cut:
        case RecordReader::Outcome::Misplaced: throw CorruptFile(kind, false);
        case RecordReader::Outcome::Foreign: break;
    }
    return fallback;
}

std::string ReadFocusRecord(RecordReader& file) {
    if (file.AtEnd()) throw CorruptFile(RecordFileKind::Session, false);
    std::string record;
    // An empty quoted text is a valid record and is returned as such; only a missing, cut or
    // unquoted one throws.
    if (file.ReadText(record) != RecordReader::Outcome::Value) {
        throw CorruptFile(RecordFileKind::Session, false);
    }
    return record;
}

}  // namespace hrk
