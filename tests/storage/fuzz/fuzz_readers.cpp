// libFuzzer target for the record file readers: any bytes end in a sheet,
// preferences or a weekly target, or in CorruptFile; anything else (a crash, a hang, another
// exception, a sanitizer report) is a fault.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "storage/config_file.h"
#include "storage/corrupt_file.h"
#include "storage/session_file.h"
#include "storage/target_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        hrk::ReadPreferences(bytes);
    } catch (const hrk::CorruptFile&) {}
    try {
        const hrk::SessionRecord record = hrk::ReadSession(bytes);
        // What was read must write and read back without a fault.
        (void)hrk::ReadSession(hrk::WriteSession(record.sheet));
    } catch (const hrk::CorruptFile&) {}
    try {
        // A target read is one the window can keep, and writes back the same.
        const int hundredths = hrk::ReadWeeklyTarget(bytes);
        if (hundredths < 0 || hundredths > hrk::kMaxTargetHundredths) __builtin_trap();
        if (hrk::ReadWeeklyTarget(hrk::WriteWeeklyTarget(hundredths)) != hundredths) __builtin_trap();
    } catch (const hrk::CorruptFile&) {}
    return 0;
}
