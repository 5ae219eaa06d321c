#!/bin/sh
# The command line, run as a script would run it, each part in a scratch
# folder of its own, with no display at all unless a case gives one:
#   check_cli.sh PROGRAM FIXTURES print|csv|xlsx|locales|usage|display|messages
# FIXTURES holds hrk.ses (a typed week with pay and notes), hrk.cfg (its pay
# rates: 10.00, overtime 15.00), hrklog.txt (three weeks: 12-hour dated
# 12/27/9999 to 01/02/0000, more than 100 hours, 24-hour), hrklog.csv (its
# export) and the Python checks of the printed notes and the workbook.
set -eu
program=$1
fixtures=$2
part=$3

scratch=$(mktemp -d "${TMPDIR:-/tmp}/hrk-cli-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/run" "$scratch/home"
# The runtime folder is private, as Qt wants it.
chmod 700 "$scratch/home"
export HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/home" LC_ALL=C.UTF-8 TZ=UTC
cd "$scratch/run"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Runs the program where no display can be reached (the options that write
# a file need none); its exit code goes to $code, its output to ../stdout
# and ../stderr.
run() {
    code=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
        "$program" "$@" >"$scratch/stdout" 2>"$scratch/stderr" || code=$?
}

# The folder's listing with every file's checksum, to show that a run wrote
# nothing but what it was asked to.
snapshot() { (cd "$scratch/run" && find . -type f | sort | xargs -r sha256sum); }

expect_only_new() {
    after=$(snapshot | grep -v "  ./$1\$" || true)
    [ "$after" = "$before" ] || fail "the run changed more than $1: $(echo "$after" | diff - "$scratch/before" || true)"
}

# A planted link, dangling or not, a hard link to hrk.ses and a folder are
# refused by name, and nothing is written where they point:
#   refuses_planted_targets OPTION EXTENSION
refuses_planted_targets() {
    [ -e hrk.ses ] || cp "$fixtures/hrk.ses" .
    echo "my notes" >notes.txt
    ln -s notes.txt "linked.$2"
    ln -s planted.txt "dangling.$2"
    ln hrk.ses "hard.$2"
    mkdir sub
    for target in "linked.$2" "dangling.$2" "hard.$2" sub/; do
        run "$1" "$target"
        [ "$code" -ne 0 ] || fail "$1 wrote through $target"
        grep -qF "$target" "$scratch/stderr" || fail "the refusal does not name $target: $(cat "$scratch/stderr")"
    done
    [ "$(cat notes.txt)" = "my notes" ] || fail "$1: notes.txt was written through a link"
    [ ! -e planted.txt ] || fail "$1: a dangling link's target was created"
    cmp -s hrk.ses "$fixtures/hrk.ses" || fail "$1: hrk.ses was written through a hard link"
    [ -z "$(ls -A sub)" ] || fail "$1 wrote into the folder: $(ls -A sub)"
    rm -r notes.txt "linked.$2" "dangling.$2" "hard.$2" sub
}

case $part in
print)
    cp "$fixtures/hrk.ses" "$fixtures/hrk.cfg" .
    before=$(snapshot)
    snapshot >"$scratch/before"
    run --print-pdf week.pdf
    [ "$code" -eq 0 ] || fail "--print-pdf ended with $code: $(cat "$scratch/stderr")"
    [ -s week.pdf ] || fail "no PDF written"
    expect_only_new week.pdf
    pdfinfo week.pdf >"$scratch/info" || fail "pdfinfo does not read the PDF"
    grep -q '^Pages: *1$' "$scratch/info" || fail "not one page: $(grep Pages "$scratch/info")"
    grep -Eq '^Page size: *(595(\.[0-9]+)? x 841(\.[0-9]+)?|595 x 842|612 x 792) pts' "$scratch/info" ||
        fail "neither A4 nor Letter: $(grep 'Page size' "$scratch/info")"
    pdftotext week.pdf "$scratch/text"
    # pdftotext puts the cells of a table row in any order, so each text is
    # looked for on its own.
    for text in "Time Sheet" "Week of Monday 12/21/2026 to Sunday 12/27/2026" "Shift Start" "Lunch Start" \
        "Lunch End" "Shift End" "Time Worked" "Wednesday" "12/23/2026" "08:00 AM" "12:30 PM" "05:00 PM" \
        "09:00 AM" "01:00 PM" "08.50 hrs." "04.00 hrs." "Time Worked This Week:" "46.50 hrs." "Overtime:" \
        "05 h, 30 m" "Pay Earned This Week:" "492.50" "Weekly Notes / Reminders:" \
        'Site visit <b>Acme & Sons</b>, "north" gate.' "Bring badge and keys"; do
        grep -qF -- "$text" "$scratch/text" || fail "the PDF does not hold \"$text\""
    done

    # The paper is the locale's LC_PAPER: Letter in Canada, whose measures are
    # metric, A4 in Germany and where the locale is unknown. The set-up
    # generates both locales; without one the case is left out, or under
    # CI=true fails.
    for case in "en_CA.UTF-8 612 x 792" "de_DE.UTF-8 595(\.[0-9]+)? x 842" "xx_XX.UTF-8 595(\.[0-9]+)? x 842"; do
        set -- $case
        name=$1
        size=$(echo "$case" | cut -d' ' -f2-)
        if [ "$name" != xx_XX.UTF-8 ] && ! locale -a 2>/dev/null | grep -qix "$(echo "$name" | sed 's/UTF-8/utf8/')"; then
            [ "${CI:-}" != true ] || fail "the locale $name is not generated (the set-up generates it)"
            echo "note: the locale $name is not generated; its paper was not checked"
            continue
        fi
        rm -f paper.pdf
        code=0
        env -u LC_ALL -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANG=C.UTF-8 LC_PAPER="$name" \
            "$program" --print-pdf paper.pdf >"$scratch/stdout" 2>"$scratch/stderr" || code=$?
        [ "$code" -eq 0 ] || fail "--print-pdf under LC_PAPER=$name ended with $code: $(cat "$scratch/stderr")"
        pdfinfo paper.pdf | grep -Eq "^Page size: *$size pts" ||
            fail "under LC_PAPER=$name the page is not $size pts: $(pdfinfo paper.pdf | grep 'Page size')"
    done
    rm -f paper.pdf

    # The saved results are never printed: Monday changed to 07:00 without
    # CALCULATE! prints as calculated now (09.50, not the saved 08.50).
    sed '2s/"08:00"/"07:00"/' "$fixtures/hrk.ses" >hrk.ses
    before=$(snapshot)
    snapshot >"$scratch/before"
    run --print-pdf changed.pdf
    [ "$code" -eq 0 ] || fail "--print-pdf of a changed week ended with $code: $(cat "$scratch/stderr")"
    expect_only_new changed.pdf
    pdftotext changed.pdf "$scratch/text"
    for text in "07:00 AM" "09.50 hrs." "47.50 hrs." "502.50"; do
        grep -qF -- "$text" "$scratch/text" || fail "the changed week's PDF does not hold \"$text\""
    done
    ! grep -qF "46.50 hrs." "$scratch/text" || fail "the changed week's PDF holds the saved total"
    [ ! -s "$scratch/stderr" ] || fail "a warning for a plain week: $(cat "$scratch/stderr")"

    # A warning goes to stderr and the page is still written: Monday's lunch
    # ending at 06:00 PM makes a shift of 27 hours.
    sed '3s/"12:30"/"06:00"/' "$fixtures/hrk.ses" >hrk.ses
    run --print-pdf warned.pdf
    [ "$code" -eq 0 ] || fail "--print-pdf with a warning ended with $code: $(cat "$scratch/stderr")"
    grep -qF "warning: OOPS! Did you really work a 27 hour shift on Monday?" "$scratch/stderr" ||
        fail "no warning on stderr: $(cat "$scratch/stderr")"
    pdftotext warned.pdf - | grep -qF "27.00 hrs." || fail "the warned day's result is not printed"

    # A corrupt hrk.cfg refuses the calculation: nothing is printed and the file stays.
    cp "$fixtures/hrk.ses" .
    head -c 20 "$fixtures/hrk.cfg" >hrk.cfg
    cp hrk.cfg "$scratch/cut.cfg"
    run --print-pdf refused.pdf
    [ "$code" -ne 0 ] || fail "a week was printed with a corrupt hrk.cfg"
    grep -q 'hrk.cfg' "$scratch/stderr" || fail "the message does not name hrk.cfg: $(cat "$scratch/stderr")"
    [ ! -e refused.pdf ] || fail "a PDF was written with a corrupt hrk.cfg"
    cmp -s hrk.cfg "$scratch/cut.cfg" || fail "the corrupt hrk.cfg was changed"
    rm -f hrk.cfg changed.pdf warned.pdf

    # The notes come out whole: 59 lines going on to a second page, a word
    # longer than a line broken inside, tabs that keep their columns.
    for kind in lines word tabs; do
        python3 "$fixtures/notes_on_paper.py" write $kind "$fixtures/hrk.ses"
        run --print-pdf notes.pdf
        [ "$code" -eq 0 ] || fail "--print-pdf with $kind notes ended with $code: $(cat "$scratch/stderr")"
        python3 "$fixtures/notes_on_paper.py" check $kind notes.pdf || fail "the $kind notes are not printed whole"
        rm notes.pdf
    done

    # A corrupt hrk.ses is reported and kept; no PDF is written.
    head -c 300 "$fixtures/hrk.ses" >hrk.ses
    rm -f week.pdf
    before=$(snapshot)
    snapshot >"$scratch/before"
    run --print-pdf week.pdf
    [ "$code" -ne 0 ] || fail "a corrupt hrk.ses was printed"
    grep -q 'hrk.ses' "$scratch/stderr" || fail "the message does not name hrk.ses: $(cat "$scratch/stderr")"
    [ ! -e week.pdf ] || fail "a PDF was written from a corrupt hrk.ses"
    expect_only_new week.pdf

    cp "$fixtures/hrk.ses" .
    refuses_planted_targets --print-pdf pdf

    # Without hrk.ses there is no week to print.
    rm hrk.ses
    run --print-pdf week.pdf
    [ "$code" -ne 0 ] || fail "a PDF without hrk.ses"
    [ ! -e week.pdf ] || fail "a PDF was written without hrk.ses"
    [ -z "$(ls -A)" ] || fail "files were left: $(ls -A)"
    ;;
csv)
    cp "$fixtures/hrklog.txt" .
    before=$(snapshot)
    snapshot >"$scratch/before"
    run --export-csv log.csv
    [ "$code" -eq 0 ] || fail "--export-csv ended with $code: $(cat "$scratch/stderr")"
    cmp log.csv "$fixtures/hrklog.csv" || fail "the CSV differs from the fixture"
    expect_only_new log.csv
    # A spreadsheet reader's view: a heading and 21 days, ten columns each,
    # every value in the form a spreadsheet takes as a date, a time or a number.
    python3 - log.csv <<'PY' || fail "Python's csv module does not read the CSV as the table"
import csv, datetime, sys
with open(sys.argv[1], newline='', encoding='utf-8') as f:
    rows = list(csv.reader(f))
assert len(rows) == 22, len(rows)
assert all(len(row) == 10 for row in rows), [len(row) for row in rows]
assert rows[0] == ['Week Start', 'Week End', 'Day', 'Date', 'Shift Start', 'Lunch Start', 'Lunch End',
                   'Shift End', 'Hours Worked', 'Minutes Worked'], rows[0]
assert rows[8] == ['2026-12-14', '2026-12-20', 'Monday', '2026-12-14', '06:00', '12:00', '12:30', '22:00',
                   '15.50', '930'], rows[8]
assert rows[15][4:] == ['22:00', '02:00', '02:30', '06:30', '8.00', '480'], rows[15]
# The week of 12/27/9999: no day past 12/31/9999, no end date of the year 0.
assert [row[3] for row in rows[1:8]] == ['9999-12-27', '9999-12-28', '9999-12-29', '9999-12-30', '9999-12-31',
                                         '', ''], rows[1:8]
assert rows[1][1] == '', rows[1]
for row in rows[1:]:
    for date in (row[0], row[1], row[3]):
        if date:
            datetime.date.fromisoformat(date)
    for clock in row[4:8]:
        if clock:
            datetime.time.fromisoformat(clock)
    assert abs(float(row[8]) * 60 - int(row[9])) < 0.6, row
# A column a spreadsheet can add up: the second week's 108.5 hours.
assert sum(float(row[8]) for row in rows[8:15]) == 108.5
PY

    # A damaged log: the message names the line, and no file is written.
    head -c 2500 "$fixtures/hrklog.txt" >hrklog.txt
    run --export-csv broken.csv
    [ "$code" -ne 0 ] || fail "a damaged log was exported"
    grep -q 'hrklog.txt, line [0-9]' "$scratch/stderr" || fail "no line named: $(cat "$scratch/stderr")"
    [ ! -e broken.csv ] || fail "a half file was written"

    # The program's own files are never written over.
    cp "$fixtures/hrk.ses" .
    run --export-csv hrk.ses
    [ "$code" -ne 0 ] || fail "the CSV was written over hrk.ses"
    cmp -s hrk.ses "$fixtures/hrk.ses" || fail "hrk.ses was changed"
    # Nor through a link someone planted, or a hard link to hrk.ses.
    cp "$fixtures/hrklog.txt" .
    refuses_planted_targets --export-csv csv
    ;;
xlsx)
    cp "$fixtures/hrklog.txt" .
    before=$(snapshot)
    snapshot >"$scratch/before"
    run --export-xlsx log.xlsx
    [ "$code" -eq 0 ] || fail "--export-xlsx ended with $code: $(cat "$scratch/stderr")"
    expect_only_new log.xlsx
    # openpyxl comes with the system's Python (python3-openpyxl), whatever python3 is first on PATH.
    /usr/bin/python3 -c 'import openpyxl' || fail "openpyxl is missing: scripts/setup test installs python3-openpyxl"
    /usr/bin/python3 "$fixtures/read_workbook.py" log.xlsx || fail "the workbook does not read back as the log"

    # A damaged log: the line is named, no file is written and an old one is kept.
    cp log.xlsx "$scratch/old.xlsx"
    head -c 2500 "$fixtures/hrklog.txt" >hrklog.txt
    run --export-xlsx log.xlsx
    [ "$code" -ne 0 ] || fail "a damaged log was exported"
    grep -q 'hrklog.txt, line [0-9].*no workbook was written' "$scratch/stderr" || fail "no line named: $(cat "$scratch/stderr")"
    cmp -s log.xlsx "$scratch/old.xlsx" || fail "the old workbook was changed"
    run --export-xlsx broken.xlsx
    [ ! -e broken.xlsx ] || fail "a half workbook was written"

    # The program's own files are never written over.
    cp "$fixtures/hrklog.txt" "$fixtures/hrk.ses" .
    for own in hrk.ses hrklog.txt; do
        run --export-xlsx $own
        [ "$code" -ne 0 ] || fail "the workbook was written over $own"
        cmp -s $own "$fixtures/$own" || fail "$own was changed"
    done
    [ -z "$(ls -A | grep -v -e '^log.xlsx$' -e '^hrklog.txt$' -e '^hrk.ses$')" ] || fail "files were left: $(ls -A)"
    refuses_planted_targets --export-xlsx xlsx
    ;;
locales)
    # Every export under each locale of the program's users, one program run
    # per locale, all at once: the CSV is the fixture byte for byte, the
    # workbook's sheet and formats are the C run's, and where the language
    # is the same every part of the workbook and the page's text are too.
    # Hour 00 of the 12-hour entry stands for 12, so a log with it in place
    # of 12 exports to the same files.
    cp "$fixtures/hrk.ses" "$fixtures/hrk.cfg" .
    sed 's/12:\([0-5][0-9] [AP]M\)/00:\1/g' "$fixtures/hrklog.txt" >hrklog.txt
    ! cmp -s hrklog.txt "$fixtures/hrklog.txt" || fail "the log has no 12-hour time to write with hour 00"
    # name, language, environment; C with LANGUAGE is each language's reference.
    cases="c en LC_ALL=C.UTF-8
c-de de LC_ALL=C.UTF-8 LANGUAGE=de
c-fr fr LC_ALL=C.UTF-8 LANGUAGE=fr
c-es es LC_ALL=C.UTF-8 LANGUAGE=es
en_US en LC_ALL=en_US.UTF-8
en_GB en LC_ALL=en_GB.UTF-8
de_DE de LANG=de_DE.UTF-8
fr_FR fr LC_ALL=fr_FR.UTF-8
es_ES es LC_ALL=es_ES.UTF-8
tr_TR en LC_ALL=tr_TR.UTF-8
numeric en LANG=en_US.UTF-8 LC_NUMERIC=de_DE.UTF-8"
    for locale in en_US en_GB de_DE fr_FR es_ES tr_TR; do
        if ! locale -a 2>/dev/null | grep -qix "$locale.utf8"; then
            fail "the locale $locale.UTF-8 is not generated (scripts/setup test generates it)"
        fi
    done
    # The runs go to the background inside the pipe's own shell, which waits for them.
    echo "$cases" | {
    while read -r name language settings; do
        # shellcheck disable=SC2086
        env -u LC_ALL -u LANG -u LANGUAGE -u LC_MESSAGES -u LC_NUMERIC -u DISPLAY -u WAYLAND_DISPLAY \
            -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE LC_PAPER=C.UTF-8 $settings \
            "$program" --export-csv "$name.csv" --export-xlsx "$name.xlsx" --print-pdf "$name.pdf" \
            >"$scratch/$name.out" 2>&1 &
    done
    wait
    }
    echo "$cases" | while read -r name language settings; do
        [ -s "$name.csv" ] && [ -s "$name.xlsx" ] && [ -s "$name.pdf" ] ||
            fail "$settings: not every export was written: $(cat "$scratch/$name.out")"
        ! grep -q . "$scratch/$name.out" || fail "$settings: the program said: $(cat "$scratch/$name.out")"
        cmp "$name.csv" "$fixtures/hrklog.csv" || fail "$settings: the CSV differs from the fixture"
        # The words of the page, whatever the paper (LC_ALL sets LC_PAPER too) does to its lines.
        pdftotext "$name.pdf" - | tr -s ' \n' '\n\n' | sort >"$name.txt"
    done
    /usr/bin/python3 - "$cases" <<'PY' || fail "the workbooks differ between the locales"
import sys, zipfile
def parts(name):
    with zipfile.ZipFile(name + '.xlsx') as z:
        # The creation time is the run's own.
        return {n: z.read(n) for n in z.namelist() if n != 'docProps/core.xml'}
runs = [line.split()[:2] for line in sys.argv[1].splitlines()]
c = parts('c')
for name, language in runs:
    book = parts(name)
    reference = parts('c' if language == 'en' else 'c-' + language)
    for part in ('xl/worksheets/sheet1.xml', 'xl/styles.xml'):
        assert book[part] == c[part], (name, part)
    assert book == reference, (name, [n for n in book if book[n] != reference.get(n)])
    assert b'0,' not in book['xl/worksheets/sheet1.xml'] and b'="12,' not in book['xl/worksheets/sheet1.xml'], name
PY
    echo "$cases" | while read -r name language settings; do
        reference=c
        [ "$language" = en ] || reference=c-$language
        cmp -s "$name.txt" "$reference.txt" || fail "$settings: the page's text differs: $(diff "$reference.txt" "$name.txt" | head)"
    done
    grep -qF "Stundenzettel" de_DE.txt || fail "the page under de_DE is not in German"

    # The German workbook and CSV read by the readers a user has: openpyxl,
    # and Gnumeric in the German locale. Their hours add up to the log's.
    /usr/bin/python3 -c 'import openpyxl' || fail "openpyxl is missing: scripts/setup test installs python3-openpyxl"
    command -v ssconvert >/dev/null || fail "ssconvert is missing: scripts/setup test installs gnumeric"
    LC_ALL=de_DE.UTF-8 ssconvert -T Gnumeric_stf:stf_assistant -O 'format=raw separator=;' de_DE.xlsx gnumeric-xlsx.csv >"$scratch/ssconvert" 2>&1 ||
        fail "Gnumeric does not read the German workbook: $(cat "$scratch/ssconvert")"
    LC_ALL=de_DE.UTF-8 ssconvert -T Gnumeric_stf:stf_assistant -O 'format=raw separator=;' de_DE.csv gnumeric-csv.csv >>"$scratch/ssconvert" 2>&1 ||
        fail "Gnumeric does not read the German CSV: $(cat "$scratch/ssconvert")"
    ! grep -q . "$scratch/ssconvert" || fail "Gnumeric warned: $(cat "$scratch/ssconvert")"
    /usr/bin/python3 - <<'PY' || fail "the German workbook or CSV does not add up to the log"
import csv, datetime, openpyxl
# The log's days: 191.5 hours, 11490 minutes; its weeks 42.5, 108.5 and 40.5.
book = openpyxl.load_workbook('de_DE.xlsx')
sheet = book.worksheets[0]
hours = [r[8].value for r in sheet.iter_rows(min_row=2) if r[8].value is not None]
assert all(isinstance(h, (int, float)) for h in hours), hours
assert sum(hours) == 191.5, sum(hours)
assert isinstance(sheet['A2'].value, datetime.datetime) and isinstance(sheet['E2'].value, datetime.time)
assert [sheet.cell(r, 13).value for r in (9, 17, 25)] == [42.5, 108.5, 40.5]
with open('de_DE.csv', newline='', encoding='utf-8') as f:
    rows = list(csv.reader(f))
assert all(len(row) == 10 for row in rows), [len(row) for row in rows]
assert sum(float(row[8]) for row in rows[1:]) == 191.5 and sum(int(row[9]) for row in rows[1:]) == 11490
# Gnumeric's values, written raw: the days' hours are numbers (a comma in the
# file would have made text, or cut 8,5 to 8), and so are the week's sums.
def cells(name):
    with open(name, newline='', encoding='utf-8') as f:
        return list(csv.reader(f, delimiter=';'))
def number(text):
    return float(text.replace(',', '.'))
sheet = cells('gnumeric-xlsx.csv')
assert sum(number(r[8]) for r in sheet[1:] if r[8]) == 191.5, sheet
assert sum(number(r[10]) for r in sheet[1:] if len(r) > 10 and r[10]) == 191.5, sheet
assert number(sheet[1][0]) == 2958461 and 0 < number(sheet[1][4]) < 1, sheet[1]
table = cells('gnumeric-csv.csv')
assert sum(int(r[9]) for r in table[1:]) == 11490, table
PY
    ;;
usage)
    # Qt takes its own arguments (-platform, -style here); what is left over is refused.
    for args in "--bogus" "--print-pdf" "--export-csv" "--export-csv=" "--export-xlsx" "week.pdf" \
        "-platform offscreen week.pdf" "--style=fusion week.pdf"; do
        # shellcheck disable=SC2086
        run $args
        [ "$code" -eq 2 ] || fail "'$args' ended with $code, not 2"
        grep -q '^Usage: chronoweekhourreckoner \[options\]$' "$scratch/stderr" || fail "'$args' gives no usage on stderr"
        [ ! -s "$scratch/stdout" ] || fail "'$args' wrote to stdout: $(cat "$scratch/stdout")"
    done
    run --bogus
    grep -q "^chronoweekhourreckoner: Unknown option 'bogus'" "$scratch/stderr" ||
        fail "--bogus is not named: $(cat "$scratch/stderr")"
    run week.pdf
    grep -q '^chronoweekhourreckoner: unknown argument week.pdf$' "$scratch/stderr" ||
        fail "week.pdf is not named: $(cat "$scratch/stderr")"
    # Refused at once, before the start's own work is done: each of these
    # ends cleanly, however early (under the sanitizers, a race would show).
    for _ in 1 2 3 4 5 6 7 8; do
        run week.pdf
        [ "$code" -eq 2 ] || fail "a refusal ended with $code, not 2: $(cat "$scratch/stderr")"
    done
    for args in --help -h; do
        run $args
        [ "$code" -eq 0 ] || fail "$args ended with $code"
        grep -q '^Usage: chronoweekhourreckoner \[options\]$' "$scratch/stdout" || fail "$args gives no usage"
        for option in '-h, --help' '-v, --version' '--print-pdf <FILE>' '--export-csv <FILE>' '--export-xlsx <FILE>'; do
            grep -qF -- "$option" "$scratch/stdout" || fail "$args does not name $option"
        done
    done
    for args in --version -v "--style=fusion --version" "-style fusion --version"; do
        # shellcheck disable=SC2086
        run $args
        [ "$code" -eq 0 ] || fail "'$args' ended with $code: $(cat "$scratch/stderr")"
        [ "$(cat "$scratch/stdout")" = "chronoweekhourreckoner 2.0" ] ||
            fail "'$args' printed '$(cat "$scratch/stdout")'"
    done
    # The style reaches Qt, which names one it does not have.
    for args in "--style=nosuchstyle" "-style nosuchstyle"; do
        # shellcheck disable=SC2086
        run $args --version
        [ "$code" -eq 0 ] || fail "'$args --version' ended with $code"
        grep -q "nosuchstyle" "$scratch/stderr" || fail "'$args' did not reach Qt: $(cat "$scratch/stderr")"
    done
    [ -z "$(ls -A)" ] || fail "files were left: $(ls -A)"
    ;;
display)
    # No display to open the window on: one sentence that names it, exit 1,
    # no abort.
    run
    [ "$code" -eq 1 ] || fail "without a display the program ended with $code, not 1: $(cat "$scratch/stderr")"
    [ "$(cat "$scratch/stderr")" = "chronoweekhourreckoner: cannot open the window: no X display (DISPLAY is not set)" ] ||
        fail "without a display: '$(cat "$scratch/stderr")'"
    # An X display nobody serves.
    n=900
    while [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
    code=0
    env -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE DISPLAY=":$n" "$program" >"$scratch/stdout" 2>"$scratch/stderr" || code=$?
    [ "$code" -eq 1 ] || fail "with a dead display the program ended with $code, not 1"
    [ "$(cat "$scratch/stderr")" = "chronoweekhourreckoner: cannot open the window: the X display :$n cannot be reached" ] ||
        fail "with a dead display: '$(cat "$scratch/stderr")'"
    # Said in the user's language, as the window would have spoken.
    nbsp=$(printf '\302\240')
    for said in "de_DE.UTF-8|das Fenster kann nicht geöffnet werden: das X-Display :$n ist nicht erreichbar" \
        "fr_FR.UTF-8|impossible d'ouvrir la fenêtre${nbsp}: l'écran X :$n est injoignable" \
        "es_ES.UTF-8|no se puede abrir la ventana: no se puede acceder a la pantalla X :$n"; do
        name=${said%%|*}
        if ! locale -a 2>/dev/null | grep -qix "$(echo "$name" | sed 's/UTF-8/utf8/')"; then
            [ "${CI:-}" != true ] || fail "the locale $name is not generated (the set-up generates it)"
            echo "note: the locale $name is not generated; the message in it was not checked"
            continue
        fi
        code=0
        env -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE -u LANGUAGE LC_ALL="$name" DISPLAY=":$n" \
            "$program" >"$scratch/stdout" 2>"$scratch/stderr" || code=$?
        [ "$code" -eq 1 ] || fail "with a dead display under $name the program ended with $code, not 1"
        [ "$(cat "$scratch/stderr")" = "chronoweekhourreckoner: ${said#*|}" ] ||
            fail "with a dead display under $name: '$(cat "$scratch/stderr")'"
    done
    # Wayland asked for, through the variable or the argument, and none there.
    for how in variable argument; do
        code=0
        if [ "$how" = variable ]; then
            env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET QT_QPA_PLATFORM=wayland \
                "$program" >"$scratch/stdout" 2>"$scratch/stderr" || code=$?
        else
            env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM \
                "$program" -platform wayland >"$scratch/stdout" 2>"$scratch/stderr" || code=$?
        fi
        [ "$code" -eq 1 ] || fail "Wayland by $how without a compositor ended with $code, not 1"
        grep -qx "chronoweekhourreckoner: cannot open the window: no Wayland display (WAYLAND_DISPLAY is not set)" \
            "$scratch/stderr" || fail "Wayland by $how: '$(cat "$scratch/stderr")'"
    done
    # A usage error is still one.
    run --bogus
    [ "$code" -eq 2 ] || fail "--bogus without a display ended with $code, not 2"
    # The headless options ignore a -platform that needs a display.
    cp "$fixtures/hrklog.txt" .
    run -platform xcb --export-csv log.csv
    [ "$code" -eq 0 ] || fail "-platform xcb --export-csv ended with $code: $(cat "$scratch/stderr")"
    cmp -s log.csv "$fixtures/hrklog.csv" || fail "-platform xcb --export-csv wrote another CSV"
    ;;
messages)
    # A failure names the FILE as given, whole, in the desktop's language;
    # the system's own reason comes in it as the system words it.
    cp "$fixtures/hrklog.txt" .
    said() {
        code=0
        env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE -u LANGUAGE LC_ALL="$1" LANG="$1" \
            "$program" "$2" "$3" >"$scratch/stdout" 2>"$scratch/stderr" || code=$?
        [ "$code" -eq 1 ] || fail "$2 $3 under $1 ended with $code: $(cat "$scratch/stderr")"
        grep -F "chronoweekhourreckoner: " "$scratch/stderr"
    }
    nbsp=$(printf '\302\240')
    while IFS='|' read -r locale full missing own; do
        [ "$(said "$locale" --export-csv /dev/full)" = "chronoweekhourreckoner: $full" ] ||
            fail "/dev/full under $locale: '$(cat "$scratch/stderr")'"
        said "$locale" --export-xlsx "no such/folder/week.xlsx" | grep -qF "chronoweekhourreckoner: $missing" ||
            fail "a missing folder under $locale: '$(cat "$scratch/stderr")'"
        [ "$(said "$locale" --export-csv ./hrklog.txt)" = "chronoweekhourreckoner: $own" ] ||
            fail "the program's own file under $locale: '$(cat "$scratch/stderr")'"
    done <<LINES
C.UTF-8|/dev/full could not be written: It is not an ordinary file|no such/folder/week.xlsx could not be written: |./hrklog.txt is one of the program's own files; choose another name
de_DE.UTF-8|/dev/full konnte nicht geschrieben werden: Es ist keine gewöhnliche Datei|no such/folder/week.xlsx konnte nicht geschrieben werden: |./hrklog.txt ist eine der eigenen Dateien des Programms; wähl einen anderen Namen
fr_FR.UTF-8|/dev/full n'a pas pu être écrit$nbsp: Ce n'est pas un fichier ordinaire|no such/folder/week.xlsx n'a pas pu être écrit$nbsp: |./hrklog.txt est l'un des fichiers du programme lui-même$nbsp; choisissez un autre nom
es_ES.UTF-8|No se pudo escribir /dev/full: No es un archivo corriente|No se pudo escribir no such/folder/week.xlsx: |./hrklog.txt es uno de los archivos propios del programa; elige otro nombre
LINES
    ;;
*)
    fail "unknown part $part"
    ;;
esac
echo "ok: $part"
