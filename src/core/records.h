#pragma once
// The two records that hold the whole state of the program. Members carry the
// names of the controls that show them; enabled and italic states are data,
// because operations test them (the sheet's clock mode is cboAMPM(0)'s enabled
// state, a day's lunch flag is txtLunchStart(d)'s, the pay flag txtOvertime's).

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/translatable.h"

namespace hrk {

inline constexpr int kDays = 7;
inline constexpr std::string_view kBlankClock = "--:--";
inline constexpr std::string_view kNoPay = "--------";
inline constexpr std::string_view kZeroDecimal = "00.00 hrs.";
inline constexpr std::string_view kZeroHm = "00 h, 00 m";
inline constexpr std::string_view kEmptyDate = "00/00/0000";
// The forms of the masked fields, '9' where a digit goes.
inline constexpr std::string_view kClockMask = "99:99";
inline constexpr std::string_view kDateMask = "99/99/9999";
inline constexpr std::string_view kOvertimeMask = "99 h, 99 m";
// The weekly notes hold at most this many characters (code points), a line
// break counting as two (CR LF), as hrk.ses stores them.
inline constexpr std::size_t kMaxNotesCharacters = 1000;

// The captions of lblDay(0) to lblDay(6); also the program's weekday names.
// The files keep them in English; the windows show them translated.
inline constexpr std::array<std::string_view, kDays> lblDay = {
    QT_TRANSLATE_NOOP("Week", "Monday"),   QT_TRANSLATE_NOOP("Week", "Tuesday"), QT_TRANSLATE_NOOP("Week", "Wednesday"),
    QT_TRANSLATE_NOOP("Week", "Thursday"), QT_TRANSLATE_NOOP("Week", "Friday"),  QT_TRANSLATE_NOOP("Week", "Saturday"),
    QT_TRANSLATE_NOOP("Week", "Sunday")};

// The four clock fields of a day, numbered as the focus markers number them.
enum class EntryKind : std::uint8_t { ShiftStart = 1, LunchStart = 2, LunchEnd = 3, ShiftEnd = 4 };
inline constexpr std::array<EntryKind, 4> kEntryKinds = {EntryKind::ShiftStart, EntryKind::LunchStart,
                                                         EntryKind::LunchEnd, EntryKind::ShiftEnd};
// Their names, in that order, as the windows, the log and the exports say them.
inline constexpr std::array<std::string_view, 4> kEntryKindNames = {
    QT_TRANSLATE_NOOP("Week", "Shift Start"), QT_TRANSLATE_NOOP("Week", "Lunch Start"),
    QT_TRANSLATE_NOOP("Week", "Lunch End"), QT_TRANSLATE_NOOP("Week", "Shift End")};

// Two options of which exactly one is selected. Holding one Boolean makes the
// invariant impossible to break: selecting either member deselects the other.
class OptionPair {
public:
    explicit constexpr OptionPair(bool firstSelected = true) : first_(firstSelected) {}
    constexpr bool First() const { return first_; }
    constexpr bool Second() const { return !first_; }
    constexpr void SelectFirst(bool selected = true) { first_ = selected; }
    constexpr void SelectSecond(bool selected = true) { first_ = !selected; }
    friend constexpr bool operator==(OptionPair, OptionPair) = default;

private:
    bool first_;
};

// A drop-down list with the fixed items "AM" (0) and "PM" (1). Its text
// follows its list index; -1 selects nothing and shows "".
class AmPmSelector {
public:
    std::int16_t ListIndex() const { return listIndex_; }
    const std::string& Text() const { return text_; }
    // Indexes other than 0 and 1 select nothing.
    void SetListIndex(int index);

    bool enabled = true;
    bool italic = false;

    friend bool operator==(const AmPmSelector&, const AmPmSelector&) = default;

private:
    std::int16_t listIndex_ = -1;
    std::string text_;
};

// One clock field of the week sheet with its AM/PM selector.
struct ClockEntry {
    std::string text;  // "--:--" or hh:mm once a week is set up
    bool enabled = true;
    bool italic = false;
    std::string tag;  // the FocusMarker, or "" (at most one of the 28 is set)
    AmPmSelector selector;

    friend bool operator==(const ClockEntry&, const ClockEntry&) = default;
};

// The marker a clock field keeps while it was the last clock field to take the
// focus: the day digit, then "1 focused" to "4 focused" by kind.
std::string FocusMarker(EntryKind kind, int d);

struct WeekSheet {
    std::array<ClockEntry, kDays> txtShiftStart{};
    std::array<ClockEntry, kDays> txtLunchStart{};
    std::array<ClockEntry, kDays> txtLunchEnd{};
    std::array<ClockEntry, kDays> txtShiftEnd{};
    std::array<std::string, kDays> txtHoursWorked{};

    std::string txtTotalHoursWorked;
    std::string txtOvertime = std::string(kZeroHm);
    bool txtOvertimeEnabled = true;  // the pay flag
    bool lblOvertimeEnabled = true;
    std::string txtPayEarned;
    std::string txtWeekStart = std::string(kEmptyDate);
    std::string txtWeekEnd = std::string(kEmptyDate);
    std::array<std::string, 2> txtDayOfWeek{};
    std::string txtComment;  // at most kMaxNotesCharacters characters, a line break as CR LF

    // The selectors are parts of their clock entries; these give them their
    // control names.
    AmPmSelector& cboAMPM(int d) { return txtShiftStart[d].selector; }
    AmPmSelector& cboAMPM2(int d) { return txtLunchStart[d].selector; }
    AmPmSelector& cboAMPM3(int d) { return txtLunchEnd[d].selector; }
    AmPmSelector& cboAMPM4(int d) { return txtShiftEnd[d].selector; }
    const AmPmSelector& cboAMPM(int d) const { return txtShiftStart[d].selector; }
    const AmPmSelector& cboAMPM2(int d) const { return txtLunchStart[d].selector; }
    const AmPmSelector& cboAMPM3(int d) const { return txtLunchEnd[d].selector; }
    const AmPmSelector& cboAMPM4(int d) const { return txtShiftEnd[d].selector; }

    ClockEntry& Entry(EntryKind kind, int d);
    const ClockEntry& Entry(EntryKind kind, int d) const;

    // The mode rules, read from the enabled states.
    bool IsTwelveHourMode() const { return cboAMPM(0).enabled; }
    bool HasLunch(int d) const { return txtLunchStart[d].enabled; }
    bool IsPayCalculated() const { return txtOvertimeEnabled; }

    friend bool operator==(const WeekSheet&, const WeekSheet&) = default;
};

// Italic, then disabled: txtLunchStart(d), txtLunchEnd(d), cboAMPM2(d), cboAMPM3(d).
void DisableLunchFields(WeekSheet& sheet, int d);
// Disabled, then italic: the day's four selectors.
void DisableAmPmSelectors(WeekSheet& sheet, int d);

struct Preferences {
    std::array<OptionPair, 4> optAM_optPM{OptionPair(true), OptionPair(false), OptionPair(false),
                                          OptionPair(false)};  // first: optAM(k)
    OptionPair optLunchYes_optLunchNo{true};
    std::array<std::int16_t, kDays> chkDayOfWeek{1, 1, 1, 1, 1, 1, 1};
    OptionPair optDecimalFormat_optHmFormat{true};
    OptionPair optTwelveHr_optTwentyFourHr{true};
    OptionPair optCalculatePay_optDontCalculatePay{false};
    std::string txtPay;
    std::string txtOvertimePay;
    std::string txtMinutesToDeduct = "0";
    std::string txtMaxLogSize = "4";

    // Enabled states of the preferences window, derived from the values
    // whenever the record is loaded and kept by the window's reactions.
    bool txtPayEnabled = false;
    bool lblPayEnabled = false;
    bool txtOvertimePayEnabled = false;
    bool lblOvertimePayEnabled = false;
    bool optLunchYesEnabled = true;
    bool optLunchNoEnabled = true;
    std::array<bool, kDays> chkDayOfWeekEnabled{true, true, true, true, true, true, true};

    bool optAM(int k) const { return optAM_optPM[k].First(); }
    bool optPM(int k) const { return optAM_optPM[k].Second(); }
    bool optLunchYes() const { return optLunchYes_optLunchNo.First(); }
    bool optLunchNo() const { return optLunchYes_optLunchNo.Second(); }
    bool optDecimalFormat() const { return optDecimalFormat_optHmFormat.First(); }
    bool optHmFormat() const { return optDecimalFormat_optHmFormat.Second(); }
    bool optTwelveHr() const { return optTwelveHr_optTwentyFourHr.First(); }
    bool optTwentyFourHr() const { return optTwelveHr_optTwentyFourHr.Second(); }
    bool optCalculatePay() const { return optCalculatePay_optDontCalculatePay.First(); }
    bool optDontCalculatePay() const { return optCalculatePay_optDontCalculatePay.Second(); }

    // Whether a fixed lunch is taken off each week: the minutes to deduct,
    // read as a whole number, are above 0. While so, no day records a lunch
    // and the lunch options are not the user's to set.
    bool DeductsLunch() const;

    // Sets the enabled states that the values imply (used after loading).
    void DeriveEnabledStates();

    friend bool operator==(const Preferences&, const Preferences&) = default;
};

}  // namespace hrk
