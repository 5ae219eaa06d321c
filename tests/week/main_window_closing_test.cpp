#include "week/main_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fake_ui.h"
#include "io_faults.h"
#include "monday_worked.h"
#include "storage/session_file.h"
#include "temp_folder.h"
#include "log/failure_messages.h"

namespace hrk {
namespace {

using test::FakeUi;
using test::kMondayWorked;
using test::MondayWorked;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// The main window's program in a fresh folder.
struct Session {
    TempFolder folder;
    FakeUi ui;
    MainWindow program{ui};

    Session() { program.folder = folder.Path(); }
};

TEST(MainWindowClosing, ClosingDiscardsThePreferencesClosesTheOtherWindowsAndSaves) {
    Session session;
    session.program.sheet = MondayWorked();
    session.program.prefs.Get();
    session.ui.shown[static_cast<int>(Window::Prefs)] = true;
    session.ui.shown[static_cast<int>(Window::About)] = true;
    session.ui.onClose = [&](Window) {
        EXPECT_FALSE(std::filesystem::exists(session.folder / "hrk.ses")) << "windows close first";
    };
    Form_QueryUnload(session.program);
    EXPECT_FALSE(session.program.prefs.IsHeld());
    const std::vector<std::string> closes = {"close 1", "close 2"};
    EXPECT_EQ(session.ui.events, closes);
    EXPECT_EQ(ReadBytes(session.folder / "hrk.ses"), kMondayWorked);
    EXPECT_TRUE(session.ui.messages.empty());
}

TEST(MainWindowClosing, AFailedSaveAtClosingSaysTheWeekIsNotSavedAndWhy) {
    Session session;
    session.program.sheet = MondayWorked();
    std::filesystem::create_directory(session.folder / "hrk.ses");
    WriteBytes(session.folder / "hrk.ses" / "keep", "x");
    // Enter keeps the window open.
    EXPECT_FALSE(Form_QueryUnload(session.program));
    ASSERT_EQ(session.ui.messages.size(), 1u);
    EXPECT_EQ(session.ui.beeps, 1);
    const Message& m = session.ui.messages[0];
    EXPECT_EQ(m.title, "Week Not Saved");
    EXPECT_EQ(m.text, "The week has not been saved.\r\nThe file \"hrk.ses\" could not be written:\r\nIs a directory.");
    EXPECT_EQ(m.buttons, Buttons::RetryKeepOpenClose);
    EXPECT_EQ(m.defaultButton, Button::KeepOpen);

    // Close Without Saving lets the window go; the failure was shown once more.
    session.ui.SetNextAnswer(Button::CloseWithoutSaving);
    EXPECT_TRUE(Form_QueryUnload(session.program));
    EXPECT_EQ(session.ui.messages.size(), 2u);

    // Retry saves once the cause is gone.
    session.ui.SetNextAnswer(Button::Retry);
    session.ui.onAsk = [&](const Message&) { std::filesystem::remove_all(session.folder / "hrk.ses"); };
    EXPECT_TRUE(Form_QueryUnload(session.program));
    EXPECT_EQ(session.ui.messages.size(), 3u);
    EXPECT_EQ(ReadBytes(session.folder / "hrk.ses"), kMondayWorked);
}

// A full disk at any step of the closing's save: the week of the last run
// stays whole in hrk.ses, the user hears why, and Keep Open keeps the window;
// a folder that takes no new file is saved into in place.
TEST(MainWindowClosing, AFailureAtAnyStepOfTheClosingsSaveKeepsTheOldFileAndAsks) {
    Session session;
    session.program.sheet = MondayWorked();
    const std::string old = "#TRUE#\r\nthe week of the last run\r\n";
    WriteBytes(session.folder / "hrk.ses", old);
    const int steps =
        test::CountSteps([&] { ASSERT_TRUE(SaveSession(session.program.folder, session.program.sheet)); });
    for (int step = 1; step < steps; ++step) {  // the last step, the folder's sync, comes after the rename
        SCOPED_TRACE("step " + std::to_string(step));
        WriteBytes(session.folder / "hrk.ses", old);
        session.ui.messages.clear();
        session.ui.SetNextAnswer(Button::KeepOpen);
        const test::InjectFaults faults({step, ENOSPC});
        EXPECT_FALSE(Form_QueryUnload(session.program));
        EXPECT_EQ(ReadBytes(session.folder / "hrk.ses"), old);
        ASSERT_EQ(session.ui.messages.size(), 1u);
        EXPECT_EQ(
            session.ui.messages[0].text,
            "The week has not been saved.\r\nThe file \"hrk.ses\" could not be written:\r\nNo space left on device.");
    }

    const test::InjectFaults readOnlyFolder({0, 0, true});
    session.ui.messages.clear();
    EXPECT_TRUE(Form_QueryUnload(session.program));
    EXPECT_TRUE(session.ui.messages.empty());
    EXPECT_EQ(ReadBytes(session.folder / "hrk.ses"), kMondayWorked);

    // Without a file to write into, the message names the folder.
    std::filesystem::remove(session.folder / "hrk.ses");
    session.ui.SetNextAnswer(Button::CloseWithoutSaving);
    EXPECT_TRUE(Form_QueryUnload(session.program));
    ASSERT_EQ(session.ui.messages.size(), 1u);
    EXPECT_NE(
        session.ui.messages[0].text.find("No file can be made in the folder \"" +
                                         std::filesystem::absolute(session.folder.Path()).lexically_normal().string() +
                                         "\":\r\nPermission denied."),
        std::string::npos)
        << session.ui.messages[0].text;
    EXPECT_FALSE(std::filesystem::exists(session.folder / "hrk.ses"));
}

// The folder's sync failing after hrk.ses took its new bytes: the week is
// saved, the window closes, and the user hears only that the save may not
// last through a power cut.
TEST(MainWindowClosing, AFailureAfterTheRenameIsNoFailedSave) {
    Session session;
    session.program.sheet = MondayWorked();
    const test::InjectFaults faults({test::CountSteps([&] { SaveSession(session.folder.Path(), MondayWorked()); }), EIO});
    EXPECT_TRUE(Form_QueryUnload(session.program));
    EXPECT_EQ(ReadBytes(session.folder / "hrk.ses"), kMondayWorked);
    ASSERT_EQ(session.ui.messages.size(), 1u);
    EXPECT_EQ(session.ui.messages[0].title, "Warning");
    EXPECT_EQ(session.ui.messages[0].text,
              "The file \"hrk.ses\" has been written, but it may not\r\nsurvive a power cut: Input/output error.");
}

// The closing that cannot ask gives the failure back and shows nothing.
TEST(MainWindowClosing, TheClosingThatCannotAskGivesTheFailureBack) {
    Session session;
    session.program.sheet = MondayWorked();
    std::filesystem::create_directory(session.folder / "hrk.ses");
    WriteBytes(session.folder / "hrk.ses" / "keep", "x");
    const IoResult saved = SaveSessionAtClosing(session.program);
    EXPECT_FALSE(saved);
    EXPECT_TRUE(session.ui.messages.empty());
    EXPECT_EQ(IoFailureLine(saved, true), "The file \"hrk.ses\" could not be written: Is a directory.");
}

TEST(MainWindowClosing, ASheetThatWasNeverSetUpIsNotSaved) {
    Session session;
    Form_QueryUnload(session.program);
    EXPECT_FALSE(std::filesystem::exists(session.folder / "hrk.ses"));
    EXPECT_TRUE(session.ui.messages.empty());
}

}  // namespace
}  // namespace hrk
