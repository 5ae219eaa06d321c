#!/usr/bin/env python3
"""The Windows program, installed by its setup.exe under Wine, against the
Linux program: the same keys typed into each (a week, a change of the
preferences, CALCULATE!, CLEAR ALL, a new week begun, SAVE AND EXIT) must
leave the same bytes in hrk.cfg, hrk.ses and hrklog.txt.

    same_files_under_wine.py --linux PROGRAM --setup SETUP.exe

Both run on an X server of the test's own (Xvfb); the Windows one in a new
Wine prefix with a wineserver of its own and nothing of the build machine in
reach (wine_session.py), started from the Start-menu shortcut the installer
made, so in the data folder the shortcut names. Also checked there: the
read-me placed in the data folder on the first start, and a second start
while the first runs, which must leave one window.

Every process the test starts (Xvfb, the wineserver, the programs) is ended
by its process id.
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

from wine_session import TITLE, CleanPrefix, Failure, Session, WineProgram, wait

FILES = ("hrk.cfg", "hrk.ses", "hrklog.txt")

# What is typed, in order. A string is a batch of xdotool keys for the window
# in front; a pair is a box that must come up (its title) and the keys that
# answer it.
MONDAY = "0 8 0 0 1 2 0 0 1 2 3 0 0 4 3 0"
WEDNESDAY = "0 7 4 5 1 2 1 5 1 2 4 5 0 4 1 5"
SCRIPT = [
    MONDAY, MONDAY, WEDNESDAY,
    # Preferences: hours and minutes, OK, and yes, the week shown too.
    "alt+s", "p",
    ("Preferences", "alt+h alt+o"),
    ("Update Current Session?", "alt+y"),
    ("Totals Updated", "Return"),
    # CALCULATE!, then CLEAR ALL, confirmed, and a new Monday.
    "Return",
    "alt+a",
    # Cancel is its default button: Tab to OK.
    ("Confirm Clear", "Tab space"),
    "0 9 0 0 1 2 0 0 0 1 0 0 0 5 0 0",
]


def type_script(session, program):
    for index, step in enumerate(SCRIPT):
        if program.poll() is not None:
            raise Failure(f"the program ended (status {program.returncode}) in the middle of the keys")
        if isinstance(step, tuple):
            title, answer = step
            session.focus(title)
            session.keys(answer)
            # Answered: it closes, or (a window that asks before it closes)
            # the next box comes up in front of it.
            after = SCRIPT[index + 1] if index + 1 < len(SCRIPT) else None
            following = after[0] if isinstance(after, tuple) else None
            wait(lambda: not session.windows_named(title) or (following and session.windows_named(following)),
                 f'the window "{title}" to close', timeout=15)
        else:
            session.focus(TITLE)
            session.keys(step)


def save_and_exit(session, program, timeout=30.0):
    session.focus(TITLE)
    session.keys("alt+x")
    try:
        return program.wait(timeout)
    except subprocess.TimeoutExpired:
        raise Failure("SAVE AND EXIT did not end the program")


def run_linux(session, program, folder):
    env = {
        "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
        "DISPLAY": session.display,
        "HOME": os.path.join(session.scratch, "home"),
        "XDG_RUNTIME_DIR": os.path.join(session.scratch, "run"),
        "QT_QPA_PLATFORM": "xcb",
        "LC_ALL": "C.UTF-8",
        "TZ": "UTC",
        # The test build's program is built with the sanitizers; what the
        # system's D-Bus library keeps at the end is not this test's matter.
        "ASAN_OPTIONS": "detect_leaks=0",
    }
    os.makedirs(env["HOME"], exist_ok=True)
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
    os.makedirs(folder)
    process = session.start("linux program", [program], cwd=folder, env=env)
    type_script(session, process)
    status = save_and_exit(session, process)
    if status != 0:
        raise Failure(f"the Linux program ended with status {status}")


def run_windows(session, setup):
    wine = CleanPrefix(session)
    wine.start_server()
    wine.install(setup)
    wine.start_from_shortcut("shortcut")
    first = wine.running_program()
    session.focus(TITLE, timeout=180)
    data = wine.user_folder("AppData", "Roaming", "Chronoweekhourreckoner")

    # A second start while the first runs ends by itself and leaves one window.
    wine.start_from_shortcut("second start")
    time.sleep(5.0)
    wait(lambda: WineProgram.running(wine.prefix) == [first.pid], "the second start to end", timeout=60)
    windows = session.windows_named(TITLE)
    if len(windows) != 1:
        raise Failure(f"after a second start {len(windows)} main windows are shown, not one")

    type_script(session, first)
    save_and_exit(session, first, timeout=60)
    return wine.folder, data


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--linux", required=True, help="the Linux program")
    parser.add_argument("--setup", required=True, help="the Windows installer")
    parser.add_argument("--keep", action="store_true", help="keep the scratch folder")
    args = parser.parse_args()
    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            print(f"FAIL: {tool} is not installed (scripts/test-windows installs it)", file=sys.stderr)
            return 1

    scratch = tempfile.mkdtemp(prefix="hrk-wine-")
    session = Session(scratch)
    try:
        session.start_x()
        linux = os.path.join(scratch, "linux")
        run_linux(session, args.linux, linux)
        installed, windows = run_windows(session, args.setup)
        problems = []
        for name in FILES:
            expected = os.path.join(linux, name)
            got = os.path.join(windows, name)
            if not os.path.exists(expected):
                problems.append(f"the Linux program wrote no {name}")
            elif not os.path.exists(got):
                problems.append(f"the Windows program wrote no {name}")
            elif open(expected, "rb").read() != open(got, "rb").read():
                problems.append(f"{name} differs: {expected} and {got}")
        readme = os.path.join(windows, "hrk.txt")
        shipped = os.path.join(installed, "hrk.txt")
        if not os.path.exists(readme) or open(readme, "rb").read() != open(shipped, "rb").read():
            problems.append("the data folder did not get the read-me hrk.txt")
        if problems:
            args.keep = True
            raise Failure("; ".join(problems))
        print(f"OK: {', '.join(FILES)} byte-identical; the read-me in the data folder; one window after a second start")
        return 0
    except Failure as failure:
        args.keep = True
        print(f"FAIL: {failure} (logs in {scratch})", file=sys.stderr)
        return 1
    finally:
        session.end_all()
        if not args.keep:
            shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
