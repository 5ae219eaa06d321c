#pragma once
// The fixture of the main window's tests: the real window, offscreen, in a
// fresh working folder, started on Tuesday 22 December 2026, with a recorder
// on its toolkit that answers boxes in advance and keeps what was asked.

#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>
#include <memory>

#include "app/windows/frm_main.h"
#include "app/windows/qt_ui.h"
#include "qt_app.h"
#include "temp_folder.h"

namespace hrk::app {

class MainWindowFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { test::EnsureQApplication(); }

    void TearDown() override { window.reset(); }

    // A new window in the folder (the one before it goes), started and active.
    FrmMain& Open() {
        window = std::make_unique<FrmMain>(folder);
        window->ui().today = Date{2026, 12, 22};
        recorder = {};
        window->ui().SetRecorder(&recorder);
        EXPECT_TRUE(window->Start());
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return *window;
    }

    const test::TempFolder temp;
    const std::filesystem::path folder = temp.Path();
    UiRecorder recorder;  // what the window asked and beeped
    std::unique_ptr<FrmMain> window;
};

}  // namespace hrk::app
