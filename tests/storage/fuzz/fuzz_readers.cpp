// libFuzzer target for the two record file readers: any bytes end in a sheet
// or preferences, or in CorruptFile; anything else (a crash, a hang, another
// exception, a sanitizer report) is a fault.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "storage/config_file.h"
#include "storage/corrupt_file.h"
#include "storage/session_file.h"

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
    return 0;
}
