"""The real program on a desktop of its own, read the way a screen reader reads it.

A Session starts an X server (Xvfb), a private D-Bus session bus, the AT-SPI
bus launcher (which brings up the accessibility bus and its registry) and the
program with Qt's accessibility bridge switched on, all in a scratch folder.
The tree is read through libatspi; keys and clicks go in through xdotool, as
a user's would. Every process started here is ended by its own id.
"""

import os
import re
import select
import shutil
import signal
import subprocess
import tempfile
import time

LAUNCHER_PLACES = ("/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher")

Atspi = None  # libatspi, imported once the buses of this process are known
GLib = None


class Failure(Exception):
    pass


def _import_atspi():
    global Atspi, GLib
    if Atspi is None:
        import gi

        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi as atspi, GLib as glib

        Atspi, GLib = atspi, glib
    return Atspi


def _children_of(pid):
    """Processes whose parent is pid, from /proc."""
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        if int(fields[1]) == pid:
            found.append(int(entry))
    return found


def _descendants_of(pid):
    result = []
    for child in _children_of(pid):
        result.extend(_descendants_of(child))
        result.append(child)
    return result


def _read_line(fd, timeout):
    """One line a starting server writes to fd (its display or bus address)."""
    data = b""
    deadline = time.monotonic() + timeout
    while not data.endswith(b"\n"):
        left = deadline - time.monotonic()
        if left <= 0:
            raise Failure("a server did not say where it listens in time")
        ready, _, _ = select.select([fd], [], [], left)
        if not ready:
            continue
        chunk = os.read(fd, 4096)
        if not chunk:
            raise Failure("a server ended before it said where it listens")
        data += chunk
    os.close(fd)
    return data.decode().strip()


class Session:
    def __init__(self, exe, timeout=30.0):
        self.exe = os.path.abspath(exe)
        self.timeout = timeout
        self.tmp = tempfile.mkdtemp(prefix="hrk-a11y-")
        self.work = os.path.join(self.tmp, "work")
        os.mkdir(self.work)
        runtime = os.path.join(self.tmp, "runtime")
        os.mkdir(runtime, 0o700)
        self.env = {
            "PATH": "/usr/bin:/bin",
            "HOME": self.tmp,
            "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": os.path.join(self.tmp, "config"),
            "XDG_DATA_HOME": os.path.join(self.tmp, "data"),
            "XDG_CACHE_HOME": os.path.join(self.tmp, "cache"),
            "LANG": "C.UTF-8",
            "LC_ALL": "C.UTF-8",
            "TZ": "UTC",
            "GSETTINGS_BACKEND": "memory",
        }
        for passed in ("FONTCONFIG_FILE",):
            if passed in os.environ:
                self.env[passed] = os.environ[passed]
        self.processes = []  # in the order they were started
        self.program = None
        self.app = None
        self.registry = None

    # --- starting and ending -------------------------------------------------

    def _start(self, argv, env, **kwargs):
        process = subprocess.Popen(argv, env=env, stdin=subprocess.DEVNULL, **kwargs)
        self.processes.append(process)
        return process

    def start(self):
        # The X server picks a free display itself and names it on a pipe, so
        # parallel runs never race for a number.
        read_end, write_end = os.pipe()
        self._start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                     "-dpi", "96"], self.env, pass_fds=[write_end], stderr=subprocess.DEVNULL)
        os.close(write_end)
        self.env["DISPLAY"] = ":" + _read_line(read_end, self.timeout)

        read_end, write_end = os.pipe()
        self._start(["dbus-daemon", "--session", "--nofork", "--nopidfile", f"--print-address={write_end}",
                     f"--address=unix:dir={self.tmp}"], self.env, pass_fds=[write_end], stderr=subprocess.DEVNULL)
        os.close(write_end)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = _read_line(read_end, self.timeout)

        launcher = next((p for p in LAUNCHER_PLACES if os.access(p, os.X_OK)), None)
        if launcher is None:
            raise Failure("at-spi-bus-launcher is not installed")
        self._start([launcher, "--launch-immediately"], self.env, stderr=subprocess.DEVNULL)

        os.environ.update(self.env)
        _import_atspi()
        self._wait(lambda: self._bus_ready(), "the accessibility bus to come up")

        program_env = dict(self.env)
        program_env.update({
            "QT_QPA_PLATFORM": "xcb",
            "QT_ACCESSIBILITY": "1",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_SCALE_FACTOR": "1",
            # Leaks are the unit tests' business; here the exit status tells
            # whether the program ended as it should.
            "ASAN_OPTIONS": "detect_leaks=0",
        })
        self.program = self._start([self.exe], program_env, cwd=self.work)
        self.app = self._wait(self._find_app, "the program to appear on the accessibility bus")
        # The bus activates the registry as a process of no parent of ours;
        # its id comes from the bus, so that it too is ended by its id.
        self.registry = self._bus_peer_pid("org.a11y.atspi.Registry")
        self.main = self.activate("Chronoweekhourreckoner")
        return self

    def _bus_peer_pid(self, name):
        from gi.repository import Gio

        session = Gio.DBusConnection.new_for_address_sync(
            self.env["DBUS_SESSION_BUS_ADDRESS"],
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)
        address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                    GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 10000).unpack()[0]
        session.close_sync()
        bus = Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)
        pid = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                            "GetConnectionUnixProcessID", GLib.Variant("(s)", (name,)), GLib.VariantType("(u)"),
                            Gio.DBusCallFlags.NONE, 10000).unpack()[0]
        bus.close_sync()
        return pid

    def stop(self):
        if getattr(self, "registry", None):
            try:
                os.kill(self.registry, signal.SIGTERM)
            except ProcessLookupError:
                pass
            self.registry = None
        # Latest first; what a process started itself (the accessibility bus,
        # its registry) goes before it, each by its own id.
        for process in reversed(self.processes):
            for pid in _descendants_of(process.pid):
                try:
                    os.kill(pid, signal.SIGTERM)
                except ProcessLookupError:
                    continue
                # Its parent collects it; gone before the parent, it would
                # be left over for init.
                deadline = time.monotonic() + 5
                while os.path.exists(f"/proc/{pid}") and time.monotonic() < deadline:
                    time.sleep(0.02)
            if process.poll() is None:
                process.terminate()
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        self.processes = []
        shutil.rmtree(self.tmp, ignore_errors=True)

    def __enter__(self):
        try:
            return self.start()
        except BaseException:
            self.stop()
            raise

    def __exit__(self, *exc):
        self.stop()
        return False

    # --- waiting -------------------------------------------------------------

    def _pump(self):
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)

    def _wait(self, condition, what, timeout=None):
        deadline = time.monotonic() + (timeout or self.timeout)
        while True:
            if self.program is not None and self.program.poll() is not None and what != "the program to end":
                raise Failure(f"the program ended (status {self.program.returncode}) while waiting for {what}")
            self._pump()
            try:
                result = condition()
            except Exception:  # an object that went away mid-read
                result = None
            if result:
                return result
            if time.monotonic() > deadline:
                raise Failure(f"timed out waiting for {what}")
            time.sleep(0.05)

    def _bus_ready(self):
        Atspi.get_desktop(0).get_child_count()
        return True

    def _find_app(self):
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_process_id() == self.program.pid:
                app.set_cache_mask(Atspi.Cache.NONE)
                return app
        return None

    def windows(self):
        self.app.clear_cache()
        return [w for w in (self.app.get_child_at_index(i) for i in range(self.app.get_child_count())) if w]

    def wait_window(self, name, active=True):
        def find():
            for window in self.windows():
                if window.get_name() == name and (not active or has_state(window, "ACTIVE")):
                    return window
            return None

        return self._wait(find, f"the window \"{name}\"" + (" to be active" if active else ""))

    def wait_gone(self, name):
        self._wait(lambda: all(w.get_name() != name for w in self.windows()), f"the window \"{name}\" to close")

    def wait_for(self, condition, what, timeout=None):
        return self._wait(condition, what, timeout)

    def settle(self, seconds=0.5):
        """Lets the program handle what it was sent, for checks that something did not happen."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            self._pump()
            time.sleep(0.05)

    def wait_exit(self):
        self._wait(lambda: self.program.poll() is not None, "the program to end")
        return self.program.returncode

    # --- input ---------------------------------------------------------------

    def activate(self, title):
        """Gives the window the X input focus, as a window manager would when
        it comes up or when the window above it closes (without one the focus
        falls back to the root window), and waits until it is active."""
        def focus():
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{re.escape(title)}$"],
                                   env=self.env, capture_output=True, text=True)
            ids = found.stdout.split()
            if not ids:
                return None
            subprocess.run(["xdotool", "windowfocus", "--sync", ids[-1]], env=self.env, capture_output=True,
                           timeout=10)
            return True

        self._wait(focus, f"the window \"{title}\" to be shown")
        return self.wait_window(title)

    def keys(self, *names):
        for name in names:
            subprocess.run(["xdotool", "key", "--clearmodifiers", name], env=self.env, check=True)

    def click(self, accessible):
        x, y, w, h = extents(accessible)
        subprocess.run(["xdotool", "mousemove", str(x + w // 2), str(y + h // 2), "click", "1"], env=self.env,
                       check=True)

    def file(self, name):
        return os.path.join(self.work, name)


# --- reading the tree ----------------------------------------------------------


def has_state(accessible, state):
    return accessible.get_state_set().contains(getattr(Atspi.StateType, state))


def extents(accessible):
    rect = Atspi.Component.get_extents(accessible, Atspi.CoordType.SCREEN)
    return rect.x, rect.y, rect.width, rect.height


def walk(accessible, into_lists=False):
    """Every descendant, depth first. The drop-down lists of the selectors
    belong to the selector, not to the window, unless asked for."""
    accessible.clear_cache()
    for i in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(i)
        if child is None:
            continue
        yield child
        if into_lists or child.get_role() != Atspi.Role.COMBO_BOX:
            yield from walk(child, into_lists)


def text_of(accessible):
    """What the object's text interface holds, or None without one."""
    if "Text" not in accessible.get_interfaces():
        return None
    return Atspi.Text.get_text(accessible, 0, Atspi.Text.get_character_count(accessible))


def find(root, name, role=None):
    for accessible in walk(root):
        if accessible.get_name() == name and (role is None or accessible.get_role() == role):
            return accessible
    raise Failure(f"no {role.value_nick if role else 'object'} named \"{name}\"")


def labels_of(accessible):
    """Names of the objects that label this one."""
    names = []
    for relation in accessible.get_relation_set():
        if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY:
            names += [relation.get_target(i).get_name() for i in range(relation.get_n_targets())]
    return names
