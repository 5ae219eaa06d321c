/*
 * Runs CalculateWeek on prepared sheets and compares day texts, total, pay, warnings and focus
 * moves with expected results. A table of named cases carries most of the arithmetic: each case is
 * laid on a blank week with stale results, given its preferences, and calculated once. The other
 * tests look at order and source, such as what the sheet shows while a warning is open, when the
 * focus returns, and whether a setting is taken from the sheet or the preferences. The sheet is
 * the shared state, so texts, enabled states and preferences must be in place before the run.
 */
#include "core/weekly_calculation.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/program.h"
#include "core/records.h"
#include "editing/focus_memory.h"
#include "fake_ui.h"
#include "handlers.h"

namespace hrk {
namespace {

using test::FakeUi;

// ---------------------------------------------------------------------------
// The warnings, byte for byte.

Message Warning(std::string text, std::string title) {
    // The tests compare complete messages, so the icon and buttons set here are part of what is
    // expected, not just the wording.
    Message m;
    m.text = std::move(text);
    m.title = std::move(title);
    m.icon = Icon::Exclamation;
    m.buttons = Buttons::Ok;
    m.defaultButton = Button::Ok;
    return m;
}

// The hours come in their general form, so the box says "31.5" where the day's field ends up as
// "31.50 hrs.".
Message DayMessage(const std::string& hours, const std::string& day) {
    return Warning("Did you really work a " + hours + " hour\r\nshift on " + day + "?  I don't think so.", "OOPS!");
}

// The line breaks, leading spaces and blank line belong to the expected text, and changing any of
// them makes the comparison fail.
const Message kDeductionMessage = Warning(
    " Are you sure your entire work week was just a long\r\n"
    " happy lunch break?  If so, you have a cool job.\r\n"
    "\r\n"
    " (Because Lunch Auto Deduction is enabled, your\r\n"
    " total so far for the week is less than 0 hours).",
    "Hmmm...");

const Message kOvertimeMessage = Warning(
    " Your overtime hours can't be greater than \r\n"
    " the total number of hours worked.  Keep in mind\r\n"
    " that you are supposed to be including overtime\r\n"
    " when entering your times for each day.",
    "OOPS!");

// ---------------------------------------------------------------------------
// Building sheets.

// One day's four clock fields in entry order, e.g. "08:00AM 12:00PM 12:30PM 05:00PM";
// a text without suffix leaves its selector empty.
struct Day {
    // Days count from 0 for Monday to 6 for Sunday, as in lblDay.
    int d;
    std::string entries;
    // False disables the day's lunch fields but leaves their texts in place, which lets a case
    // show that filled lunch times are ignored.
    bool lunch = true;
};

// The defaults are 12-hour entry, decimal results and no deduction, so a case names only what
// differs. Whether pay is calculated is not a setting here, because the run takes that from the
// sheet.
struct Settings {
    bool twelveHour = true;
    bool decimal = true;
    std::string deduct = "0";
    std::string pay{};
    std::string overtimePay{};
};

// Splits the entries at white space and deals them out in the order of kEntryKinds, so a blank
// field must be written as "--:--". Leaving it out would shift the later times into the wrong
// fields.
void SetDay(WeekSheet& sheet, const Day& day) {
    std::istringstream in(day.entries);
    for (EntryKind kind : kEntryKinds) {
        std::string token;
        in >> token;
        ClockEntry& entry = sheet.Entry(kind, day.d);
        entry.text = token.substr(0, 5);
        // The length check keeps substr from throwing on a token shorter than five characters,
        // such as the empty one left when the entries run out. "17:30PM" splits into "17:30" and
        // "PM", and the text is not checked against its suffix.
        const std::string suffix = token.size() > 5 ? token.substr(5) : "";
        // -1 clears the selector, so a suffix from an earlier SetDay cannot linger on a text
        // without one.
        entry.selector.SetListIndex(suffix == "AM" ? 0 : suffix == "PM" ? 1 : -1);
    }
    if (!day.lunch) DisableLunchFields(sheet, day.d);
}

// The pay option keeps its default even when rates are given. Cases that need pay set the sheet's
// overtime field instead.
Preferences MakePreferences(const Settings& s) {
    Preferences p;
    p.optTwelveHr_optTwentyFourHr.SelectFirst(s.twelveHour);
    p.optDecimalFormat_optHmFormat.SelectFirst(s.decimal);
    p.txtMinutesToDeduct = s.deduct;
    p.txtPay = s.pay;
    p.txtOvertimePay = s.overtimePay;
    return p;
}

// The preferences, and a sheet in the clock mode they ask for, as applying
// them leaves it.
void UseSettings(Program& program, const Settings& s) {
    program.prefs.Get() = MakePreferences(s);
    for (int d = 0; d < kDays; ++d) {
        // The sheet's mode is read from the selectors' enabled state, so this loop is what puts
        // the sheet into the chosen mode. The clock fields' own enabled state is left alone, and
        // with it the choice of days that have lunch.
        for (EntryKind kind : kEntryKinds) program.sheet.Entry(kind, d).selector.enabled = s.twelveHour;
    }
}

// A sheet as a new week leaves it, with stale results that a run must replace.
void BlankWeek(WeekSheet& sheet) {
    for (int d = 0; d < kDays; ++d) {
        for (EntryKind kind : kEntryKinds) sheet.Entry(kind, d).text = std::string(kBlankClock);
        // Each stale text carries its day number, so a field that was not rewritten, or was mixed
        // up with another, shows in a failure.
        sheet.txtHoursWorked[d] = "old " + std::to_string(d);
    }
    sheet.txtTotalHoursWorked = "old total";
    sheet.txtPayEarned = "old pay";
}

// Keeps beeps and message boxes in their order and drops the rest, so focus moves do not disturb a
// check on warnings.
std::vector<std::string> BeepsAndBoxes(const FakeUi& ui) {
    std::vector<std::string> out;
    for (const std::string& e : ui.events) {
        if (e == "beep" || e.starts_with("ask ")) out.push_back(e);
    }
    return out;
}

// The focus goes back through the main window's port, to the focus code's
// RestoreFocus.
struct Fixture : ::testing::Test {
    // These two members must stay above program, which is built from them. Members are constructed
    // in the order they are declared, and the tests go on changing both objects after program
    // exists.
    FakeUi ui;
    test::Handlers handlers;
    Program program{ui, handlers};

    Fixture() {
        handlers.onRestoreFocus = RestoreFocus;
        BlankWeek(program.sheet);
        // Moving the focus in the fake window marks the clock field, so the sheet's tags keep up
        // with the focus during a run. The lambda holds this, and ui is a member of the same
        // fixture, so neither outlives the other.
        ui.onFocus = [this](Control c) { test::MarkClockFocus(program, c); };
    }
};

// ---------------------------------------------------------------------------
// Sheets and preferences against their results.

struct SheetCase {
    // The cases use designated initializers, which must follow the order of declaration. Moving a
    // member here stops the table from compiling.
    std::string name{};
    Settings prefs{};
    std::vector<Day> days{};
    // Goes into the enabled state of the overtime field and its label, and this alone decides
    // whether the case has pay.
    bool payFlag = false;
    // Overtime may exceed the total by up to a hundredth of an hour without a warning. 40 hours
    // against 39.99 passes, while 40 h, 01 m against 40.00 is about 0.017 over and warns. The
    // warning does not stop the pay from being calculated.
    std::string overtime = "00 h, 00 m";
    std::map<int, std::string> dayTexts{};  // days not listed show zero
    // Adding up the shown day texts does not always give this value. A day shift is rounded to
    // hundredths before it is added: 8:28 and 7:31 count as 8.47 and 7.52, which with 24 hours
    // makes 39.99, not 39.98. An overnight shift without lunch adds its exact minutes: three times
    // 8:10 is 24.50, although three times 8.17 would be 24.51.
    std::string total{};
    // Pay is the total less overtime at the regular rate, plus overtime at its own rate: 40 hours
    // with 5 overtime at 10 and 15 give 350 + 75 = 425. With 8 hours and 10 overtime at 10 and
    // .75, the regular part is -20 and the result -12.50, which is not raised to zero. The dashes
    // stand for pay that is switched off.
    std::string pay = "--------";
    // Listed in the order in which they must appear: days from Monday on, then the deduction, then
    // overtime.
    std::vector<Message> warnings{};
};

// The table is a local static, built on the first call and handed out by reference, so its strings
// and maps are made only once.
const std::vector<SheetCase>& SheetCases() {
    const Settings h24{.twelveHour = false};
    const Settings h24Hm{.twelveHour = false, .decimal = false};
    const Settings hm{.decimal = false};
    const Settings pay{.pay = "10", .overtimePay = "15"};
    const Settings pay24{.twelveHour = false, .pay = "10", .overtimePay = "15"};
    // Five plain days of eight hours make 40, a round base for the deduction, pay and overtime
    // cases.
    static const std::vector<Day> fortyHours = {{0, "08:00 --:-- --:-- 16:00"},
                                                {1, "08:00 --:-- --:-- 16:00"},
                                                {2, "08:00 --:-- --:-- 16:00"},
                                                {3, "08:00 --:-- --:-- 16:00"},
                                                {4, "08:00 --:-- --:-- 16:00"}};
    static const std::map<int, std::string> fortyHoursTexts = {
        {0, "08.00 hrs."}, {1, "08.00 hrs."}, {2, "08.00 hrs."}, {3, "08.00 hrs."}, {4, "08.00 hrs."}};
    // A lunch start before the shift start is taken as the next day. From 09:00 to 08:00 is then
    // 23 hours, the afternoon from 08:30 to 17:00 adds 8.5, and the day comes to 31.5, which is
    // over 24 and brings up the day's warning.
    const std::string lunchTooEarly = "09:00 08:00 08:30 17:00";

    // Several cases sit on either side of a limit. Exactly 24 hours passes, and one minute more,
    // shown as 24.02, warns. A deduction of 90 minutes from 1.5 hours leaves zero quietly, while
    // 120 minutes also gives zero but warns. A week with no hours at all never warns about its
    // deduction. Lunch from 12:30 back to 12:00 is not caught: 4.5 and 5 hours simply add up to
    // 9.5.
    static const std::vector<SheetCase> cases = {
        {.name = "all days blank, pay with no overtime",
         .prefs = pay,
         .payFlag = true,
         .total = "00.00 hrs.",
         .pay = "0.00"},
        {.name = "all days blank, hours and minutes", .prefs = hm, .total = "00 h, 00 m"},
        {.name = "12-hour day with lunch",
         .days = {{0, "08:00AM 12:00PM 12:30PM 05:00PM"}},
         .dayTexts = {{0, "08.50 hrs."}},
         .total = "08.50 hrs."},
        {.name = "12-hour day with lunch, hours and minutes",
         .prefs = hm,
         .days = {{0, "08:00AM 12:00PM 12:30PM 05:00PM"}},
         .dayTexts = {{0, "08 h, 30 m"}},
         .total = "08 h, 30 m"},
        {.name = "lunch flag off ignores the lunch times",
         .days = {{0, "08:00AM 12:00PM 12:30PM 05:00PM", false}},
         .dayTexts = {{0, "09.00 hrs."}},
         .total = "09.00 hrs."},
        {.name = "only one lunch field filled",
         .days = {{1, "08:00AM 12:00PM --:-- 05:00PM"}, {2, "08:00AM --:-- 12:30PM 05:00PM"}},
         .dayTexts = {{1, "09.00 hrs."}, {2, "09.00 hrs."}},
         .total = "18.00 hrs."},
        {.name = "blank shift end makes the day blank",
         .days = {{3, "08:00AM 12:00PM 12:30PM --:--"}, {4, "--:-- 12:00PM 12:30PM 05:00PM"}},
         .total = "00.00 hrs."},
        {.name = "shift start equal to shift end is no time, not 24 hours",
         .days = {{0, "08:00AM --:-- --:-- 08:00AM"}},
         .total = "00.00 hrs."},
        {.name = "a selector that shows nothing reads the time as written",
         .days = {{0, "08:30 --:-- --:-- 05:00PM"}},
         .dayTexts = {{0, "08.50 hrs."}},
         .total = "08.50 hrs."},
        {.name = "12-hour entry over a sheet that still holds 24-hour texts",
         .days = {{0, "08:00AM --:-- --:-- 17:30PM"}, {1, "13:00 --:-- --:-- 17:30"}},
         .dayTexts = {{0, "09.50 hrs."}, {1, "04.50 hrs."}},
         .total = "14.00 hrs."},
        {.name = "24-hour entry over a sheet that still holds 12-hour texts",
         .prefs = h24,
         .days = {{0, "08:00AM --:-- --:-- 05:00PM"}},
         .dayTexts = {{0, "21.00 hrs."}},
         .total = "21.00 hrs."},
        {.name = "overnight without lunch",
         .prefs = h24,
         .days = {{0, "22:00 --:-- --:-- 06:10"}},
         .dayTexts = {{0, "08.17 hrs."}},
         .total = "08.17 hrs."},
        {.name = "overnight without lunch, hours and minutes",
         .prefs = h24Hm,
         .days = {{0, "22:00 --:-- --:-- 06:10"}},
         .dayTexts = {{0, "08 h, 10 m"}},
         .total = "08 h, 10 m"},
        {.name = "three overnight nights add their exact minutes",
         .prefs = h24,
         .days = {{0, "22:00 --:-- --:-- 06:10"}, {1, "22:00 --:-- --:-- 06:10"}, {2, "22:00 --:-- --:-- 06:10"}},
         .dayTexts = {{0, "08.17 hrs."}, {1, "08.17 hrs."}, {2, "08.17 hrs."}},
         .total = "24.50 hrs."},
        {.name = "overnight with lunch",
         .prefs = h24,
         .days = {{5, "22:00 02:00 02:30 06:30"}},
         .dayTexts = {{5, "08.00 hrs."}},
         .total = "08.00 hrs."},
        {.name = "lunch start before shift start counts over 24 hours and warns",
         .prefs = h24,
         .days = {{3, lunchTooEarly}},
         .dayTexts = {{3, "31.50 hrs."}},
         .total = "31.50 hrs.",
         .warnings = {DayMessage("31.5", "Thursday")}},
        {.name = "exactly 24 hours with lunch passes",
         .prefs = h24,
         .days = {{0, "08:00 12:00 12:00 08:00"}},
         .dayTexts = {{0, "24.00 hrs."}},
         .total = "24.00 hrs."},
        {.name = "24.02 hours with lunch warns",
         .prefs = h24,
         .days = {{6, "08:00 12:00 12:00 08:01"}},
         .dayTexts = {{6, "24.02 hrs."}},
         .total = "24.02 hrs.",
         .warnings = {DayMessage("24.02", "Sunday")}},
        {.name = "lunch end before lunch start is not checked",
         .prefs = h24,
         .days = {{0, "08:00 12:30 12:00 17:00"}},
         .dayTexts = {{0, "09.50 hrs."}},
         .total = "09.50 hrs."},
        {.name = "deduction with every day blank shows zero without a warning",
         .prefs = {.deduct = "30"},
         .total = "00.00 hrs."},
        {.name = "deduction above the total gives zero and warns",
         .prefs = {.twelveHour = false, .deduct = "120"},
         .days = {{0, "08:00 --:-- --:-- 09:30", false}},
         .dayTexts = {{0, "01.50 hrs."}},
         .total = "00.00 hrs.",
         .warnings = {kDeductionMessage}},
        {.name = "deduction equal to the total leaves zero without a warning",
         .prefs = {.twelveHour = false, .deduct = "90"},
         .days = {{0, "08:00 --:-- --:-- 09:30", false}},
         .dayTexts = {{0, "01.50 hrs."}},
         .total = "00.00 hrs."},
        {.name = "deduction from a 40-hour week",
         .prefs = {.twelveHour = false, .deduct = "30"},
         .days = fortyHours,
         .dayTexts = fortyHoursTexts,
         .total = "39.50 hrs."},
        {.name = "deduction from a 40-hour week, hours and minutes",
         .prefs = {.twelveHour = false, .decimal = false, .deduct = "30"},
         .days = fortyHours,
         .dayTexts = {{0, "08 h, 00 m"}, {1, "08 h, 00 m"}, {2, "08 h, 00 m"}, {3, "08 h, 00 m"}, {4, "08 h, 00 m"}},
         .total = "39 h, 30 m"},
        {.name = "pay without overtime",
         .prefs = pay24,
         .days = fortyHours,
         .payFlag = true,
         .dayTexts = fortyHoursTexts,
         .total = "40.00 hrs.",
         .pay = "400.00"},
        {.name = "pay with overtime",
         .prefs = pay24,
         .days = fortyHours,
         .payFlag = true,
         .overtime = "05 h, 00 m",
         .dayTexts = fortyHoursTexts,
         .total = "40.00 hrs.",
         .pay = "425.00"},
        {.name = "overtime equal to the total passes",
         .prefs = pay24,
         .days = fortyHours,
         .payFlag = true,
         .overtime = "40 h, 00 m",
         .dayTexts = fortyHoursTexts,
         .total = "40.00 hrs.",
         .pay = "600.00"},
        {.name = "overtime up to a hundredth above the total passes",
         .prefs = pay24,
         .days = {{0, "08:00 --:-- --:-- 16:00"},
                  {1, "08:00 --:-- --:-- 16:00"},
                  {2, "08:00 --:-- --:-- 16:00"},
                  {3, "08:00 --:-- --:-- 16:28"},
                  {4, "08:00 --:-- --:-- 15:31"}},
         .payFlag = true,
         .overtime = "40 h, 00 m",
         .dayTexts = {{0, "08.00 hrs."}, {1, "08.00 hrs."}, {2, "08.00 hrs."}, {3, "08.47 hrs."}, {4, "07.52 hrs."}},
         .total = "39.99 hrs.",
         .pay = "599.90"},
        // The regular part is stored as a float before the overtime part is
        // added: 262.47498 rather than the 262.475 of one double sum.
        {.name = "pay is stored after its regular part",
         .prefs = {.twelveHour = false, .pay = "8.75", .overtimePay = "7.25"},
         .days = {{0, "08:00 --:-- --:-- 18:00"}, {1, "08:00 --:-- --:-- 18:00"}, {2, "08:00 --:-- --:-- 18:00"}},
         .payFlag = true,
         .overtime = "00 h, 01 m",
         .dayTexts = {{0, "10.00 hrs."}, {1, "10.00 hrs."}, {2, "10.00 hrs."}},
         .total = "30.00 hrs.",
         .pay = "262.47"},
        {.name = "overtime a minute above the total warns",
         .prefs = pay24,
         .days = fortyHours,
         .payFlag = true,
         .overtime = "40 h, 01 m",
         .dayTexts = fortyHoursTexts,
         .total = "40.00 hrs.",
         .pay = "600.08",
         .warnings = {kOvertimeMessage}},
        {.name = "overtime above the total gives a negative pay",
         .prefs = {.twelveHour = false, .pay = "10", .overtimePay = ".75"},
         .days = {{0, "08:00 --:-- --:-- 16:00"}},
         .payFlag = true,
         .overtime = "10 h, 00 m",
         .dayTexts = {{0, "08.00 hrs."}},
         .total = "08.00 hrs.",
         .pay = "-12.50",
         .warnings = {kOvertimeMessage}},
        {.name = "pay flag off ignores rates and overtime",
         .prefs = pay24,
         .days = {{0, "08:00 --:-- --:-- 16:00"}},
         .payFlag = false,
         .overtime = "10 h, 00 m",
         .dayTexts = {{0, "08.00 hrs."}},
         .total = "08.00 hrs.",
         .pay = "--------"},
        {.name = "settings that are not numbers read as their leading number",
         .prefs = {.twelveHour = false, .deduct = "", .pay = "1.2.3", .overtimePay = ""},
         .days = {{0, "08:00 --:-- --:-- 18:00"}},
         .payFlag = true,
         .overtime = "02 h, 00 m",
         .dayTexts = {{0, "10.00 hrs."}},
         .total = "10.00 hrs.",
         .pay = "9.60"},
        {.name = "an empty pay rate pays nothing",
         .prefs = {.twelveHour = false, .pay = "."},
         .days = {{0, "08:00 --:-- --:-- 18:00"}},
         .payFlag = true,
         .dayTexts = {{0, "10.00 hrs."}},
         .total = "10.00 hrs.",
         .pay = "0.00"},
        {.name = "hours and minutes total above 100 hours",
         .prefs = h24Hm,
         .days = {{0, "08:00 12:00 12:00 08:00"},
                  {1, "08:00 12:00 12:00 08:00"},
                  {2, "08:00 12:00 12:00 08:00"},
                  {3, "08:00 12:00 12:00 08:00"},
                  {4, "08:00 --:-- --:-- 14:20"}},
         .dayTexts = {{0, "24 h, 00 m"}, {1, "24 h, 00 m"}, {2, "24 h, 00 m"}, {3, "24 h, 00 m"}, {4, "06 h, 20 m"}},
         .total = "102 h, 20 m"},
        {.name = "hours and minutes total of 7.996 hours rounds to the next hour",
         .prefs = h24Hm,
         .days = {{0, "08:00 --:-- --:-- 08:02"}, {1, "22:00 --:-- --:-- 05:58"}},
         .dayTexts = {{0, "00 h, 02 m"}, {1, "07 h, 58 m"}},
         .total = "08 h, 00 m"},
        {.name = "decimal total of 7.996 hours",
         .prefs = h24,
         .days = {{0, "08:00 --:-- --:-- 08:02"}, {1, "22:00 --:-- --:-- 05:58"}},
         .dayTexts = {{0, "00.03 hrs."}, {1, "07.97 hrs."}},
         .total = "08.00 hrs."},
        {.name = "warnings in order: days, deduction, overtime",
         .prefs = {.twelveHour = false, .deduct = "9999", .pay = "10", .overtimePay = "15"},
         .days = {{1, lunchTooEarly}, {4, "08:00 12:00 12:00 08:01"}},
         .payFlag = true,
         .overtime = "01 h, 00 m",
         .dayTexts = {{1, "31.50 hrs."}, {4, "24.02 hrs."}},
         .total = "00.00 hrs.",
         .pay = "5.00",
         .warnings = {DayMessage("31.5", "Tuesday"), DayMessage("24.02", "Friday"), kDeductionMessage,
                      kOvertimeMessage}},
        {.name = "one warning per day at most",
         .prefs = {.twelveHour = false, .pay = "1", .overtimePay = "1"},
         .days = {{0, lunchTooEarly},
                  {1, lunchTooEarly},
                  {2, lunchTooEarly},
                  {3, lunchTooEarly},
                  {4, lunchTooEarly},
                  {5, lunchTooEarly},
                  {6, lunchTooEarly}},
         .payFlag = true,
         .overtime = "99 h, 59 m" /* below 220.5 */,
         .dayTexts = {{0, "31.50 hrs."},
                      {1, "31.50 hrs."},
                      {2, "31.50 hrs."},
                      {3, "31.50 hrs."},
                      {4, "31.50 hrs."},
                      {5, "31.50 hrs."},
                      {6, "31.50 hrs."}},
         .total = "220.50 hrs.",
         .pay = "220.50",
         .warnings = {DayMessage("31.5", "Monday"), DayMessage("31.5", "Tuesday"), DayMessage("31.5", "Wednesday"),
                      DayMessage("31.5", "Thursday"), DayMessage("31.5", "Friday"), DayMessage("31.5", "Saturday"),
                      DayMessage("31.5", "Sunday")}},
    };
    return cases;
}

TEST(CalculateWeek, SheetsAgainstResults) {
    for (const SheetCase& c : SheetCases()) {
        SCOPED_TRACE(c.name);
        FakeUi ui;
        // Built without handlers, so a run must also work when nothing is connected to give the
        // focus back.
        Program program(ui);
        BlankWeek(program.sheet);
        for (const Day& day : c.days) SetDay(program.sheet, day);
        program.sheet.txtOvertime = c.overtime;
        program.sheet.txtOvertimeEnabled = c.payFlag;
        program.sheet.lblOvertimeEnabled = c.payFlag;
        // This has to follow SetDay, which disables the lunch selectors of a day without lunch.
        // Here the selectors all return to the case's mode, while the lunch fields stay disabled
        // and the day still counts as having no lunch.
        UseSettings(program, c.prefs);
        // A full copy, taken after the last change to the inputs, so the comparison below sees
        // only what the run itself wrote.
        const WeekSheet before = program.sheet;

        CalculateWeek(program);

        const WeekSheet& sheet = program.sheet;
        // Days without hours show zero in the format the case asks for, so the expected text has
        // to follow the decimal setting.
        const std::string zero(c.prefs.decimal ? kZeroDecimal : kZeroHm);
        for (int d = 0; d < kDays; ++d) {
            const auto listed = c.dayTexts.find(d);
            EXPECT_EQ(sheet.txtHoursWorked[d], listed == c.dayTexts.end() ? zero : listed->second) << lblDay[d];
        }
        EXPECT_EQ(sheet.txtTotalHoursWorked, c.total);
        EXPECT_EQ(sheet.txtPayEarned, c.pay);
        EXPECT_EQ(sheet.txtOvertimeEnabled, c.payFlag);
        EXPECT_EQ(sheet.lblOvertimeEnabled, c.payFlag);

        // Compares the whole list, so a case that names no warnings also fails if one comes up.
        EXPECT_EQ(ui.messages, c.warnings);
        std::vector<std::string> expectedEvents;
        // Each box must come directly after its own beep. Two beeps followed by two boxes would
        // not match.
        for (const Message& m : c.warnings) {
            expectedEvents.push_back("beep");
            expectedEvents.push_back("ask " + m.title);
        }
        EXPECT_EQ(BeepsAndBoxes(ui), expectedEvents);

        // The inputs are read, never written.
        for (int d = 0; d < kDays; ++d) {
            for (EntryKind kind : kEntryKinds) {
                EXPECT_EQ(sheet.Entry(kind, d), before.Entry(kind, d)) << lblDay[d];
            }
        }
        EXPECT_EQ(sheet.txtOvertime, before.txtOvertime);
    }
}

// The pay flag is the sheet's: preferences that ask for pay do not turn it on,
// and preferences that do not ask for it do not turn it off.
TEST(CalculateWeek, PayFollowsTheSheetNotThePreferences) {
    for (const bool flag : {false, true}) {
        FakeUi ui;
        Program program(ui);
        BlankWeek(program.sheet);
        Preferences prefs = MakePreferences({.pay = "10"});
        // The preference is set to the opposite of the sheet's flag, so a run that consulted the
        // wrong one would fail in both rounds.
        prefs.optCalculatePay_optDontCalculatePay.SelectFirst(!flag);
        program.prefs.Get() = prefs;
        program.sheet.txtOvertimeEnabled = flag;
        // The label starts out disagreeing with the field, and the run has to bring it into line
        // with the field's state.
        program.sheet.lblOvertimeEnabled = !flag;
        CalculateWeek(program);
        // The week is blank, so calculated pay is 0.00 at the rate of 10. The dashes show that no
        // calculation took place, which is not the same as earning nothing.
        EXPECT_EQ(program.sheet.txtPayEarned, flag ? "0.00" : "--------");
        EXPECT_EQ(program.sheet.lblOvertimeEnabled, flag);
    }
}

TEST_F(Fixture, WarningsComeUpWhileLaterFieldsStillShowTheirOldResults) {
    // 9999 minutes are far more than the 39.5 hours entered below, so the total falls to zero. One
    // hour of overtime is then above the total, and a single run brings up all three kinds of
    // warning.
    UseSettings(program, {.twelveHour = false, .deduct = "9999", .pay = "10", .overtimePay = "15"});
    SetDay(program.sheet, {0, "08:00 12:00 12:30 16:30"});
    SetDay(program.sheet, {2, "09:00 08:00 08:30 17:00"});
    program.sheet.txtOvertime = "01 h, 00 m";

    std::vector<WeekSheet> seen;
    // Copies the sheet at the moment the box opens. A reference would show only the final state,
    // because the run goes on writing to the same sheet.
    ui.onAsk = [&](const Message&) { seen.push_back(program.sheet); };
    CalculateWeek(program);

    ASSERT_EQ(ui.Titles(), (std::vector<std::string>{"OOPS!", "Hmmm...", "OOPS!"}));
    ASSERT_EQ(seen.size(), 3u);

    // Wednesday's warning: Monday and Tuesday done, Wednesday in its general
    // form, the rest untouched.
    const WeekSheet& atDay = seen[0];
    EXPECT_EQ(atDay.txtHoursWorked[0], "08.00 hrs.");
    EXPECT_EQ(atDay.txtHoursWorked[1], "00.00 hrs.");
    EXPECT_EQ(atDay.txtHoursWorked[2], "31.5 hrs.");
    // The later days must not be cleared in advance, since the user sees the sheet behind the open
    // box.
    for (int d = 3; d < kDays; ++d) EXPECT_EQ(atDay.txtHoursWorked[d], "old " + std::to_string(d));
    EXPECT_EQ(atDay.txtTotalHoursWorked, "old total");
    EXPECT_EQ(atDay.txtPayEarned, "old pay");

    // The deduction and overtime warnings: every day done, pay and total not yet.
    for (const WeekSheet& atWeek : {seen[1], seen[2]}) {
        EXPECT_EQ(atWeek.txtHoursWorked[2], "31.50 hrs.");
        EXPECT_EQ(atWeek.txtHoursWorked[6], "00.00 hrs.");
        EXPECT_EQ(atWeek.txtTotalHoursWorked, "old total");
        EXPECT_EQ(atWeek.txtPayEarned, "old pay");
    }

    EXPECT_EQ(program.sheet.txtHoursWorked[2], "31.50 hrs.");
    EXPECT_EQ(program.sheet.txtTotalHoursWorked, "00.00 hrs.");
    // The fresh sheet has pay switched on. With a total of zero and one hour of overtime this is
    // -1 times 10 plus 1 times 15.
    EXPECT_EQ(program.sheet.txtPayEarned, "5.00");
}

// The focus goes back as soon as the marked field's day is done: after that
// day's warning, before the next day's.
TEST_F(Fixture, FocusReturnsAfterTheMarkedDay) {
    UseSettings(program, {.twelveHour = false});
    SetDay(program.sheet, {1, "09:00 08:00 08:30 17:00"});
    SetDay(program.sheet, {3, "09:00 08:00 08:30 17:00"});
    // The tag stands for the focus the user had before the run. It is on one of two days that both
    // warn, so the focus move can be placed between their boxes.
    program.sheet.txtLunchEnd[1].tag = FocusMarker(EntryKind::LunchEnd, 1);

    CalculateWeek(program);

    std::vector<std::string> order;
    for (const std::string& e : ui.events) {
        // Beeps are left out because only the order of boxes and focus moves matters here.
        if (e != "beep") order.push_back(e);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"ask OOPS!", "focus txtLunchEnd(1)", "ask OOPS!"}));
    // The marker is in place after the run as well, so a further calculation can find the field
    // again.
    EXPECT_EQ(program.sheet.txtLunchEnd[1].tag, "13 focused");
}

TEST_F(Fixture, FocusReturnsToAFieldOfABlankDay) {
    program.prefs.Get() = Preferences{};
    SetDay(program.sheet, {0, "08:00AM --:-- --:-- 04:00PM"});
    // Sunday has no times. A run that passed over blank days before looking for the marker would
    // never give the focus back.
    program.sheet.txtShiftEnd[6].tag = FocusMarker(EntryKind::ShiftEnd, 6);

    CalculateWeek(program);

    // The whole event list is compared: the focus moves once, and nothing beeps or asks.
    EXPECT_EQ(ui.events, (std::vector<std::string>{"focus txtShiftEnd(6)"}));
    EXPECT_EQ(ui.focus, (Control{ControlId::txtShiftEnd, 6}));
}

// Preferences saved without being applied leave the sheet in its old clock
// mode: the texts are read in the sheet's mode, the results shown in the
// preferences' display format.
TEST(CalculateWeek, ReadsTheClockTextsInTheSheetsModeNotThePreferences) {
    struct Case {
        const char* name;
        // The mode of the sheet is kept apart from prefs, because the two disagree in each case.
        bool sheetTwelveHour;
        Settings prefs;
        const char* entries;
        const char* day;
        const char* total;
    };
    // 08:30 to 12:00 is 3.5 hours and 12:30 to 17:15 is 4.75, so a day has 8.25 and five days
    // 41.25. Reading 05:15PM as a 24-hour text would make the afternoon 16.75 hours, so a run in
    // the wrong mode cannot reach these results by chance.
    const Case cases[] = {
        {"12-hour sheet, 24-hour preferences",
         true,
         {.twelveHour = false},
         "08:30AM 12:00PM 12:30PM 05:15PM",
         "08.25 hrs.",
         "41.25 hrs."},
        {"12-hour sheet, 24-hour preferences in hours and minutes",
         true,
         {.twelveHour = false, .decimal = false},
         "08:30AM 12:00PM 12:30PM 05:15PM",
         "08 h, 15 m",
         "41 h, 15 m"},
        {"24-hour sheet, 12-hour preferences",
         false,
         {.twelveHour = true},
         "08:30 12:00 12:30 17:15",
         "08.25 hrs.",
         "41.25 hrs."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeUi ui;
        Program program(ui);
        BlankWeek(program.sheet);
        for (int d = 0; d < 5; ++d) SetDay(program.sheet, {d, c.entries});
        for (int d = 0; d < kDays; ++d) {
            // A fresh sheet is in 12-hour mode already, so only the 24-hour case has to switch its
            // selectors off.
            if (!c.sheetTwelveHour) DisableAmPmSelectors(program.sheet, d);
        }
        // Assigned directly, because UseSettings would also change the selectors and remove the
        // disagreement under test.
        program.prefs.Get() = MakePreferences(c.prefs);

        CalculateWeek(program);

        for (int d = 0; d < 5; ++d) EXPECT_EQ(program.sheet.txtHoursWorked[d], c.day) << lblDay[d];
        EXPECT_EQ(program.sheet.txtTotalHoursWorked, c.total);
        EXPECT_TRUE(ui.messages.empty());
    }
}

TEST(CalculateWeek, LoadsThePreferencesOnFirstUseAndKeepsThem) {
    FakeUi ui;
    test::Handlers handlers;
    Program program(ui, handlers);
    BlankWeek(program.sheet);
    // The loader can be set after the program is built, since it is not called until the first run
    // asks for the preferences.
    handlers.loader = [](Program&) { return MakePreferences({.decimal = false}); };
    CalculateWeek(program);
    // The second run must find the preferences still held, and a load count of 1 proves that it
    // does.
    CalculateWeek(program);
    EXPECT_EQ(handlers.loads, 1);
    EXPECT_TRUE(program.prefs.IsHeld());
    // The hours and minutes format comes only from the loader. The default preferences would show
    // "00.00 hrs.".
    EXPECT_EQ(program.sheet.txtTotalHoursWorked, "00 h, 00 m");
}

TEST(OvertimeHours, HoursPlusMinutes) {
    WeekSheet sheet;
    // The expected values are added in double and narrowed to float once, and the comparison is
    // exact. Narrowing the minutes before the addition could change the last bit.
    const std::vector<std::pair<std::string, float>> cases = {
        {"00 h, 00 m", 0.0f},
        {"05 h, 30 m", 5.5f},
        {"40 h, 01 m", static_cast<float>(40 + 1 / 60.0)},
        {"99 h, 59 m", static_cast<float>(99 + 59 / 60.0)},
    };
    for (const auto& [text, hours] : cases) {
        sheet.txtOvertime = text;
        EXPECT_EQ(OvertimeHours(sheet), hours) << text;
    }
}

}  // namespace
}  // namespace hrk
