#include "core/controls.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/records.h"

namespace hrk {
namespace {

// No two controls of the main window show the same part of the sheet: a row
// that names another's field shows that field twice and its own nowhere.
TEST(ControlTable, EachPartOfTheSheetIsShownByOneControl) {
    WeekSheet sheet;
    std::map<const void*, std::string> shownBy;
    for (const ControlRow& row : kControls) {
        if (!ShowsTheSheet(row)) continue;
        for (int i = 0; i < row.count; ++i) {
            const std::string control = std::string(row.name) + "(" + std::to_string(i) + ")";
            const ShownParts<WeekSheet> parts = PartsShown(sheet, {row.id, i});
            for (const void* part : {static_cast<const void*>(parts.text), static_cast<const void*>(parts.selector),
                                     static_cast<const void*>(parts.enabled), static_cast<const void*>(parts.italic),
                                     static_cast<const void*>(parts.captionEnabled)}) {
                if (!part) continue;
                const auto [first, alone] = shownBy.emplace(part, control);
                EXPECT_TRUE(alone) << control << " shows what " << first->second << " shows";
            }
        }
    }
}

}  // namespace
}  // namespace hrk
