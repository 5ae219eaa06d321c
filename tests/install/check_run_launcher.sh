#!/bin/sh
# The build tree's launcher, which scripts/run starts: the program runs in
# the user's data folder with the read-me beside its files, and leaves
# nothing in the folder it was started from.
#
# Usage: check_run_launcher.sh BUILD_DIR SOURCE_DIR
set -eu

build=$1
source=$2
launcher=$build/launcher
[ -x "$launcher" ] || { echo "FAIL: no launcher in $build" >&2; exit 1; }

scratch=$(mktemp -d)
running=
cleanup() {
    if [ -n "$running" ]; then
        kill -KILL "$running" 2>/dev/null || true
        wait "$running" 2>/dev/null || true
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 1' HUP INT TERM

mkdir -p "$scratch/home" "$scratch/started-here"
mkdir -p -m 700 "$scratch/runtime"
folder=$scratch/home/.local/share/chronoweekhourreckoner
(
    cd "$scratch/started-here"
    unset XDG_DATA_HOME
    HOME=$scratch/home
    QT_QPA_PLATFORM=offscreen
    XDG_RUNTIME_DIR=$scratch/runtime
    export HOME QT_QPA_PLATFORM XDG_RUNTIME_DIR
    exec "$launcher" >"$scratch/program.log" 2>&1
) &
running=$!

# Up once it holds the folder's lock.
tries=0
until ls "$scratch/runtime"/chronoweekhourreckoner-*.socket >/dev/null 2>&1; do
    if ! kill -0 "$running" 2>/dev/null; then
        cat "$scratch/program.log" >&2
        echo "FAIL: the program ended before it was up" >&2
        exit 1
    fi
    tries=$((tries + 1))
    [ "$tries" -le 600 ] || { echo "FAIL: the program did not come up within a minute" >&2; exit 1; }
    sleep 0.1
done

# SIGTERM saves the week where the program runs.
kill -TERM "$running"
status=0
wait "$running" || status=$?
running=
failures=0
[ "$status" -eq 0 ] || { echo "FAIL: the program ended with status $status on SIGTERM" >&2; failures=1; }
cmp -s "$folder/hrk.txt" "$source/packaging/hrk.txt" ||
    { echo "FAIL: no read-me in $folder" >&2; failures=1; }
[ -f "$folder/hrk.ses" ] || { echo "FAIL: no hrk.ses in $folder" >&2; failures=1; }
if [ -n "$(ls -A "$scratch/started-here")" ]; then
    echo "FAIL: files left where it was started: $(ls -A "$scratch/started-here")" >&2
    failures=1
fi
exit "$failures"
