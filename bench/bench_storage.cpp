// The record files as the program uses them: hrk.ses written at every closing
// and read at the next start, hrk.cfg read on the first use of a preference.
// Both go through the real folder, the atomic rename included.

#include <benchmark/benchmark.h>

#include <string>

#include "storage/config_file.h"
#include "storage/session_file.h"
#include "temp_folder.h"

namespace {

using hrk::test::TempFolder;

// A full week: every field filled, a long note.
void FillWeek(hrk::WeekSheet& s) {
    for (int d = 0; d < hrk::kDays; ++d) {
        s.txtShiftStart[d].text = "08:00";
        s.txtLunchStart[d].text = "12:00";
        s.txtLunchEnd[d].text = "12:30";
        s.txtShiftEnd[d].text = "05:15";
        s.cboAMPM(d).SetListIndex(0);
        s.cboAMPM2(d).SetListIndex(1);
        s.cboAMPM3(d).SetListIndex(1);
        s.cboAMPM4(d).SetListIndex(1);
        s.txtHoursWorked[d] = "08.75 hrs.";
    }
    s.txtTotalHoursWorked = "61.25 hrs.";
    s.txtShiftEnd[4].tag = hrk::FocusMarker(hrk::EntryKind::ShiftEnd, 4);
    s.txtWeekStart = "12/21/2026";
    s.txtWeekEnd = "12/27/2026";
    s.txtDayOfWeek = {"Monday", "Sunday"};
    s.txtPayEarned = "612.50";
    s.txtComment.clear();
    while (s.txtComment.size() < 990) s.txtComment += "Notes, \"quoted\" too.\r\n";
}

void BM_SessionSaveAndLoad(benchmark::State& state) {
    TempFolder folder;
    hrk::WeekSheet saving;
    FillWeek(saving);
    hrk::SessionRecord loading;
    for (auto _ : state) {
        if (!hrk::SaveSession(folder.Path(), saving)) state.SkipWithError("save failed");
        if (!hrk::LoadSession(folder.Path(), loading)) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(loading.sheet.txtComment.data());
    }
}
BENCHMARK(BM_SessionSaveAndLoad)->Unit(benchmark::kMicrosecond);

void BM_ConfigurationLoad(benchmark::State& state) {
    TempFolder folder;
    hrk::Preferences prefs;
    prefs.optCalculatePay_optDontCalculatePay.SelectFirst();
    prefs.txtPay = "12.50";
    prefs.txtOvertimePay = "18.75";
    if (!hrk::SavePreferences(folder.Path(), prefs)) state.SkipWithError("save failed");
    for (auto _ : state) {
        hrk::Preferences loaded = hrk::LoadPreferences(folder.Path());
        benchmark::DoNotOptimize(loaded.txtPay.data());
    }
}
BENCHMARK(BM_ConfigurationLoad)->Unit(benchmark::kMicrosecond);

// The encoding alone, without the file system, to show where the time goes.
void BM_SessionEncodeAndDecode(benchmark::State& state) {
    hrk::WeekSheet sheet;
    FillWeek(sheet);
    for (auto _ : state) {
        const std::string bytes = hrk::WriteSession(sheet);
        const hrk::SessionRecord loading = hrk::ReadSession(bytes);
        benchmark::DoNotOptimize(loading.sheet.txtComment.data());
    }
}
BENCHMARK(BM_SessionEncodeAndDecode)->Unit(benchmark::kMicrosecond);

}  // namespace
