#!/usr/bin/env python3
"""The program as a screen reader meets it, over the real accessibility bus.

Usage: atspi_test.py PROGRAM CASE, where CASE is one of the functions below
named in CASES. Each run has its own X display, session bus and
accessibility bus (see bus_session.py).
"""

import subprocess
import sys

import bus_session
from bus_session import Failure, Session, find, has_state, labels_of, text_of, walk

DAYS = ["Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"]
KINDS = ["Shift Start", "Lunch Start", "Lunch End", "Shift End"]


def check(condition, message):
    if not condition:
        raise Failure(message)


def focusable_controls(window):
    return [a for a in walk(window) if has_state(a, "FOCUSABLE")]


def check_names_unique(window, what):
    """Every control that can take the focus has a name of its own."""
    seen = {}
    for control in focusable_controls(window):
        name = control.get_name()
        check(name, f"{what}: a {control.get_role_name()} without a name")
        check(name not in seen, f"{what}: two controls named \"{name}\"")
        seen[name] = control
    return seen


def main_window(session):
    Role = bus_session.Atspi.Role
    controls = check_names_unique(session.main, "main window")
    expected = {}
    for day in DAYS:
        for k, kind in enumerate(KINDS):
            expected[f"{day} {kind}"] = Role.TEXT
            expected[f"{day} {kind} AM or PM"] = Role.COMBO_BOX
        expected[f"{day} Time Worked"] = Role.TEXT
    for name in ("Weekly Notes", "Overtime", "Week Starting", "Week Ending", "Week Starting Day",
                 "Week Ending Day", "Time Worked This Week", "Pay Earned This Week"):
        expected[name] = Role.TEXT
    for name in ("CALCULATE!", "CLEAR ALL", "SAVE AND EXIT"):
        expected[name] = Role.PUSH_BUTTON
    check(set(controls) == set(expected),
          f"main window controls differ: missing {sorted(set(expected) - set(controls))}, "
          f"unexpected {sorted(set(controls) - set(expected))}")
    for name, role in expected.items():
        check(controls[name].get_role() == role,
              f"\"{name}\" is a {controls[name].get_role_name()}, not a {role.value_nick}")

    selectors = [c for c in controls.values() if c.get_role() == Role.COMBO_BOX]
    check(len(selectors) == 28 and len({s.get_name() for s in selectors}) == 28, "28 distinct selector names")
    for day in DAYS:
        for k, kind in enumerate(KINDS):
            value = text_of(controls[f"{day} {kind} AM or PM"])
            # A new week: AM for Shift Start, PM for the rest.
            check(value == ("AM" if k == 0 else "PM"), f"{day} {kind} AM or PM reads {value!r}")
            description = controls[f"{day} {kind}"].get_description()
            check(description == "Four digits, for example 0830; minus clears the field",
                  f"{day} {kind} is described as {description!r}")
    for name in ("Week Starting", "Week Ending"):
        check("Eight digits" in controls[name].get_description(), f"{name} says how to type a date")
    check("Four digits" in controls["Overtime"].get_description(), "the overtime field says how to type into it")
    check(labels_of(controls["Weekly Notes"]) == ["Weekly Notes / Reminders:"], "the notes have their caption as label")


def preferences(session):
    Role = bus_session.Atspi.Role
    session.keys("alt+s", "p")
    window = session.wait_window("Preferences")
    controls = check_names_unique(window, "Preferences")
    outer = find(window, "AM/PM Defaults")
    inner = [c.get_name() for c in (outer.get_child_at_index(i) for i in range(outer.get_child_count()))
             if c and c.get_role() == outer.get_role()]
    check(inner == KINDS, f"the AM/PM frames read {inner}")
    for kind in KINDS:
        for half in ("AM", "PM"):
            check(controls[f"{kind} {half}"].get_role() == Role.RADIO_BUTTON, f"{kind} {half} is an option")
    # An option sits in its frame, which does not label it as well: a screen
    # reader would say the frame's caption once for each.
    for name, frame in (("Shift Start AM", "Shift Start"), ("Military (24 hr.)", "Time Entry Method")):
        option = controls[name]
        check(option.get_parent().get_name() == frame, f"\"{name}\" is in the frame \"{frame}\"")
        check(labels_of(option) == [], f"\"{name}\" is labelled by {labels_of(option)}")
    check(has_state(controls["Standard (12 hr.)"], "CHECKED") != has_state(controls["Military (24 hr.)"], "CHECKED"),
          "one time entry option is checked")
    for name, caption in (("Hourly pay", "Hourly pay:"), ("Hourly overtime pay", "Hourly overtime pay:")):
        box = controls.get(name)
        check(box is not None and box.get_role() == Role.TEXT, f"a text box named \"{name}\"")
        check(labels_of(box)[:1] == [caption], f"\"{name}\" is labelled by \"{caption}\": {labels_of(box)}")
    for name in ("Monday", "Sunday", "CANCEL", "OK", "Standard (12 hr.)", "Minutes to deduct per week"):
        check(name in controls, f"Preferences has \"{name}\"")
    session.keys("Escape")
    session.wait_gone("Preferences")


def about_box(session):
    session.keys("alt+h", "a")
    box = session.wait_window("About Chronoweekhourreckoner V2.0")
    texts = [a.get_name() for a in walk(box)]
    check("maintainers@chronoweekhourreckoner.invalid" in texts, f"the address reads whole: {texts}")
    check(all(name for name in texts), f"every part of the About box has a name: {texts}")
    # A screen reader reads out a box's texts of several words only: the
    # address, one word, is read with the line before it.
    check("Questions?  Comments?  Here is my email address: maintainers@chronoweekhourreckoner.invalid" in texts,
          f"the contact line reads with the address: {texts}")
    check("CHRONOWEEKHOURRECKONER" in texts, f"the program's name reads whole: {texts}")
    check("(c) 2026 The Chronoweekhourreckoner maintainers" in texts, f"the copyright line reads whole: {texts}")
    hidden = [t for a in walk(box) for t in (a.get_name(), text_of(a) or "") if "\u200b" in t]
    check(not hidden, f"no text of the box holds a zero-width space: {hidden}")
    session.keys("Escape")
    session.wait_gone("About Chronoweekhourreckoner V2.0")


def message_box_and_marker(session):
    """Wednesday's lunch switched off and applied while its Lunch End has the
    focus: the marker stays there, a click on a result box leaves the focus on
    the box, and the session file names Lunch End."""
    lunch_end = find(session.main, "Wednesday Lunch End")
    session.click(lunch_end)
    session.wait_for(lambda: has_state(lunch_end, "FOCUSED"), "Wednesday Lunch End to have the focus")

    session.keys("alt+s", "p")
    prefs = session.wait_window("Preferences")
    wednesday = find(prefs, "Wednesday")
    session.keys("alt+w")
    session.wait_for(lambda: not has_state(wednesday, "CHECKED"), "Wednesday to be unchecked")
    session.keys("alt+o")

    question = session.wait_window("Update Current Session?")
    texts = [a.get_name() for a in walk(question)]
    wanted = (" Would you like to apply your preferences to the\n current weekly session?\n\n If Yes is selected, "
              "ALL preferences will be applied\n right now, possibly resulting in the abrupt\n recalculation of "
              "your totals.")
    check(wanted in texts, f"the question's text reads: {texts}")
    check({"Yes", "No", "Cancel"} <= set(texts), f"the question's buttons read: {texts}")
    session.keys("y")
    session.wait_gone("Preferences")
    # The desktop gives the main window back its focus.
    session.activate("Chronoweekhourreckoner")
    session.wait_for(lambda: not has_state(lunch_end, "ENABLED"), "Wednesday Lunch End to be switched off")

    friday = find(session.main, "Friday Time Worked")
    shift_end = find(session.main, "Wednesday Shift End")
    session.click(friday)
    session.wait_for(lambda: has_state(friday, "FOCUSED") or has_state(shift_end, "FOCUSED"),
                     "the click on the result box to be handled")
    session.settle()
    check(has_state(friday, "FOCUSED") and not has_state(shift_end, "FOCUSED"),
          "the click on a result box leaves the focus on the box, not on Wednesday Shift End")

    session.keys("alt+x")
    status = session.wait_exit()
    check(status == 0, f"the program ended with status {status}")
    with open(session.file("hrk.ses"), newline="") as saved:
        lines = saved.read().split("\r\n")
    check(lines[44] == '"23"', f"the focus record is {lines[44]!r}")


def text_runs(session):
    """Every kind of one-line field reports text attributes in one run over
    its whole text: a screen reader builds the line it speaks from the runs,
    and one of no length would cut the value short."""
    Atspi = bus_session.Atspi

    def check_runs(field, name):
        count = Atspi.Text.get_character_count(field)
        text = text_of(field)
        for offset in sorted({0, max(count - 1, 0), count}):
            _, start, end = Atspi.Text.get_attribute_run(field, offset, False)
            check((start, end) == (0, count),
                  f"{name} ({text!r}): the attribute run at {offset} is {start} to {end}, not 0 to {count}")
        _, start, end = Atspi.Text.get_attribute_run(field, 0, True)
        check((start, end) == (0, count), f"{name}: with its defaults, the run is {start} to {end}")

    for name in ("Monday Shift Start", "Week Starting", "Overtime", "Monday Time Worked", "Time Worked This Week",
                 "Pay Earned This Week", "Week Starting Day"):
        check_runs(find(session.main, name), name)
    session.keys("alt+s", "p")
    window = session.wait_window("Preferences")
    fields = [a for a in walk(window) if a.get_role() == Atspi.Role.TEXT]
    check(len(fields) == 4, f"Preferences has its pay, overtime pay, minutes and log-size fields: {len(fields)}")
    check(sum(1 for f in fields if text_of(f)) >= 2, "the minutes and log-size fields hold their texts")
    for field in fields:
        check_runs(field, field.get_name())
    session.keys("Escape")
    session.wait_gone("Preferences")


class Notifications:
    """What the program tells a screen reader through its notifications."""

    def __init__(self, session):
        Atspi = bus_session.Atspi
        self.session = session
        self.heard = []

        def heard(event):
            try:
                if event.detail1 and event.source.get_role() == Atspi.Role.NOTIFICATION:
                    self.heard.append(event.source.get_name())
            except Exception:  # gone meanwhile
                pass

        self.listener = Atspi.EventListener.new(heard)
        self.listener.register("object:state-changed:showing")

    def after(self, keys, what):
        """What was told for the keys."""
        self.heard.clear()
        self.session.keys(*keys)
        self.session.settle(1.0)
        return list(self.heard)

    def expect(self, keys, wanted, what):
        told = self.after(keys, what)
        check(told == wanted, f"{what}: told {told}, not {wanted}")


def pay_told(session):
    """With pay calculated, CALCULATE! tells the pay after the week's total."""
    session.keys("alt+s", "p")
    prefs = session.wait_window("Preferences")
    session.click(find(prefs, "Calculate approximate weekly pay."))
    rate = find(prefs, "Hourly pay")
    session.wait_for(lambda: has_state(rate, "ENABLED"), "the hourly pay to be open for typing")
    session.click(rate)
    session.wait_for(lambda: has_state(rate, "FOCUSED"), "the hourly pay to have the focus")
    session.keys("End", *["BackSpace"] * 8, "1", "0")
    session.wait_for(lambda: text_of(rate) == "10", "the hourly pay to read 10")
    overtime = find(prefs, "Hourly overtime pay")
    session.click(overtime)
    session.wait_for(lambda: has_state(overtime, "FOCUSED"), "the hourly overtime pay to have the focus")
    session.keys("End", *["BackSpace"] * 8, "1", "5")
    session.wait_for(lambda: text_of(overtime) == "15", "the hourly overtime pay to read 15")
    session.keys("alt+o")
    session.wait_window("Update Current Session?")
    session.keys("y")
    session.wait_gone("Preferences")
    session.activate("Chronoweekhourreckoner")

    told = Notifications(session)
    start = find(session.main, "Monday Shift Start")
    session.click(start)
    session.wait_for(lambda: has_state(start, "FOCUSED"), "Monday Shift Start to have the focus")
    session.keys("Home", "0", "8", "3", "0", "1", "2", "0", "0", "1", "2", "3", "0", "0", "5", "0", "0")
    session.settle()
    results = told.after(["Return"], "CALCULATE!")
    total = text_of(find(session.main, "Time Worked This Week"))
    pay = text_of(find(session.main, "Pay Earned This Week"))
    check(any(c.isdigit() for c in pay), f"the pay is calculated: {pay!r}")
    wanted = f"Time Worked This Week {total} Pay Earned This Week {pay}" + ("" if pay.endswith(".") else ".")
    check(results == [wanted], f"CALCULATE! tells the total and the pay: {results}, not {[wanted]}")


def shown_windows(session):
    """The X windows on the screen."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", ""], env=session.env,
                           capture_output=True, text=True)
    return sorted(found.stdout.split())


def spoken_changes(session):
    """A change the user makes is told although the focus moves on at once,
    a calculation tells the results, a refused key tells that it was not
    taken; nothing is told where the focus stays and the reader sees the
    change itself. What tells it never reaches the screen."""
    told = Notifications(session)
    on_screen = shown_windows(session)
    start = find(session.main, "Monday Shift Start")
    session.click(start)
    session.wait_for(lambda: has_state(start, "FOCUSED"), "Monday Shift Start to have the focus")
    told.expect(["x"], ["Key not taken"], "a letter in a clock field")
    told.expect(["Home", "0", "8", "3", "0"], [], "a clock typed in full")

    selector = find(session.main, "Monday Shift Start AM or PM")
    session.keys("shift+Tab")
    session.wait_for(lambda: has_state(selector, "FOCUSED"), "the AM/PM list to have the focus")
    told.expect(["Down"], ["PM"], "Down on the AM/PM list")
    lunch = find(session.main, "Monday Lunch Start")
    check(has_state(lunch, "FOCUSED"), "the choice moved the focus on to Monday Lunch Start")
    session.keys("shift+Tab")
    session.wait_for(lambda: has_state(selector, "FOCUSED"), "the AM/PM list to have the focus again")
    told.expect(["Up"], ["AM"], "Up on the AM/PM list")

    told.expect(["1", "2", "0", "0", "1", "2", "3", "0", "0", "5", "0", "0"], [], "the rest of Monday typed")
    results = told.after(["Return"], "CALCULATE!")
    total = text_of(find(session.main, "Time Worked This Week"))
    check(results == [f"Time Worked This Week {total}"], f"CALCULATE! tells the week's total ({total!r}): {results}")
    check("hrs." in results[0], f"the week's total is told with its unit: {results}")

    session.keys("alt+s", "p")
    session.wait_window("Preferences")
    told.expect(["alt+m"], ["Military (24 hr.) selected"], "an option chosen by its access key")
    told.expect(["alt+w"], [], "a check box, which keeps the focus and is read by the reader itself")
    session.keys("Escape")
    session.wait_gone("Preferences")
    check(shown_windows(session) == on_screen, "the notifications put no window on the screen")
    session.settle(3.5)
    lingering = [w.get_name() for w in session.windows()
                 if w.get_role() == bus_session.Atspi.Role.NOTIFICATION and has_state(w, "SHOWING")]
    check(not lingering, f"told texts linger among the program's windows: {lingering}")


def selection_on_tab(session):
    """Tab into a clock field selects its text and Tab out of it clears the
    selection, as before, without telling of either: a screen reader hears
    of a selection change before the focus and would speak the text once
    more on the way in, "Text unselected" on the way out."""
    Atspi = bus_session.Atspi
    changes = []
    listener = Atspi.EventListener.new(lambda event: changes.append(event.source.get_name()))
    listener.register("object:text-selection-changed")
    start = find(session.main, "Monday Shift Start")
    lunch = find(session.main, "Monday Lunch Start")
    session.click(start)
    session.wait_for(lambda: has_state(start, "FOCUSED"), "Monday Shift Start to have the focus")
    session.settle()
    changes.clear()
    session.keys("Tab", "Tab")
    session.wait_for(lambda: has_state(lunch, "FOCUSED"), "Monday Lunch Start to have the focus")
    session.settle()
    count = Atspi.Text.get_character_count(lunch)
    selection = Atspi.Text.get_selection(lunch, 0)
    check((selection.start_offset, selection.end_offset) == (0, count),
          f"Tab selects the whole field: {selection.start_offset} to {selection.end_offset} of {count}")
    session.keys("Tab")
    session.wait_for(lambda: not has_state(lunch, "FOCUSED"), "Monday Lunch Start to lose the focus")
    session.settle()
    check(Atspi.Text.get_n_selections(lunch) == 0, "Tab out of the field clears its selection")
    check(changes == [], f"selection changes told on Tab: {changes}")
    listener.deregister("object:text-selection-changed")


def write_log(path, weeks):
    """hrklog.txt as the program lays it out: its header, then an entry per
    (start, end, total) in 24-hour form with blank days."""
    zone = 14
    rule = "=" * 57
    lines = ["Time Log generated by Chronoweekhourreckoner.", "", "", "*** MAXIMIZE WINDOW FOR EASY VIEWING ***",
             "*** DO NOT MANUALLY EDIT THIS FILE ***", "*** IF INFO UNREADABLE, TRY 10 PT. COURIER FONT ***", "", "",
             rule, ""]
    for start, end, total in weeks:
        def row(items, pad_last=False):
            text = "".join(item.ljust(zone) for item in items[:-1]) + items[-1]
            return text.ljust(zone * len(items)) if pad_last else text
        first, second = DAYS[:4], DAYS[4:]
        lines += [f"Time Worked log for the week of {start} to {end}:", ""]
        for days in (first, second):
            lines.append(row(days))
            lines.append(row(["=" * 9] * len(days)))
            lines += [row(["--:--   "] * len(days), True)] * 4
            lines.append(row(["=" * 9] * len(days)))
            lines.append(row(["00.00 hrs."] * len(days)))
            lines.append("")
        lines += [f"TOTAL TIME WORKED: {total}", "", "", rule, ""]
    with open(path, "wb") as f:
        f.write("".join(line + "\r\n" for line in lines).encode("ascii"))


def history(session):
    """The History window: the weeks a real table with its headers, the chart
    a list with a spoken item per bar."""
    Role = bus_session.Atspi.Role
    Atspi = bus_session.Atspi
    write_log(session.file("hrklog.txt"), [("12/07/2026", "12/13/2026", "41.50 hrs."),
                                           ("12/14/2026", "12/20/2026", "38.00 hrs.")])
    session.keys("ctrl+shift+h")
    window = session.wait_window("History")
    table = find(window, "Weeks", Role.TABLE)
    check(Atspi.Table.get_n_rows(table) == 3 and Atspi.Table.get_n_columns(table) == 6,
          f"the table has 3 rows of 6 columns: {Atspi.Table.get_n_rows(table)} of {Atspi.Table.get_n_columns(table)}")
    heads = [Atspi.Table.get_column_header(table, c).get_name() for c in range(6)]
    check(heads == ["Week Start", "Week End", "Hours", "Difference", "Balance", "Note"], f"column headers {heads}")
    cell = Atspi.Table.get_accessible_at(table, 2, 2)
    check(cell.get_name() == "41.50", f"the oldest week's hours read {cell.get_name()!r}")
    check(Atspi.Table.get_accessible_at(table, 0, 5).get_name() == "Not yet logged", "the sheet's week is marked")
    chart = find(window, "Hours per week", Role.LIST)
    description = chart.get_description()
    check(description == "Hours per week, 2 weeks, target 40 hours, 1 week over", f"the chart says {description!r}")
    bars = [chart.get_child_at_index(i) for i in range(chart.get_child_count())]
    check(len(bars) == 3, f"a bar per week: {len(bars)}")
    check(bars[0].get_role() == Role.LIST_ITEM, f"a bar is a list item: {bars[0].get_role_name()}")
    spoken = bars[0].get_name()
    check(spoken.startswith("Week of ") and spoken.endswith(": 41.50 hours, 1.50 over the target"),
          f"the oldest bar reads {spoken!r}")
    check(has_state(bars[2], "SELECTED"), "the sheet's week, selected in the table, is the selected bar")
    session.click(bars[1])
    session.wait_for(lambda: has_state(bars[1], "SELECTED"), "the bar clicked to be selected")
    session.wait_for(lambda: Atspi.Table.is_row_selected(table, 1), "its week's row to be selected")
    session.keys("Escape")
    session.wait_gone("History")


CASES = {f.__name__: f for f in (main_window, preferences, about_box, message_box_and_marker, text_runs,
                                 spoken_changes, selection_on_tab, pay_told, history)}


def run(program, case):
    with Session(program) as session:
        CASES[case](session)


if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[2] not in CASES:
        sys.exit(f"usage: {sys.argv[0]} PROGRAM {'|'.join(CASES)}")
    try:
        run(sys.argv[1], sys.argv[2])
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        sys.exit(1)
    print(f"passed: {sys.argv[2]}")
