/*
 * Converts the weekly target between its text, a whole number of hundredths of an hour and the
 * bytes of its file. Loading passes the file's bytes through the record reader and then the text
 * parser; saving runs the opposite way and ends in an atomic write. Callers only handle the
 * integer, so no floating-point rounding enters.
 */
#include "storage/target_file.h"

#include <charconv>
#include <system_error>

#include "storage/corrupt_file.h"
#include "storage/record_file.h"

namespace hrk {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string Number(int value) {
    char buffer[16];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

}  // namespace

std::optional<int> TargetHundredths(std::string_view text) {
    std::size_t i = 0;
    int whole = 0;
    // A fourth digit is refused before it is added, even after leading zeros ("0040"), so whole
    // stays at most 999 and the sum below cannot overflow.
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        if (i == 3) return std::nullopt;
        whole = whole * 10 + (text[i] - '0');
    }
    if (i == 0) return std::nullopt;
    int fraction = 0;
    if (i < text.size()) {
        const std::string_view decimals = text.substr(i + 1);
        if (text[i] != '.' || decimals.empty() || decimals.size() > 2) return std::nullopt;
        for (const char c : decimals) {
            if (!IsDigit(c)) return std::nullopt;
        }
        // A lone decimal counts as tenths: "37.5" gives 50, hence 3750, while "7.25" gives 25,
        // hence 725.
        fraction = (decimals[0] - '0') * 10 + (decimals.size() > 1 ? decimals[1] - '0' : 0);
    }
    const int hundredths = whole * 100 + fraction;
    // Checked on the sum, so "168" passes but "168.01" (16801) does not.
    if (hundredths > kMaxTargetHundredths) return std::nullopt;
    return hundredths;
}

// Expects a value that is not negative, as the remainder is turned into digits directly. 4005
// gives "40.05", and 3750 drops its last zero.
std::string TargetText(int hundredths) {
    std::string text = Number(hundredths / 100);
    if (const int fraction = hundredths % 100; fraction != 0) {
        text += '.';
        text += static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0) text += static_cast<char>('0' + fraction % 10);
    }
    return text;
}

std::string WriteWeeklyTarget(int hundredths) {
    std::string bytes;
    const std::string text = TargetText(hundredths);
    RecordWriter(bytes).WriteLine({Field::Text(text)});
    return bytes;
}

int ReadWeeklyTarget(std::string_view bytes) {
    RecordReader file(bytes);
    std::string text;
    if (file.AtEnd() || file.ReadText(text) != RecordReader::Outcome::Value) {
        throw CorruptFile(RecordFileKind::WeeklyTarget, true);
    }
    const std::optional<int> hundredths = TargetHundredths(text);
    if (!hundredths) throw CorruptFile(RecordFileKind::WeeklyTarget, true);
    // What follows is ignored, as after hrk.cfg's last line.
    return *hundredths;
}

int LoadWeeklyTarget(const std::filesystem::path& folder, IoResult& readFailure) {
    readFailure = {};
    const std::filesystem::path path = folder / kTargetFileName;
    std::error_code error;
    // Only a definite absence gives the default silently. If the lookup itself fails, the read is
    // still tried, so that its failure reaches the caller.
    if (!std::filesystem::exists(path, error) && !error) return kDefaultTargetHundredths;
    std::string bytes;
    readFailure = ReadWholeFile(path, bytes);
    if (!readFailure) return kDefaultTargetHundredths;
    return ReadWeeklyTarget(bytes);
}

IoResult SaveWeeklyTarget(const std::filesystem::path& folder, int hundredths) {
    return WriteFileAtomically(folder / kTargetFileName, WriteWeeklyTarget(hundredths));
}

}  // namespace hrk
