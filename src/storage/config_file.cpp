/*
 * Turns the preferences into lines of text and back, and loads and saves them as a file. The lines
 * carry no names, so WritePreferences and ReadPreferences must go through the fields in the same
 * order. An option pair is stored as one flag. The enabled states are not stored: each load that
 * returns has run DeriveEnabledStates, for the defaults as well as for a file's values.
 */
#include "storage/config_file.h"

#include <system_error>

#include "storage/corrupt_file.h"
#include "storage/record_file.h"

namespace hrk {
namespace {

constexpr RecordFileKind kFile = RecordFileKind::Configuration;

// An empty text passes, which is why IsWholeNumber tests for it separately.
bool IsDigits(std::string_view text) {
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// What the preferences window's key filters let through.
bool IsRate(std::string_view text) {
    // Only the characters count: an empty text passes, and so does one with two points.
    for (const char c : text) {
        if ((c < '0' || c > '9') && c != '.') return false;
    }
    return true;
}
bool IsWholeNumber(std::string_view text) { return !text.empty() && IsDigits(text); }

constexpr TextRule kRateRule{5, "", IsRate};
constexpr TextRule kMinutesRule{4, "0", IsWholeNumber};
constexpr TextRule kLogSizeRule{2, "4", IsWholeNumber};

}  // namespace

std::string WritePreferences(const Preferences& prefs) {
    std::string bytes;
    RecordWriter file(bytes);
    for (int k = 0; k < 4; ++k) file.WriteLine({Field::Flag(prefs.optAM(k))});
    file.WriteLine({Field::Flag(prefs.optLunchYes())});
    for (const std::int16_t check : prefs.chkDayOfWeek) file.WriteLine({Field::Number(check)});
    file.WriteLine({Field::Flag(prefs.optDecimalFormat())});
    file.WriteLine({Field::Flag(prefs.optTwelveHr())});
    file.WriteLine({Field::Flag(prefs.optCalculatePay())});
    file.WriteLine({Field::Text(prefs.txtPay)});
    file.WriteLine({Field::Text(prefs.txtOvertimePay)});
    file.WriteLine({Field::Text(prefs.txtMinutesToDeduct)});
    file.WriteLine({Field::Text(prefs.txtMaxLogSize)});
    return bytes;
}

Preferences ReadPreferences(std::string_view bytes) {
    Preferences prefs;
    RecordReader file(bytes);
    for (OptionPair& pair : prefs.optAM_optPM) ReadOptionPair(file, pair);
    ReadOptionPair(file, prefs.optLunchYes_optLunchNo);
    for (std::int16_t& check : prefs.chkDayOfWeek) {
        check = static_cast<std::int16_t>(ReadWholeNumberField(file, kFile, 0, 1, check));
    }
    ReadOptionPair(file, prefs.optDecimalFormat_optHmFormat);
    ReadOptionPair(file, prefs.optTwelveHr_optTwentyFourHr);
    ReadOptionPair(file, prefs.optCalculatePay_optDontCalculatePay);
    ReadTextField(file, kFile, prefs.txtPay, kRateRule);
    ReadTextField(file, kFile, prefs.txtOvertimePay, kRateRule);
    ReadTextField(file, kFile, prefs.txtMinutesToDeduct, kMinutesRule);
    ReadTextField(file, kFile, prefs.txtMaxLogSize, kLogSizeRule);
    // Must follow the last read, since it works from the values read above.
    prefs.DeriveEnabledStates();
    return prefs;
}

Preferences LoadPreferences(const std::filesystem::path& folder, IoResult& readFailure) {
    readFailure = {};
    const std::filesystem::path path = folder / kConfigFileName;
    std::error_code error;
    // exists also answers false when the check itself fails; error is then set, and the read below
    // supplies the reason for readFailure.
    if (!std::filesystem::exists(path, error) && !error) {
        Preferences defaults;
        defaults.DeriveEnabledStates();
        return defaults;
    }
    std::string bytes;
    readFailure = ReadWholeFile(path, bytes);
    if (!readFailure) {
        Preferences defaults;
        defaults.DeriveEnabledStates();
        return defaults;
    }
    // A CorruptFile thrown here leaves readFailure reporting success.
    return ReadPreferences(bytes);
}

Preferences LoadPreferences(const std::filesystem::path& folder) {
    IoResult ignored;
    return LoadPreferences(folder, ignored);
}

IoResult SavePreferences(const std::filesystem::path& folder, const Preferences& prefs) {
    // The text is complete in memory before the file is touched. It normally goes to a temporary
    // file that then takes the name, so a failed write leaves the old preferences in place.
    return WriteFileAtomically(folder / kConfigFileName, WritePreferences(prefs));
}

}  // namespace hrk
