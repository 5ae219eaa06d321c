#!/usr/bin/env python3
"""What the screen reader Orca says while the program is used from the keyboard.

Usage: orca_speech.py PROGRAM [SCENE ...]

Each scene runs the real program on a desktop of its own (bus_session.py),
starts Orca against it with speech-dispatcher's dummy voice, types the
scene's keys and prints, after each step, the lines Orca's debug log marks
as spoken ("SPEECH OUTPUT:"): what a blind user would hear. Without scenes,
every scene runs. With --check, each scene's expectations are tested and
the run fails on the first that is not met.

Orca's --replace ends every process called orca it can see, so Orca runs in
a process-id namespace of its own, where it sees only itself and what it
starts (speech-dispatcher); ending it ends that namespace. Every process is
ended by its own id.
"""

import os
import pty
import re
import signal
import subprocess
import sys
import threading
import time
import tty

import bus_session
from atspi_test import write_log
from bus_session import Failure, Session, find, has_state

SPEECH_CONF = """\
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
LogLevel 0
"""

# Orca 43 writes a spoken text's voice after it: SPEECH OUTPUT: 'text'{...}
SPOKEN = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - SPEECH OUTPUT: '(.*?)'(?:\s*\{.*\})?\s*$")


class Listener:
    """Orca started on a session's buses, and what it has said so far."""

    def __init__(self, session):
        self.session = session
        self.log = os.path.join(session.tmp, "orca.log")
        self.process = None

    def start(self):
        env = dict(self.session.env)
        config = os.path.join(env["XDG_CONFIG_HOME"], "speech-dispatcher")
        os.makedirs(config, exist_ok=True)
        with open(os.path.join(config, "speechd.conf"), "w") as conf:
            conf.write(SPEECH_CONF)
        prefs = os.path.join(self.session.tmp, "orca-prefs")
        os.makedirs(prefs, exist_ok=True)
        for tool in ("orca", "unshare", "speech-dispatcher"):
            if not any(os.access(os.path.join(d, tool), os.X_OK) for d in ("/usr/bin", "/bin", "/usr/sbin")):
                raise Failure(f"{tool} is not installed")
        # Orca writes its log to a file in blocks, and what is still in its
        # buffer when it ends is lost; written to a terminal, each line goes
        # out whole at once. The terminal's other end is copied to the log.
        master, slave = pty.openpty()
        tty.setraw(slave)
        self.process = self.session._start(
            ["unshare", "--pid", "--fork", "--mount-proc", "--kill-child",
             "orca", "--replace", "--user-prefs", prefs, "--debug-file", "/dev/stdout"],
            env, stdout=slave, stderr=subprocess.DEVNULL)
        os.close(slave)
        self.copier = threading.Thread(target=self._copy, args=(master,), daemon=True)
        self.copier.start()
        # Orca is ready once it has connected to the accessibility bus and
        # said what it says on start; its log is written in blocks, so that
        # is not seen in it yet.
        self.session.settle(8)

    def _copy(self, master):
        with open(self.log, "wb") as log:
            while True:
                try:
                    chunk = os.read(master, 65536)
                except OSError:  # the terminal's last user has gone
                    break
                if not chunk:
                    break
                log.write(chunk)
                log.flush()
        os.close(master)

    def finish(self):
        """Ends Orca, which writes out the rest of its log, and returns what
        it said: (seconds since midnight, text) pairs."""
        if self.process is not None:
            for pid in bus_session._children_of(self.process.pid):
                try:
                    os.kill(pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
            try:
                self.process.wait(timeout=15)
            except subprocess.TimeoutExpired:
                pass
            self.copier.join(timeout=5)
        spoken = []
        try:
            with open(self.log, errors="replace") as log:
                for line in log:
                    m = SPOKEN.match(line)
                    if m:
                        spoken.append((int(m.group(1)) * 3600 + int(m.group(2)) * 60 + float(m.group(3)),
                                       m.group(4)))
        except FileNotFoundError:
            pass
        return spoken


def clock():
    """Seconds since midnight in the time of Orca's log (UTC)."""
    now = time.time()
    return now % 86400


def start_desktop(program):
    session = Session(program, timeout=60)
    try:
        session.start()
        listener = Listener(session)
        listener.start()
    except BaseException:
        session.stop()
        raise
    return session, listener


def xdotool(session, *args):
    subprocess.run(["xdotool", *args], env=session.env, check=True)


def click(session, name):
    """Clicks the control of that name in whichever window of the program holds it."""
    for window in session.windows():
        try:
            control = find(window, name)
        except Failure:
            continue
        session.click(control)
        return
    raise Failure(f"no control named \"{name}\" to click")


def focus(session, name):
    """Puts the keyboard focus on a main-window field by clicking it."""
    field = find(session.main, name)
    session.click(field)
    session.wait_for(lambda: has_state(field, "FOCUSED"), f"{name} to have the focus")


# Each scene: the field to start in (or None), then steps of keys, each with
# what must be heard after it: a line said exactly, ("in", text) for a part
# of one, ("not", line) for a line that must not be said; None: printed only.
# A key "click:NAME" clicks the control of that name.
SCENES = {
    "clock_field": ("Monday Shift Start", [
        (["Tab", "shift+Tab"], "--:-- selected."),
        (["0", "8", "3", "0"], "--:--"),
        (["shift+Tab", "shift+Tab"], "08:30 selected."),
    ]),
    "am_pm": ("Monday Shift Start", [
        (["Tab"], "AM."),
        (["Down"], "notification PM."),
    ]),
    "pay": (None, [
        (["alt+s", "p"], None),
        (["click:Calculate approximate weekly pay."], "notification Calculate approximate weekly pay selected."),
        (["click:Hourly pay", "End"] + ["BackSpace"] * 6, None),
        (["1", "2", "period", "5", "0", "Tab", "shift+Tab"], "12.50 selected."),
        (["Escape"], None),
    ]),
    "option": (None, [
        (["alt+s", "p"], None),
        (["alt+m"], "notification Military (24 hr.) selected."),
        (["Escape"], None),
    ]),
    "calculate": ("Monday Shift Start", [
        # A full field hands the focus to the next one itself.
        (["Home", "0", "8", "3", "0", "1", "2", "0", "0", "1", "2", "3", "0", "0", "5", "0", "0"], None),
        (["Return"], "notification Time Worked This Week 08.00 hrs."),
    ]),
    "refused": ("Monday Shift Start", [
        (["x"], "notification Key not taken."),
    ]),
    "about": (None, [
        (["alt+h", "a"], ("in", "Here is my email address: maintainers@chronoweekhourreckoner.invalid (c) 2026 The "
                                "Chronoweekhourreckoner maintainers.")),
    ]),
    "frames": (None, [
        (["alt+s", "p"], None),
        (["Tab", "Tab"], ("not", "Shift Start.")),
        (["Escape"], None),
    ]),
    "tabbing": ("Monday Shift Start", [
        (["Tab"], None),
        (["Tab"], ("not", "--:--")),
        (["Tab"], ("not", "Text unselected.")),
    ]),
    # The weeks' table reads its rows; the chart says its bar, from the
    # keyboard as from the table.
    "history": (None, [
        (["ctrl+shift+h"], ("in", "table with 3 rows 6 columns")),
        (["Down"], "38.00."),
        (["shift+Tab"], "Week of 14 Dec 2026: 38.00 hours, 2.00 under the target."),
        (["Left"], "Week of 7 Dec 2026: 41.50 hours, 1.50 over the target."),
    ]),
}

# What a scene's folder holds before its keys: the log the History window reads.
SCENE_LOGS = {
    "history": [("12/07/2026", "12/13/2026", "41.50 hrs."), ("12/14/2026", "12/20/2026", "38.00 hrs.")],
}


def run_scene(program, name, check):
    start, steps = SCENES[name]
    session, listener = start_desktop(program)
    marks = []  # (time, what) where each step began
    try:
        if name in SCENE_LOGS:
            write_log(session.file("hrklog.txt"), SCENE_LOGS[name])
        if start:
            marks.append((clock(), f"(focus on {start})"))
            focus(session, start)
            session.settle(2)
        for keys, _ in steps:
            marks.append((clock(), " ".join(keys)))
            for key in keys:
                # One at a time, as a user types, each past Orca first: Orca
                # holds each key a moment, and the program takes a key whose
                # answer was late after the ones that follow it.
                if key.startswith("click:"):
                    click(session, key[len("click:"):])
                elif "+" in key:
                    modifier, last = key.rsplit("+", 1)
                    xdotool(session, "keydown", modifier)
                    session.settle(0.5)
                    xdotool(session, "key", last)
                    session.settle(0.5)
                    xdotool(session, "keyup", modifier)
                else:
                    xdotool(session, "key", key)
                session.settle(0.8)
            session.settle(2.5)
        spoken = listener.finish()
    finally:
        if os.environ.get("ORCA_LOG_KEEP"):
            subprocess.run(["cp", listener.log, os.environ["ORCA_LOG_KEEP"]])
        session.stop()
    print(f"== {name}")
    heard_by_step = []
    for i, (began, what) in enumerate(marks):
        ended = marks[i + 1][0] if i + 1 < len(marks) else float("inf")
        heard = [text for at, text in spoken if began <= at < ended]
        heard_by_step.append(heard)
        print(f"   {what}:")
        for text in heard:
            print(f"      {text}")
    if check:
        offset = 1 if start else 0
        for (keys, wanted), heard in zip(steps, heard_by_step[offset:]):
            if wanted is None:
                continue
            how, line = wanted if isinstance(wanted, tuple) else ("is", wanted)
            met = {"is": line in heard, "in": any(line in text for text in heard), "not": line not in heard}[how]
            if not met:
                said = "said" if how == "not" else "did not say"
                raise Failure(f"{name}: after {' '.join(keys)} Orca {said} \"{line}\": {heard}")


def main(argv):
    check = "--check" in argv
    argv = [a for a in argv if a != "--check"]
    if len(argv) < 2:
        sys.exit(f"usage: {argv[0]} [--check] PROGRAM [{'|'.join(SCENES)} ...]")
    scenes = argv[2:] or list(SCENES)
    for scene in scenes:
        if scene not in SCENES:
            sys.exit(f"no scene \"{scene}\"")
    if len(scenes) > 1:
        # libatspi stays with the first accessibility bus it meets: one
        # process for each scene, each with a desktop of its own.
        failed = 0
        for scene in scenes:
            failed |= subprocess.run([sys.executable, argv[0]] + (["--check"] if check else []) +
                                     [argv[1], scene]).returncode
        return 1 if failed else 0
    try:
        run_scene(argv[1], scenes[0], check)
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    sys.stdout.flush()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
