/*
 * Turns the events of the preferences window into changes of the one record held by program.prefs.
 * Option clicks select in the record and adjust which fields are enabled, and key handlers drop
 * unwanted characters before they arrive. OK checks for blanks, asks whether to apply, saves, and
 * on Yes brings the current week in line. Both OK and Cancel end by closing the window and
 * discarding the record, so whatever needs the edited values must run before that.
 */
#include "week/preferences_window.h"

#include "core/weekly_calculation.h"
#include "storage/config_file.h"
#include "storage/file_io.h"
#include "week/new_week.h"
#include "week/weekly_log.h"
#include "log/failure_messages.h"

namespace hrk {
namespace {

bool IsDigit(int key) { return key >= '0' && key <= '9'; }

void FocusOkWhileShown(Program& program) {
    // The record is also filled while the window is hidden (loading); the
    // focus move belongs to the user's choice only.
    if (program.ui.IsShown(Window::Prefs)) program.ui.SetFocus({ControlId::cmdOK, 0});
}

void SetDayCheckBoxesEnabled(Preferences& prefs, bool enabled) {
    for (bool& state : prefs.chkDayOfWeekEnabled) state = enabled;
}

void SetPayRatesEnabled(Preferences& prefs, bool enabled) {
    prefs.txtPayEnabled = enabled;
    prefs.txtOvertimePayEnabled = enabled;
    prefs.lblPayEnabled = enabled;
    prefs.lblOvertimePayEnabled = enabled;
}

bool HasBlankEntry(const Preferences& prefs) {
    // A pay rate that is switched off may stay empty.
    return (prefs.txtOvertimePay.empty() && prefs.txtOvertimePayEnabled) ||
           (prefs.txtPay.empty() && prefs.txtPayEnabled) || prefs.txtMinutesToDeduct.empty() ||
           prefs.txtMaxLogSize.empty();
}

bool IsZeroTotal(std::string_view total) { return total == kZeroHm || total == kZeroDecimal; }

// Discarding is what makes Cancel forget the edits: the next Get has no held record to return.
// After a successful OK the same values are already in the file.
void CloseAndDiscard(Program& program) {
    program.ui.Close(Window::Prefs);
    program.prefs.Discard();
}

// Gives whether the totals changed in value.
bool RecalculateTotals(Program& program) {
    // A week that has never shown a total is left as it is.
    if (program.sheet.txtTotalHoursWorked.empty()) return false;
    // This has to be a copy, because CalculateWeek writes its result into the same field.
    const std::string before = program.sheet.txtTotalHoursWorked;
    CalculateWeek(program);
    const std::string& after = program.sheet.txtTotalHoursWorked;
    // Only a change of value is news; a zero total that merely switched its
    // display form is not.
    return after != before && !(IsZeroTotal(before) && IsZeroTotal(after));
}

// Needs the edited record still held: the log limit, the clock form and the pay settings are all
// taken from it.
void ApplyToCurrentWeek(Program& program) {
    if (const LogResult trimmed = ShrinkLogToLimit(program); !trimmed) {
        // The preferences are saved already; a log that cannot be trimmed now
        // is trimmed by the next CLEAR ALL, so the week is still brought in line.
        WarnLogFailure(program, trimmed);
    }
    program.ui.Hide(Window::Prefs);
    program.ui.Hide(Window::Main);
    // The entries must be converted before the totals are worked out. This call also resets the
    // pay field, which is a second reason for it to come before the recalculation.
    ApplyPreferences(program);
    program.ui.Show(Window::Main);
    const bool totalsChanged = RecalculateTotals(program);
    // The converted week is saved before anything waits for the user.
    program.handlers.WeekReplaced(program);
    if (totalsChanged) {
        program.ui.Alert(TotalsUpdatedMessage());
    }
}

void RejectKey(Program& program, int& key) {
    key = 0;
    program.ui.Beep();
}

}  // namespace

void mnuPrefs_Click(Program& program) {
    // Called for its loading alone. Doing it before Show means the record is filled while the
    // window is hidden, when FocusOkWhileShown leaves the focus where it is.
    program.prefs.Get();
    program.ui.Show(Window::Prefs);
}

void frmPrefs_Form_Activate(Program& program) { program.ui.SetFocus({ControlId::cmdCancel, 0}); }

void cmdCancel_Click(Program& program) { CloseAndDiscard(program); }

// Each early return leaves the window open and the record held, so the user can go on editing.
void cmdOK_Click(Program& program) {
    if (HasBlankEntry(program.prefs.Get())) {
        program.ui.Alert(BlankFieldsMessage());
        return;
    }
    const Button answer = program.ui.Alert(UpdateSessionQuestion());
    // Only Yes and No go on to save; Cancel returns with nothing written and the week untouched.
    if (answer != Button::Yes && answer != Button::No) return;

    // Saving comes before applying, so a failed write cannot leave the week following preferences
    // that are not in the file.
    if (const IoResult saved = SavePreferences(program.folder, program.prefs.Get()); !saved) {
        // Nothing is lost: the window stays open with every edit.
        program.ui.Alert(IoFailureMessage(saved, true));
        return;
    }
    if (answer == Button::Yes) ApplyToCurrentWeek(program);
    CloseAndDiscard(program);
}

// The index k is that of kEntryKinds, 0 to 3: ApplyPreferences reads the choice back by it as the
// default half of that kind of entry.
void optAM_Click(Program& program, int k) {
    program.prefs.Get().optAM_optPM[k].SelectFirst();
    FocusOkWhileShown(program);
}

void optPM_Click(Program& program, int k) {
    program.prefs.Get().optAM_optPM[k].SelectSecond();
    FocusOkWhileShown(program);
}

void optLunchYes_Click(Program& program) {
    program.prefs.Get().optLunchYes_optLunchNo.SelectFirst();
    FocusOkWhileShown(program);
    SetDayCheckBoxesEnabled(program.prefs.Get(), true);
}

void optLunchNo_Click(Program& program) {
    program.prefs.Get().optLunchYes_optLunchNo.SelectSecond();
    FocusOkWhileShown(program);
    // Only the enabled states change. The check marks keep their values and are there again when
    // Yes is chosen.
    SetDayCheckBoxesEnabled(program.prefs.Get(), false);
}

void optDecimalFormat_Click(Program& program) {
    program.prefs.Get().optDecimalFormat_optHmFormat.SelectFirst();
    FocusOkWhileShown(program);
}

void optHmFormat_Click(Program& program) {
    program.prefs.Get().optDecimalFormat_optHmFormat.SelectSecond();
    FocusOkWhileShown(program);
}

void optTwelveHr_Click(Program& program) {
    program.prefs.Get().optTwelveHr_optTwentyFourHr.SelectFirst();
    FocusOkWhileShown(program);
}

void optTwentyFourHr_Click(Program& program) {
    program.prefs.Get().optTwelveHr_optTwentyFourHr.SelectSecond();
    FocusOkWhileShown(program);
}

void optCalculatePay_Click(Program& program) {
    program.prefs.Get().optCalculatePay_optDontCalculatePay.SelectFirst();
    FocusOkWhileShown(program);
    // Enabled rates also become required: HasBlankEntry refuses an empty rate only while its field
    // is enabled.
    SetPayRatesEnabled(program.prefs.Get(), true);
}

void optDontCalculatePay_Click(Program& program) {
    program.prefs.Get().optCalculatePay_optDontCalculatePay.SelectSecond();
    FocusOkWhileShown(program);
    SetPayRatesEnabled(program.prefs.Get(), false);
}

// Lets a deduction in minutes and the lunch options exclude each other. The options are only
// disabled, not changed, so the earlier choice counts again once DeductsLunch is false.
void txtMinutesToDeduct_change(Program& program) {
    Preferences& prefs = program.prefs.Get();
    // An emptied field is a number half typed: the lunch settings keep their
    // states until one is there again.
    if (prefs.txtMinutesToDeduct.empty()) return;
    if (prefs.DeductsLunch()) {
        prefs.optLunchYesEnabled = false;
        prefs.optLunchNoEnabled = false;
        SetDayCheckBoxesEnabled(prefs, false);
        return;
    }
    prefs.optLunchYesEnabled = true;
    prefs.optLunchNoEnabled = true;
    // The day boxes follow the lunch choice instead of simply being enabled, so they stay off
    // while No is selected.
    for (bool& state : prefs.chkDayOfWeekEnabled) state = !prefs.optLunchNo();
}

// Backspace reaches the filters as a character too; refusing it would stop the user from deleting.
bool FilterRateKey(int key) { return IsDigit(key) || key == '.' || key == kBackspace; }

bool FilterMinutesKey(int key) { return IsDigit(key) || key == kBackspace; }

bool FilterMaxLogSizeKey(int key, std::string_view text, bool hasSelection) {
    // A selection counts like an empty field, since the typed digit may replace all of it. With
    // "5" and no selection a 7 is accepted and can make 57; with the "5" selected it is refused.
    // The digits 0 to 5 fall through to the plain digit test.
    if (key >= '6' && key <= '9') return !text.empty() && !hasSelection;
    return FilterMinutesKey(key);
}

void txtPay_KeyPress(Program& program, int& key) {
    if (!FilterRateKey(key)) RejectKey(program, key);
}

void txtOvertimePay_KeyPress(Program& program, int& key) {
    if (!FilterRateKey(key)) RejectKey(program, key);
}

void txtMinutesToDeduct_KeyPress(Program& program, int& key) {
    if (!FilterMinutesKey(key)) RejectKey(program, key);
}

void txtMaxLogSize_KeyPress(Program& program, int& key, bool hasSelection) {
    if (!FilterMaxLogSizeKey(key, program.prefs.Get().txtMaxLogSize, hasSelection)) {
        RejectKey(program, key);
    }
}

Message BlankFieldsMessage() {
    // QT_TRANSLATE_NOOP only marks a text for the translation tools and returns it unchanged, so
    // its argument has to stay a string literal.
    return Message{QT_TRANSLATE_NOOP("Message", "All text fields must contain an entry."),
                   QT_TRANSLATE_NOOP("Message", "Blank Fields"), Icon::Information, Buttons::Ok, Button::Ok};
}

// Cancel is the default button and cmdOK_Click takes it as going back, so accepting the default
// saves and applies nothing.
Message UpdateSessionQuestion() {
    return Message{QT_TRANSLATE_NOOP("Message",
                                     " Would you like to apply your preferences to the\r\n"
                                     " current weekly session?\r\n"
                                     "\r\n"
                                     " If Yes is selected, ALL preferences will be applied\r\n"
                                     " right now, possibly resulting in the abrupt\r\n"
                                     " recalculation of your totals."),
                   QT_TRANSLATE_NOOP("Message", "Update Current Session?"), Icon::Question, Buttons::YesNoCancel,
                   Button::Cancel};
}

// Shown by ApplyToCurrentWeek after the week has been handed on for saving, and only when
// RecalculateTotals reports a change.
Message TotalsUpdatedMessage() {
    return Message{QT_TRANSLATE_NOOP("Message",
                                     "Your Time Worked totals have been\r\n"
                                     "recalculated.  Please take note\r\n"
                                     "of your updated totals."),
                   QT_TRANSLATE_NOOP("Message", "Totals Updated"), Icon::Information, Buttons::Ok, Button::Ok};
}

}  // namespace hrk
