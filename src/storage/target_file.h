#pragma once
// The weekly target of the History window: one line holding one text, the
// hours a week as typed ("40", "37.5"; "0" for no target), in the record
// format of hrk.cfg. It has a file of its own, so hrk.cfg keeps its 19 lines.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "storage/file_io.h"

namespace hrk {

inline constexpr const char* kTargetFileName = "hrk.tgt";

// The target in hundredths of an hour.
inline constexpr int kDefaultTargetHundredths = 4000;
inline constexpr int kMaxTargetHundredths = 168 * 100;

// Digits (at most three), then at most a point and one or two decimals, up
// to 168 hours; none for anything else. Read without the locale: a point
// always.
std::optional<int> TargetHundredths(std::string_view text);
// The shortest text TargetHundredths reads back: "40", "37.5", "7.25".
std::string TargetText(int hundredths);

// The bytes of the file and back. Reading throws CorruptFile (the file kind
// WeeklyTarget) for a file that holds no text first, a cut text, or a text
// that is no target: all the file holds is that one value.
std::string WriteWeeklyTarget(int hundredths);
int ReadWeeklyTarget(std::string_view bytes);

// The target of folder/hrk.tgt, or the default without the file. A file that
// exists but cannot be read gives the default and the failure; a damaged one
// throws CorruptFile.
int LoadWeeklyTarget(const std::filesystem::path& folder, IoResult& readFailure);
IoResult SaveWeeklyTarget(const std::filesystem::path& folder, int hundredths);

}  // namespace hrk
