"""The printed notes, every character of them: writes hrk.ses with notes of
one kind, or checks the PDF printed from it with pdftotext.

    notes_on_paper.py write KIND FIXTURE_SES   -> ./hrk.ses
    notes_on_paper.py check KIND PDF

KIND: lines (59 short lines, 1000 characters with their line breaks), word
(one run of 994 characters without a space), tabs (three lines whose second
items follow a tab after texts of different widths).
"""
import re
import subprocess
import sys


def notes(kind):
    if kind == 'lines':
        lines = ['Task %02d done' % (i + 1) for i in range(59)]
        # Pad the lines in turn until the notes hold exactly 1000 characters.
        i = 0
        while len('\r\n'.join(lines)) < 1000:
            lines[i % 59] += '.'
            i += 1
        assert len('\r\n'.join(lines)) == 1000
        return lines
    if kind == 'word':
        # No stretch repeats, so a dropped or doubled piece shows.
        word = ''.join('%04d' % i for i in range(250))[:994]
        return [word]
    if kind == 'tabs':
        return ['a\tfirst', 'bb\tsecond', 'much longer text\tthird']
    raise SystemExit('unknown kind ' + kind)


def write(kind, fixture):
    data = open(fixture, 'rb').read().decode()
    records = data.split('\r\n')
    # Record 48 and 49 hold the notes' two lines; they become one record.
    records[47] = '"' + '\r\n'.join(notes(kind)) + '"'
    records = records[:48] + records[49:]
    open('hrk.ses', 'wb').write('\r\n'.join(records).encode())


def text(pdf, *options):
    return subprocess.run(['pdftotext', *options, pdf, '-'], check=True, capture_output=True,
                          text=True).stdout


def pages(pdf):
    info = subprocess.run(['pdfinfo', pdf], check=True, capture_output=True, text=True).stdout
    return int(re.search(r'^Pages:\s*(\d+)$', info, re.M).group(1))


def check(kind, pdf):
    wanted = notes(kind)
    count = pages(pdf)
    first = text(pdf, '-f', '1', '-l', '1')
    for table_text in ('Shift Start', 'Sunday', 'Time Worked This Week:'):
        assert table_text in first, table_text + ' is not on page one'
    # Every character, in order: the printed text without the line breaks
    # the page put in holds the notes without theirs.
    printed = re.sub(r'\s+', '', text(pdf))
    for line in wanted:
        flat = re.sub(r'\s+', '', line)
        assert flat in printed, 'not printed whole: ' + line[:40]
    if kind == 'lines':
        assert count >= 2, 'the 59 lines fit one page at a readable size? %d page(s)' % count
        assert 'continued' in text(pdf, '-f', '2', '-l', '2'), 'page two does not say the notes go on'
        whole = text(pdf)
        for line in wanted:
            assert line in whole, 'a short line was broken: ' + line
    if kind == 'word':
        assert count == 1, 'a 994-character word takes %d pages' % count
    if kind == 'tabs':
        boxes = text(pdf, '-bbox')
        x = {w: float(v) for v, w in re.findall(r'<word xMin="([\d.]+)"[^>]*>(\w+)</word>', boxes)}
        # Stops every half inch (36 points) from the notes' left edge.
        assert abs(x['first'] - x['second']) < 0.5, 'one tab stop, two places: %s' % x
        assert x['first'] - x['a'] > 20, 'the tab did not move the text: %s' % x
        stops = (x['third'] - x['first']) / 36
        assert stops >= 1 and abs(stops - round(stops)) < 0.02, 'the third line is off the stops: %s' % x
    return count


if __name__ == '__main__':
    action, kind, path = sys.argv[1:4]
    if action == 'write':
        write(kind, path)
    else:
        check(kind, path)
