#!/usr/bin/env python3
"""The Windows program, installed by its setup.exe under Wine, against the
Linux program: the same keys typed into each (a week, a change of the
preferences, CALCULATE!, CLEAR ALL, a new week begun, SAVE AND EXIT) must
leave the same bytes in hrk.cfg, hrk.ses and hrklog.txt.

    same_files_under_wine.py --linux PROGRAM --setup SETUP.exe --wine-run WINE_RUN

Both run on an X server of the test's own (Xvfb); the Windows one in a new
Wine prefix with a wineserver of its own, started from the Start-menu
shortcut the installer made, so in the data folder the shortcut names. Also
checked there: the read-me placed in the data folder on the first start, and
a second start while the first runs, which must leave one window.

Every process the test starts (Xvfb, the wineserver, the programs) is ended
by its process id.
"""
import argparse
import glob
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

TITLE = "Chronoweekhourreckoner"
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


class Failure(Exception):
    pass


def wait(condition, what, timeout=30.0, step=0.1):
    end = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > end:
            raise Failure(f"timed out after {timeout:.0f} s waiting for {what}")
        time.sleep(step)


class Session:
    def __init__(self, scratch):
        self.scratch = scratch
        self.processes = []  # (what, Popen), ended in reverse order
        self.ended_by_pid = []  # processes found, not started: WineProgram
        self.wine_prefixes = []  # whose every process is ended at the end
        self.display = None

    def start(self, what, argv, **kwargs):
        log = open(os.path.join(self.scratch, what.replace(" ", "-") + ".log"), "wb")
        process = subprocess.Popen(argv, stdout=log, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
                                   start_new_session=True, **kwargs)
        self.processes.append((what, process))
        return process

    def end(self, process, grace=5.0):
        # Each was started as the leader of a process group of its own: the
        # group goes with it (a runner's wine, wine's start and the program).
        for sig in (signal.SIGTERM, signal.SIGKILL):
            try:
                os.killpg(process.pid, sig)
            except ProcessLookupError:
                pass
            try:
                process.wait(grace)
                return
            except subprocess.TimeoutExpired:
                continue

    def end_all(self):
        for program in self.ended_by_pid:
            program.end()
        for prefix in self.wine_prefixes:
            for pid in processes_of_prefix(prefix):
                WineProgram(pid).end()
        for _, process in reversed(self.processes):
            self.end(process)

    def start_x(self):
        for number in range(140, 200):
            if not os.path.exists(f"/tmp/.X{number}-lock") and not os.path.exists(f"/tmp/.X11-unix/X{number}"):
                break
        else:
            raise Failure("no free X display number from :140 to :199")
        self.start("Xvfb", ["Xvfb", f":{number}", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"])
        wait(lambda: os.path.exists(f"/tmp/.X11-unix/X{number}"), "the X server")
        self.display = f":{number}"

    def xdotool(self, *args, check=True):
        done = subprocess.run(["xdotool", *args], env={**os.environ, "DISPLAY": self.display},
                              capture_output=True, text=True, timeout=30)
        if check and done.returncode != 0:
            raise Failure(f"xdotool {' '.join(args)}: {done.stderr.strip()}")
        return done.stdout.split()

    def windows_named(self, title):
        return self.xdotool("search", "--onlyvisible", "--name", f"^{re.escape(title)}$", check=False)

    def focus(self, title, timeout=30.0):
        window = wait(lambda: self.windows_named(title), f'the window "{title}"', timeout=timeout)[-1]
        self.xdotool("windowactivate", "--sync", window, check=False)
        self.xdotool("windowfocus", "--sync", window)
        time.sleep(0.4)
        return window

    def keys(self, batch):
        for key in batch.split():
            self.xdotool("key", "--clearmodifiers", key)
            time.sleep(0.08)
        time.sleep(0.5)

    def type_script(self, program):
        for index, step in enumerate(SCRIPT):
            if program.poll() is not None:
                raise Failure(f"the program ended (status {program.returncode}) in the middle of the keys")
            if isinstance(step, tuple):
                title, answer = step
                self.focus(title)
                self.keys(answer)
                # Answered: it closes, or (a window that asks before it
                # closes) the next box comes up in front of it.
                after = SCRIPT[index + 1] if index + 1 < len(SCRIPT) else None
                following = after[0] if isinstance(after, tuple) else None
                wait(lambda: not self.windows_named(title) or (following and self.windows_named(following)),
                     f'the window "{title}" to close', timeout=15)
            else:
                self.focus(TITLE)
                self.keys(step)

    def save_and_exit(self, program, timeout=30.0):
        self.focus(TITLE)
        self.keys("alt+x")
        try:
            return program.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Failure("SAVE AND EXIT did not end the program")


def processes_of_prefix(prefix, command=b""):
    """The processes that run in the Wine prefix (by their environment),
    those whose command line holds command when it is given."""
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit() or int(entry) == os.getpid():
            continue
        try:
            with open(f"/proc/{entry}/cmdline", "rb") as f:
                line = f.read()
            with open(f"/proc/{entry}/environ", "rb") as f:
                environment = f.read().split(b"\0")
        except OSError:
            continue
        if command in line and f"WINEPREFIX={prefix}".encode() in environment:
            found.append(int(entry))
    return sorted(found)


class WineProgram:
    """The Windows program as Wine runs it: a process of its own that the
    shortcut's starter does not wait for, found by its command line and its
    Wine prefix; watched and ended by its process id."""

    def __init__(self, pid):
        self.pid = pid
        self.returncode = None

    @staticmethod
    def running(prefix):
        return processes_of_prefix(prefix, b"chronoweekhourreckoner.exe")

    def poll(self):
        try:
            with open(f"/proc/{self.pid}/stat") as f:
                state = f.read().rsplit(")", 1)[1].split()[0]
        except OSError:
            state = "gone"
        if state in ("gone", "Z", "X"):
            self.returncode = 0
            return 0
        return None

    def wait(self, timeout):
        try:
            wait(lambda: self.poll() is not None, "the program to end", timeout=timeout)
        except Failure:
            raise subprocess.TimeoutExpired(f"process {self.pid}", timeout)
        return 0

    def end(self):
        for sig in (signal.SIGTERM, signal.SIGKILL):
            if self.poll() is not None:
                return
            try:
                os.kill(self.pid, sig)
            except ProcessLookupError:
                return
            try:
                self.wait(5)
            except subprocess.TimeoutExpired:
                continue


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
    session.type_script(process)
    status = session.save_and_exit(process)
    if status != 0:
        raise Failure(f"the Linux program ended with status {status}")


def run_windows(session, setup, wine_run):
    prefix = os.path.join(session.scratch, "wine")
    os.makedirs(prefix, mode=0o700)
    env = {
        "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
        "HOME": os.path.join(session.scratch, "home"),
        "DISPLAY": session.display,
        "HRK_WINEPREFIX": prefix,
        "WINEPREFIX": prefix,
        "LC_ALL": "C.UTF-8",
        "TZ": "UTC",
    }
    # A wineserver of the test's own, kept while the test runs, so that it
    # is ended by its id and not left behind.
    wineserver = os.path.join(os.path.dirname(os.path.realpath(os.environ.get("HRK_WINE", "/usr/lib/wine/wine64"))),
                              "wineserver")
    server = session.start("wineserver", [wineserver, "--foreground", "--persistent"], env=env)
    # Wine's programs find the server by its socket; one started before the
    # socket is there would start a server of its own. The server works in
    # the socket's folder.
    wait(lambda: os.path.exists(f"/proc/{server.pid}/cwd/socket"), "the wineserver's socket")
    # Wine's own services (services.exe, winedevice.exe ...) are started by
    # Wine, not by the test, and outlive the server: ended by their ids too.
    session.wine_prefixes.append(prefix)

    def wine(*args, timeout=300):
        done = subprocess.run([wine_run, *args], env=env, capture_output=True, timeout=timeout)
        return done.returncode

    # The first program of the server starts Wine's services, which keep
    # the descriptors they were handed: none of them may be a pipe the test
    # waits on.
    subprocess.run([wine_run, "cmd.exe", "/c", "exit"], env=env, stdin=subprocess.DEVNULL,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=300)
    status = wine(setup, "/S")
    if status != 0:
        raise Failure(f"setup.exe /S ended with status {status}")
    drive_c = os.path.join(prefix, "drive_c")
    installed = glob.glob(os.path.join(drive_c, "Program Files", "Chronoweekhourreckoner", "chronoweekhourreckoner.exe"))
    if not installed:
        raise Failure("setup.exe did not put chronoweekhourreckoner.exe under Program Files")
    shortcuts = glob.glob(os.path.join(drive_c, "ProgramData", "Microsoft", "Windows", "Start Menu", "Programs",
                                       "*", "Chronoweekhourreckoner.lnk"))
    shortcuts += glob.glob(os.path.join(drive_c, "users", "*", "AppData", "Roaming", "Microsoft", "Windows",
                                        "Start Menu", "Programs", "*", "Chronoweekhourreckoner.lnk"))
    if not shortcuts:
        raise Failure("setup.exe made no Start-menu shortcut Chronoweekhourreckoner.lnk")

    def start_from_shortcut(what):
        # start /unix opens the shortcut as Explorer does: its program, its
        # arguments, its working folder.
        return session.start(what, [wine_run, "start", "/unix", shortcuts[0]], env=env)

    start_from_shortcut("shortcut")
    # Wine's first start of a program in a new prefix takes long.
    pids = wait(lambda: WineProgram.running(prefix), "the program started from the shortcut", timeout=180)
    first = WineProgram(pids[0])
    session.ended_by_pid.append(first)
    session.focus(TITLE, timeout=180)
    data = wait(lambda: glob.glob(os.path.join(drive_c, "users", "*", "AppData", "Roaming", "Chronoweekhourreckoner")),
                "the data folder %APPDATA%\\Chronoweekhourreckoner")[0]

    # A second start while the first runs ends by itself and leaves one window.
    start_from_shortcut("second start")
    time.sleep(5.0)
    wait(lambda: WineProgram.running(prefix) == [first.pid], "the second start to end", timeout=60)
    windows = session.windows_named(TITLE)
    if len(windows) != 1:
        raise Failure(f"after a second start {len(windows)} main windows are shown, not one")

    session.type_script(first)
    session.save_and_exit(first, timeout=60)
    return data


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--linux", required=True, help="the Linux program")
    parser.add_argument("--setup", required=True, help="the Windows installer")
    parser.add_argument("--wine-run", required=True, help="the Windows build's runner under Wine")
    parser.add_argument("--readme", required=True, help="the read-me the data folder must get")
    parser.add_argument("--keep", action="store_true", help="keep the scratch folder")
    args = parser.parse_args()
    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            print(f"FAIL: {tool} is not installed (scripts/build-windows installs it)", file=sys.stderr)
            return 1

    scratch = tempfile.mkdtemp(prefix="hrk-wine-")
    session = Session(scratch)
    try:
        session.start_x()
        linux = os.path.join(scratch, "linux")
        run_linux(session, args.linux, linux)
        windows = run_windows(session, args.setup, args.wine_run)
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
        if not os.path.exists(readme) or open(readme, "rb").read() != open(args.readme, "rb").read():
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
