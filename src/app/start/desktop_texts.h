#pragma once
// What the desktop's menu and the software centres say of the program
// (packaging/app.desktop.in, packaging/app.metainfo.xml.in), in English as
// those files have it. The program never shows these texts; they are marked
// here so that the catalogues carry their translations beside the program's
// own, and cmake/DesktopTranslations.cmake writes them into the two files
// for every language of the list. A text changed there must change here too,
// or its translations are left out (with a warning at configure time).

#include <string_view>

#include "core/translatable.h"

namespace hrk::app {

inline constexpr std::string_view kDesktopTexts[] = {
    // The menu entry: Name, GenericName, Comment, and the words a search of
    // the menu finds it by, each followed by a semicolon.
    QT_TRANSLATE_NOOP("Desktop", "Chronoweekhourreckoner"),
    QT_TRANSLATE_NOOP("Desktop", "Weekly Time Sheet"),
    QT_TRANSLATE_NOOP("Desktop", "Work out the time worked in a week and the pay it earns"),
    QT_TRANSLATE_NOOP("Desktop", "timesheet;hours;work;week;pay;overtime;clock;"),
    // The metainfo: the summary, the description's paragraph and items, the
    // screenshot's caption.
    QT_TRANSLATE_NOOP("Desktop", "Add up the hours worked in a week and the pay they earn"),
    QT_TRANSLATE_NOOP("Desktop",
                      "Chronoweekhourreckoner is a small time sheet for one person. Type the clock times of each "
                      "day of a week (shift start, lunch start, lunch end and shift end, in 12-hour or 24-hour "
                      "form) and it works out the time worked per day and per week, takes off the lunch breaks and "
                      "gives the approximate pay, overtime included."),
    QT_TRANSLATE_NOOP("Desktop", "Warns about entries that cannot be right, such as a lunch outside the shift"),
    QT_TRANSLATE_NOOP("Desktop", "Remembers the week between runs and saves as you type"),
    QT_TRANSLATE_NOOP("Desktop", "Keeps a readable log of finished weeks, which can be saved as CSV or as a workbook"),
    QT_TRANSLATE_NOOP("Desktop",
                      "Shows the weeks behind you in a History window: a bar chart of the hours per week against a "
                      "weekly target, the running balance, and the hours of the last 4, 13 and 52 weeks"),
    QT_TRANSLATE_NOOP("Desktop",
                      "Copies the week to the clipboard for a spreadsheet or a mail, and prints it on one page"),
    QT_TRANSLATE_NOOP("Desktop", "A week of clock times with the hours worked and the pay"),
};

}  // namespace hrk::app
