#!/bin/sh
# Installs the build tree into scratch prefixes, checks that every file lands
# in its place, and starts the installed launcher as the desktop menu would.
#
# Usage: check_install.sh CMAKE BUILD_DIR BINDIR LIBEXECDIR DATADIR DOCDIR MANDIR WITH_PNG APP_ID LANGUAGES
# (the install folders relative to the prefix; WITH_PNG is 1 when the build
# draws the PNG icon; APP_ID names the .desktop and metainfo files; LANGUAGES,
# "de fr es", are the languages they must speak besides English).
# desktop-file-validate, appstreamcli and man must find nothing to report; each
# is skipped where it is not installed, except under CI=true, where the
# set-up has installed both and a missing one fails.
set -eu

cmake=$1
build=$2
bindir=$3
libexecdir=$4
datadir=$5
docdir=$6
mandir=$7
with_png=$8
app_id=$9
languages=${10}
desktop_file=applications/$app_id.desktop
metainfo_file=metainfo/$app_id.metainfo.xml

scratch=$(mktemp -d)
running=
cleanup() {
    if [ -n "$running" ]; then
        kill "$running" 2>/dev/null || true
        wait "$running" 2>/dev/null || true
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 1' HUP INT TERM

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
die() {
    echo "FAIL: $*" >&2
    exit 1
}

# Whether a checking tool is there: without it the check is left out, or
# under CI=true the test fails.
have_tool() {
    if command -v "$1" >/dev/null 2>&1; then
        return 0
    fi
    if [ "${CI:-}" = true ]; then
        die "$1 is not installed (the set-up installs it; CI=true does not allow leaving its check out)"
    fi
    echo "note: $1 is not installed; its check is left out"
    return 1
}

install_into() {
    if ! "$cmake" --install "$build" --prefix "$1" >"$scratch/install.log" 2>&1; then
        cat "$scratch/install.log" >&2
        die "cmake --install --prefix '$1' failed"
    fi
}

check_layout() {
    prefix=$1
    [ -x "$prefix/$bindir/chronoweekhourreckoner" ] || fail "no program in $prefix/$bindir"
    [ -x "$prefix/$libexecdir/chronoweekhourreckoner/launcher" ] ||
        fail "no launcher in $prefix/$libexecdir/chronoweekhourreckoner"
    [ -f "$prefix/$datadir/$desktop_file" ] || fail "no $desktop_file in $prefix/$datadir"
    [ -f "$prefix/$datadir/$metainfo_file" ] || fail "no $metainfo_file in $prefix/$datadir"
    [ -f "$prefix/$datadir/icons/hicolor/scalable/apps/chronoweekhourreckoner.svg" ] ||
        fail "no SVG icon"
    png=$prefix/$datadir/icons/hicolor/48x48/apps/chronoweekhourreckoner.png
    if [ "$with_png" = 1 ]; then
        [ -f "$png" ] || fail "no PNG icon"
        # A PNG file starts with these eight bytes.
        [ "$(od -An -tx1 -N8 "$png" | tr -d ' \n')" = 89504e470d0a1a0a ] ||
            fail "the PNG icon is no PNG"
    elif [ -e "$png" ]; then
        fail "a PNG icon was installed that the build did not draw"
    fi
    readme=$prefix/$docdir/hrk.txt
    if [ -f "$readme" ]; then
        awk 'length > 77 { print "FAIL: hrk.txt line " FNR " has " length " characters"; bad = 1 }
             END { exit bad }' "$readme" >&2 || fail "hrk.txt has lines too long to read"
    else
        fail "no read-me in $prefix/$docdir"
    fi
    sh -n "$prefix/$libexecdir/chronoweekhourreckoner/launcher" || fail "the launcher is no valid sh script"
    check_manual_page "$prefix"
    # The menu entry and what a software centre shows, in every language.
    for language in $languages; do
        for key in Name GenericName Comment Keywords; do
            grep -q "^$key\[$language\]=." "$prefix/$datadir/$desktop_file" ||
                fail "the .desktop file has no $key in '$language'"
        done
        # Each English element has its translation beside it: a text that
        # changed in the metainfo but not in the catalogues is left out.
        for tag in summary p li caption; do
            english=$(grep -c "<$tag>" "$prefix/$datadir/$metainfo_file" || true)
            translated=$(grep -c "<$tag xml:lang=\"$language\">[^<]" "$prefix/$datadir/$metainfo_file" || true)
            [ "$english" -gt 0 ] && [ "$translated" = "$english" ] ||
                fail "the metainfo has $translated of its $english <$tag> in '$language'"
        done
    done
    # Both validators say nothing about a file they find in order.
    if have_tool desktop-file-validate; then
        if ! desktop-file-validate "$prefix/$datadir/$desktop_file" >"$scratch/validate.log" 2>&1 ||
            [ -s "$scratch/validate.log" ]; then
            fail "desktop-file-validate reports on the .desktop file in '$prefix': $(cat "$scratch/validate.log")"
        fi
    fi
    if have_tool appstreamcli; then
        if ! appstreamcli validate --no-net --no-color "$prefix/$datadir/$metainfo_file" \
            >"$scratch/validate.log" 2>&1 || grep -q '^[EW]:' "$scratch/validate.log"; then
            fail "appstreamcli reports on the metainfo in '$prefix': $(cat "$scratch/validate.log")"
        fi
        # The metainfo, its .desktop file and the icon as a software centre
        # finds them together under the prefix.
        if ! appstreamcli validate-tree --no-net --no-color "$prefix" >"$scratch/validate.log" 2>&1 ||
            grep -q '^[EW]:' "$scratch/validate.log"; then
            fail "appstreamcli validate-tree reports on '$prefix': $(cat "$scratch/validate.log")"
        fi
    fi
}

# The manual page renders without a warning from man or groff, holds its
# sections, and names every option of --help and the version --version gives.
check_manual_page() {
    page=$1/$mandir/man1/chronoweekhourreckoner.1.gz
    [ -f "$page" ] || { fail "no manual page in $1/$mandir/man1"; return; }
    have_tool man || return 0
    warnings=$(MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -l "$page" 2>&1 >/dev/null) ||
        fail "man cannot render the manual page"
    [ -z "$warnings" ] || fail "man warns about the manual page: $warnings"
    MANWIDTH=80 LC_ALL=C.UTF-8 MAN_KEEP_FORMATTING= man -l "$page" 2>/dev/null | col -b >"$scratch/page.txt"
    for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" ENVIRONMENT FILES; do
        grep -qx "$section" "$scratch/page.txt" || fail "the manual page has no $section section"
    done
    program=$1/$bindir/chronoweekhourreckoner
    for option in $("$program" --help | grep -Eo -- '--[a-z][a-z-]*' | sort -u); do
        grep -qF -- "$option" "$scratch/page.txt" || fail "the manual page does not describe $option"
    done
    version=$("$program" --version | sed -n 's/^chronoweekhourreckoner //p')
    [ -n "$version" ] || fail "--version names no version"
    gzip -dc "$page" | grep -q "^\.TH CHRONOWEEKHOURRECKONER 1 [^ ]* \"chronoweekhourreckoner $version\"" ||
        fail "the manual page is not the one of version $version"
}

exec_line() {
    grep '^Exec=' "$1/$datadir/$desktop_file" || true
}

# Starts the launcher in the background, with XDG_DATA_HOME=$data (mode
# xdg) or with only HOME=$home (mode home), waits until it has become the
# installed program, and checks that the program runs in folder $2.
start_launcher() {
    mode=$1
    folder=$2
    (
        case $mode in
            xdg)
                XDG_DATA_HOME=$data
                export XDG_DATA_HOME
                ;;
            home)
                unset XDG_DATA_HOME
                HOME=$home
                export HOME
                ;;
        esac
        QT_QPA_PLATFORM=offscreen
        # A runtime folder of its own, for the lock that keeps one copy per folder.
        XDG_RUNTIME_DIR=$scratch/runtime
        export QT_QPA_PLATFORM XDG_RUNTIME_DIR
        mkdir -p -m 700 "$XDG_RUNTIME_DIR"
        exec "$launcher" >"$scratch/program.log" 2>&1
    ) &
    running=$!
    program=$(readlink -f "$prefix/$bindir/chronoweekhourreckoner")
    if [ -e /proc/self/exe ]; then
        # The launcher execs the program, so the process keeps its id.
        tries=0
        while [ "$(readlink -f "/proc/$running/exe" 2>/dev/null || true)" != "$program" ]; do
            if ! kill -0 "$running" 2>/dev/null; then
                status=0
                wait "$running" || status=$?
                running=
                cat "$scratch/program.log" >&2
                die "the launcher ended with status $status before starting the program"
            fi
            tries=$((tries + 1))
            [ "$tries" -le 600 ] || die "the launcher did not start the program within a minute"
            sleep 0.1
        done
        [ -d "$folder" ] || die "the launcher did not make the data folder $folder"
        [ "$(readlink "/proc/$running/cwd")" = "$(cd "$folder" && pwd -P)" ] ||
            fail "the program runs in $(readlink "/proc/$running/cwd"), not in $folder"
    else
        sleep 3
        kill -0 "$running" 2>/dev/null || die "the launcher or the program ended at once"
        [ -d "$folder" ] || die "the launcher did not make the data folder $folder"
    fi
}

stop_launcher() {
    kill "$running" 2>/dev/null || true
    wait "$running" 2>/dev/null || true
    running=
}

# A plain prefix: the .desktop file names the launcher as it is.
prefix=$scratch/plain
install_into "$prefix"
check_layout "$prefix"
case $prefix in
    *[!A-Za-z0-9/._-]*) ;;
    *)
        [ "$(exec_line "$prefix")" = "Exec=$prefix/$libexecdir/chronoweekhourreckoner/launcher" ] ||
            fail "unexpected $(exec_line "$prefix")"
        ;;
esac

# A prefix that sh and the .desktop format must both quote.
prefix="$scratch/Bob's \$pay (week) 100%"
install_into "$prefix"
check_layout "$prefix"
expected="Exec=\"$prefix/$libexecdir/chronoweekhourreckoner/launcher\""
expected=$(printf '%s\n' "$expected" | sed 's/\$/\\\\$/g; s/%/%%/g')
[ "$(exec_line "$prefix")" = "$expected" ] ||
    fail "unexpected $(exec_line "$prefix"), wanted $expected"
launcher=$prefix/$libexecdir/chronoweekhourreckoner/launcher

# First start: the data folder and its parents are made, private, and the
# read-me is copied in.
data="$scratch/data home's \$x"
folder=$data/chronoweekhourreckoner
start_launcher xdg "$folder"
stop_launcher
cmp -s "$folder/hrk.txt" "$prefix/$docdir/hrk.txt" || fail "the read-me was not copied into $folder"
[ "$(stat -c %a "$folder")" = 700 ] || fail "the data folder is not private: $(stat -c %a "$folder")"
[ "$(stat -c %a "$data")" = 700 ] || fail "the data home made for it is not private"

# Without XDG_DATA_HOME the folder is under ~/.local/share, and a read-me
# already there is the user's own and stays.
home=$scratch/home
folder=$home/.local/share/chronoweekhourreckoner
mkdir -p "$folder"
echo "my own notes" >"$folder/hrk.txt"
start_launcher home "$folder"
stop_launcher
[ "$(cat "$folder/hrk.txt")" = "my own notes" ] || fail "the launcher replaced an existing hrk.txt"

# With nowhere to keep the files the launcher says so and starts nothing.
status=0
(unset XDG_DATA_HOME HOME; exec "$launcher") 2>"$scratch/nohome.err" || status=$?
[ "$status" = 1 ] || fail "without HOME the launcher ended with status $status, not 1"
grep -q 'HOME' "$scratch/nohome.err" || fail "without HOME the launcher said nothing"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "installed layout and launcher: all checks passed"
