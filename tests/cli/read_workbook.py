"""The workbook --export-xlsx wrote, read back as a spreadsheet program would:
    read_workbook.py FILE.xlsx
FILE is the export of hrklog.txt beside this script (three weeks: 12-hour
decimal in the last week there is, 12/27/9999 to 01/02/0000; more than 100
hours in hours and minutes; 24-hour across midnight). Needs openpyxl (python3-openpyxl)."""
import datetime
import sys

import openpyxl

book = openpyxl.load_workbook(sys.argv[1])
assert book.sheetnames == ['Time Log'], book.sheetnames
sheet = book['Time Log']
heads = [c.value for c in sheet[1]]
assert heads == ['Week Start', 'Week End', 'Day', 'Date', 'Shift Start', 'Lunch Start', 'Lunch End', 'Shift End',
                 'Hours Worked', 'Time Worked (h:mm)', 'Week Sum (hours)', 'Week Sum (h:mm)', 'Logged Total (hours)',
                 'Logged Total (h:mm)'], heads
assert sheet.freeze_panes == 'A2', sheet.freeze_panes
# Two lines for a heading longer in the user's language than the column.
assert sheet.row_dimensions[1].height == 30 and all(c.alignment.wrap_text for c in sheet[1]), sheet.row_dimensions[1].height
# A heading, 3 x (7 days + the week), an empty row and the note.
assert sheet.max_row == 1 + 3 * 8 + 2, sheet.max_row


def row(n):
    return [c.value for c in sheet[n]]


def formats(n):
    return [c.number_format for c in sheet[n]]


T = datetime.time
D = datetime.datetime
H = datetime.timedelta

# Days: dates as dates, clock times as times, the time worked as a number
# and as a duration.
second_monday = row(10)
assert second_monday == [D(2026, 12, 14), D(2026, 12, 20), 'Monday', D(2026, 12, 14), T(6, 0), T(12, 0), T(12, 30),
                         T(22, 0), 15.5, H(hours=15, minutes=30), None, None, None, None], second_monday
assert formats(10)[:10] == ['yyyy-mm-dd'] * 2 + ['General', 'yyyy-mm-dd'] + ['hh:mm'] * 4 + ['0.00', '[h]:mm']
# Across midnight, 24-hour.
assert row(18)[3:10] == [D(2026, 12, 21), T(22, 0), T(2, 0), T(2, 30), T(6, 30), 8, H(hours=8)], row(18)
# A blank day has no clock times, and a day past 12/31/9999 no date; the
# week's end, 01/02/0000, is no date either.
assert row(7)[:10] == [D(9999, 12, 27), None, 'Saturday', None, None, None, None, None, 0, H(0)], row(7)
assert row(6)[3] == D(9999, 12, 31), row(6)

# Weeks: the sums as formulas over their own seven days, in columns of their
# own, beside the logged total; set apart in bold on a tint. The days' columns
# stay empty there, so a sum of a whole column counts every hour once.
for week_row, first, logged in ((9, 2, 42.5), (17, 10, 108.5), (25, 18, 40.5)):
    values = row(week_row)
    assert values[2] == 'Week', values
    assert values[8] is None and values[9] is None, values
    assert values[10] == '=SUM(I%d:I%d)' % (first, first + 6), values[10]
    assert values[11] == '=SUM(J%d:J%d)' % (first, first + 6), values[11]
    assert values[12] == logged and values[13] == H(hours=logged), values
    assert formats(week_row)[8:14] == ['0.00', '[h]:mm'] * 3
    for cell in sheet[week_row]:
        assert cell.font.b and cell.fill.fgColor.rgb.endswith('DDEBF7'), (week_row, cell.coordinate)
    assert not sheet.cell(first, 1).font.b
# The values the formulas stand for, for a reader that does not calculate.
cached = openpyxl.load_workbook(sys.argv[1], data_only=True)['Time Log']
assert cached['K17'].value == 108.5 and cached['L17'].value == H(hours=108.5), (cached['K17'].value, cached['L17'].value)
# A whole column adds up to the log's hours once: the days' and the weeks' sums alike.
days = sum(c.value or 0 for c in sheet['I'][1:] if isinstance(c.value, (int, float)))
assert days == 42.5 + 108.5 + 40.5, days
assert sum(cached.cell(r, 11).value or 0 for r in (9, 17, 25)) == days
# The note says why a week's sum and its logged total can differ.
note = sheet.cell(sheet.max_row, 1).value
assert 'rounds each day' in note and 'lunch deduction' in note, note

# Every column is at least as wide as its heading and a date.
for n, head in enumerate(heads):
    letter = openpyxl.utils.get_column_letter(n + 1)
    assert sheet.column_dimensions[letter].width >= max(len(head), 10), (letter, sheet.column_dimensions[letter].width)
print('ok')
