"""What the Windows tests share: an X server of their own (Xvfb), a new Wine
prefix with a wineserver of its own, and the installed program run there as
Windows runs it, with nothing of the build machine in reach: no WINEPATH, no
QT_PLUGIN_PATH, only the prefix's own system32 and the installed folder.

Every process a test starts (Xvfb, the wineserver, the programs, Wine's
services) is ended by its process id.
"""
import glob
import os
import re
import signal
import subprocess
import time

TITLE = "Chronoweekhourreckoner"
WINE = os.environ.get("HRK_WINE", "/usr/lib/wine/wine64")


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
        # group goes with it (wine's start and the program).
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


class CleanPrefix:
    """A new Wine prefix with its own wineserver, in which the installer puts
    the program under Program Files. Programs run in it with an environment
    that names nothing of the build: no WINEPATH, no QT_PLUGIN_PATH."""

    def __init__(self, session, name="wine"):
        self.session = session
        self.prefix = os.path.join(session.scratch, name)
        os.makedirs(self.prefix, mode=0o700)
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": os.path.join(session.scratch, "home"),
            "DISPLAY": session.display,
            "WINEPREFIX": self.prefix,
            "WINEDEBUG": "-all",
            # No Mono or Gecko installer dialogs, no menu entries in the host's desktop.
            "WINEDLLOVERRIDES": "mscoree,mshtml=;winemenubuilder.exe=d",
            "LC_ALL": "C.UTF-8",
            "TZ": "UTC",
            # Wine lists the host's CUPS printers as Windows' own: the prefix
            # has none, whatever the host has.
            "CUPS_SERVER": "/nonexistent/cups.sock",
        }
        os.makedirs(self.env["HOME"], exist_ok=True)
        self.drive_c = os.path.join(self.prefix, "drive_c")
        self.folder = os.path.join(self.drive_c, "Program Files", "Chronoweekhourreckoner")
        self.program = "C:\\Program Files\\Chronoweekhourreckoner\\chronoweekhourreckoner.exe"

    def start_server(self):
        # Kept while the test runs, so that it is ended by its id and not
        # left behind. Wine's programs find the server by its socket; one
        # started before the socket is there would start a server of its
        # own. The server works in the socket's folder.
        wineserver = os.path.join(os.path.dirname(os.path.realpath(WINE)), "wineserver")
        server = self.session.start(f"wineserver {os.path.basename(self.prefix)}",
                                    [wineserver, "--foreground", "--persistent"], env=self.env)
        wait(lambda: os.path.exists(f"/proc/{server.pid}/cwd/socket"), "the wineserver's socket")
        # Wine's own services (services.exe, winedevice.exe ...) are started
        # by Wine, not by the test, and outlive the server: ended by their
        # ids too.
        self.session.wine_prefixes.append(self.prefix)
        # The first program of the server starts them, and they keep the
        # descriptors they were handed: none may be a pipe the test waits on.
        subprocess.run([WINE, "wineboot", "--init"], env=self.env, stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=300)

    def run(self, *args, cwd=None, timeout=300):
        """A Windows program's run to its end: (exit code, stdout, stderr)."""
        done = subprocess.run([WINE, *args], env=self.env, cwd=cwd, capture_output=True, timeout=timeout,
                              stdin=subprocess.DEVNULL)
        return done.returncode, done.stdout.decode("utf-8", "replace"), done.stderr.decode("utf-8", "replace")

    def install(self, setup):
        status, _, _ = self.run(setup, "/S")
        if status != 0:
            raise Failure(f"setup.exe /S ended with status {status}")
        if not os.path.exists(os.path.join(self.folder, "chronoweekhourreckoner.exe")):
            raise Failure("setup.exe did not put chronoweekhourreckoner.exe under Program Files")

    def shortcut(self):
        found = glob.glob(os.path.join(self.drive_c, "ProgramData", "Microsoft", "Windows", "Start Menu", "Programs",
                                       "*", "Chronoweekhourreckoner.lnk"))
        found += glob.glob(os.path.join(self.drive_c, "users", "*", "AppData", "Roaming", "Microsoft", "Windows",
                                        "Start Menu", "Programs", "*", "Chronoweekhourreckoner.lnk"))
        if not found:
            raise Failure("setup.exe made no Start-menu shortcut Chronoweekhourreckoner.lnk")
        return found[0]

    def start_from_shortcut(self, what):
        # start /unix opens the shortcut as Explorer does: its program, its
        # arguments, its working folder.
        return self.session.start(what, [WINE, "start", "/unix", self.shortcut()], env=self.env)

    def running_program(self, timeout=180):
        # Wine's first start of a program in a new prefix takes long.
        pids = wait(lambda: WineProgram.running(self.prefix), "the program started from the shortcut",
                    timeout=timeout)
        program = WineProgram(pids[0])
        self.session.ended_by_pid.append(program)
        return program

    def user_folder(self, *parts):
        """A folder of the prefix's user, once it is there."""
        return wait(lambda: glob.glob(os.path.join(self.drive_c, "users", "*", *parts)),
                    "the folder " + "\\".join(parts))[0]
