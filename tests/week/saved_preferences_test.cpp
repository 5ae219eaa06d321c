// The main window's preferences, loaded from hrk.cfg on first use.

#include "week/saved_preferences.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "fake_ui.h"
#include "handlers.h"
#include "storage/config_file.h"
#include "temp_folder.h"
#include "log/failure_messages.h"

namespace hrk {
namespace {

using test::TempFolder;

TEST(SavedPreferences, LoaderReadsOnFirstUseAndAgainAfterADiscard) {
    TempFolder folder;
    test::FakeUi ui;
    test::Handlers handlers;
    handlers.loader = LoadSavedPreferences;
    Program program(ui, handlers);
    program.folder = folder.Path();
    // The loader has not run until this first Get. The folder is still empty, so the twelve-hour
    // default comes back.
    EXPECT_TRUE(program.prefs.Get().optTwelveHr());

    Preferences unusual;
    unusual.optTwelveHr_optTwentyFourHr.SelectSecond();
    ASSERT_TRUE(SavePreferences(folder.Path(), unusual));
    EXPECT_TRUE(program.prefs.Get().optTwelveHr()) << "the held record is not reloaded";
    // Discard drops the held record, so the next Get runs the loader again and sees the file
    // written above.
    program.prefs.Discard();
    EXPECT_TRUE(program.prefs.Get().optTwentyFourHr());
    EXPECT_TRUE(ui.messages.empty());
}

TEST(SavedPreferences, AFileThatCannotBeReadIsReportedAndTheDefaultsApply) {
    TempFolder folder;
    // A directory under the file's name is there but cannot be read as a file, which differs from
    // a missing file and holds whatever permissions the tests run with.
    std::filesystem::create_directory(folder / "hrk.cfg");
    test::FakeUi ui;
    test::Handlers handlers;
    handlers.loader = LoadSavedPreferences;
    Program program(ui, handlers);
    program.folder = folder.Path();

    Preferences expected;
    // The whole record is compared, so the expected one needs its derived states too.
    expected.DeriveEnabledStates();
    EXPECT_EQ(program.prefs.Get(), expected);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_EQ(ui.messages[0], IoFailureMessage(IoResult{false, "hrk.cfg", "Is a directory"}, false));
}

}  // namespace
}  // namespace hrk
