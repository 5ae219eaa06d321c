"""What Copy Week put on the clipboard, read by Gnumeric as a paste reads it,
in the locale the test runs it in (LC_ALL, or LANG with LC_NUMERIC):
    read_pasted_week.py COPY.txt COPY.html MONDAY TUESDAY TOTAL
MONDAY and TUESDAY are the two days' hours, TOTAL the week's. Both forms must
give typed cells: the dates as dates (never read day first), the clock times
as times, the hours as numbers whose days add up to the week's total.
Needs ssconvert (gnumeric)."""
import gzip
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

NS = {'gnm': 'http://www.gnumeric.org/v10.dtd'}
FLOAT = '40'


def read(path, importer):
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, 'pasted.gnumeric')
        done = subprocess.run(['ssconvert', '--import-type=' + importer, path, out], capture_output=True, text=True)
        # Gnumeric's own word on a desktop whose money and numbers come from
        # two locales is no complaint about the paste.
        said = [line for line in done.stderr.splitlines()
                if line.strip() and 'Monetary thousands separator is the same as the decimal' not in line]
        assert done.returncode == 0 and not said, (path, done.stderr)
        with gzip.open(out) as f:
            root = ET.parse(f).getroot()
    cells = {}
    for cell in root.iter('{http://www.gnumeric.org/v10.dtd}Cell'):
        cells[(int(cell.get('Row')), int(cell.get('Col')))] = (cell.get('ValueType'), cell.get('ValueFormat') or '',
                                                                cell.text)
    return cells


def check(cells, form, monday, tuesday, total):
    def number(row, col, what):
        kind, _, value = cells.get((row, col), (None, '', None))
        assert kind == FLOAT, (form, what, cells.get((row, col)))
        return float(value)
    # The week of Monday 12/14/2026: day serials from 1899-12-30.
    for day in range(7):
        assert number(1 + day, 1, 'date') == 46370 + day, form
        assert 'y' in cells[(1 + day, 1)][1], (form, cells[(1 + day, 1)])
        for col in range(2, 6):
            assert 0 <= number(1 + day, col, 'clock') < 1, form
            assert 'h' in cells[(1 + day, col)][1], (form, cells[(1 + day, col)])
    # 00:30 AM is half past midnight, 00:15 PM a quarter past noon.
    assert abs(number(1, 2, 'clock') - 30 / 1440) < 1e-9, form
    assert abs(number(2, 3, 'clock') - 735 / 1440) < 1e-9, form
    days = [number(1 + day, 7, 'hours') for day in range(7)]
    assert days[0] == monday and days[1] == tuesday, (form, days)
    assert abs(sum(days) - total) < 1e-9 and number(8, 7, 'total') == total, (form, days)


text, html = sys.argv[1], sys.argv[2]
monday, tuesday, total = (float(x) for x in sys.argv[3:6])
check(read(html, 'Gnumeric_html:html'), 'HTML', monday, tuesday, total)
check(read(text, 'Gnumeric_stf:stf_csvtab'), 'text', monday, tuesday, total)
print('ok')
