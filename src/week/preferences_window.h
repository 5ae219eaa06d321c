#pragma once
// frmPrefs without its widgets: the reactions of the preferences window, all
// working on the held preferences record (program.prefs.Get()), which is what
// the window shows. Its enabled states are members of that record.

#include <string_view>

#include "core/program.h"

namespace hrk {

// Settings > Preferences...: loads the record unless one is held (a record
// loaded by an earlier calculation is shown as it is), then shows the window
// modally.
void mnuPrefs_Click(Program& program);

void frmPrefs_Form_Activate(Program& program);
void cmdCancel_Click(Program& program);
void cmdOK_Click(Program& program);

// The option reactions select their option in the record; while the window is
// shown they also move the focus to OK, so that Enter confirms.
void optAM_Click(Program& program, int k);
void optPM_Click(Program& program, int k);
void optLunchYes_Click(Program& program);
void optLunchNo_Click(Program& program);
void optDecimalFormat_Click(Program& program);
void optHmFormat_Click(Program& program);
void optTwelveHr_Click(Program& program);
void optTwentyFourHr_Click(Program& program);
void optCalculatePay_Click(Program& program);
void optDontCalculatePay_Click(Program& program);

// Runs after every change of the record's txtMinutesToDeduct.
void txtMinutesToDeduct_change(Program& program);

// The key filters, by character code (Backspace is 8): true accepts the
// character. They look at the character alone, not at the text it would make.
bool FilterRateKey(int key);
bool FilterMinutesKey(int key);
// 6 to 9 would start a log size of 60 or more, so they are refused where they
// would become the first digit.
bool FilterMaxLogSizeKey(int key, std::string_view text, bool hasSelection);

// The key handlers of the four text boxes: a refused character is set to 0
// (discarded) and answered with one beep.
void txtPay_KeyPress(Program& program, int& key);
void txtOvertimePay_KeyPress(Program& program, int& key);
void txtMinutesToDeduct_KeyPress(Program& program, int& key);
void txtMaxLogSize_KeyPress(Program& program, int& key, bool hasSelection);

// The messages of OK, lines joined by CR LF.
Message BlankFieldsMessage();
Message UpdateSessionQuestion();
Message TotalsUpdatedMessage();

}  // namespace hrk
