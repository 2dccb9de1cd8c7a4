"""Drives the real program on a virtual X display, as a person at the desk.

Input goes through xdotool: real pointer moves, clicks and key presses. What
is on the screen is read through the accessibility bus (AT-SPI), which Qt
serves when QT_LINUX_ACCESSIBILITY_ALWAYS_ON is set: window titles, label
texts and where each button is. The cards are painted, not widgets; a script
finds them by where the table lays out the hands.

Meant to run inside `xvfb-run -a dbus-run-session -- /usr/bin/python3 ...`.
"""

import os
import shutil
import subprocess
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

PROGRAM = "kavenda3"
MAIN_TITLE = '"Кавенда" на троих!'


class Failure(Exception):
    """The program did not do what a person expected of it."""


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def settle(seconds=0.15):
    time.sleep(seconds)


def accessible_name(acc):
    try:
        return acc.get_name() or ""
    except gi.repository.GLib.Error:
        return ""


def role(acc):
    try:
        return acc.get_role_name()
    except gi.repository.GLib.Error:
        return ""


def children(acc):
    try:
        return [acc.get_child_at_index(i) for i in range(acc.get_child_count())]
    except gi.repository.GLib.Error:
        return []


def descendants(acc):
    stack = [acc]
    while stack:
        node = stack.pop()
        yield node
        # Table cells are many and never interesting here.
        if role(node) != "table":
            stack.extend(reversed(children(node)))


def find(acc, role_name=None, name=None, contains=None):
    for node in descendants(acc):
        if role_name and role(node) != role_name:
            continue
        text = accessible_name(node)
        if name is not None and text != name:
            continue
        if contains is not None and contains not in text:
            continue
        return node
    return None


def centre(acc):
    box = acc.get_extents(Atspi.CoordType.SCREEN)
    if box.width <= 0 or box.height <= 0:
        raise Failure(f"{role(acc)} {accessible_name(acc)!r} is not on the screen")
    return box.x + box.width // 2, box.y + box.height // 2


def origin(acc):
    box = acc.get_extents(Atspi.CoordType.SCREEN)
    return box.x, box.y


class Program:
    """One run of the program in a folder of its own."""

    def __init__(self, folder, executable):
        self.folder = folder
        os.makedirs(folder, exist_ok=True)
        target = os.path.join(folder, PROGRAM)
        if not os.path.exists(target):
            shutil.copy2(executable, target)
            # The sounds live beside the executable, as an installed copy has them.
            source = os.path.dirname(os.path.abspath(executable))
            for name in os.listdir(source):
                if name.upper().endswith(".WAV"):
                    shutil.copy2(os.path.join(source, name), folder)
        self.process = None
        self.app = None

    @property
    def settings_path(self):
        return os.path.join(self.folder, "kavenda3.INI")

    def start(self):
        # The accessibility bus must be up before the program looks for it.
        Atspi.get_desktop(0).get_child_count()
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   HOME=os.path.join(self.folder, "home"),
                   XDG_CONFIG_HOME=os.path.join(self.folder, "home", ".config"))
        self.log = open(os.path.join(self.folder, "program.log"), "ab")
        self.process = subprocess.Popen([os.path.join(self.folder, PROGRAM)], cwd=self.folder, env=env,
                                        stdout=self.log, stderr=subprocess.STDOUT)
        deadline = time.time() + 20
        while time.time() < deadline:
            self.check_alive()
            desktop = Atspi.get_desktop(0)
            for app in children(desktop):
                if accessible_name(app) == PROGRAM:
                    self.app = app
                    return
            settle(0.1)
        raise Failure("the program never showed itself on the accessibility bus")

    def alive(self):
        return self.process is not None and self.process.poll() is None

    def check_alive(self):
        if self.process is not None and self.process.poll() is not None:
            raise Failure(f"the program ended unexpectedly with code {self.process.returncode}")

    def wait_exit(self, timeout=15):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"the program was still running {timeout} s later") from None

    def kill(self):
        if self.alive():
            self.process.kill()
            self.process.wait()

    # --- windows -------------------------------------------------------

    def windows(self):
        """The windows on the screen now. A dialog that was closed may stay on
        the accessibility bus, hidden, until it is deleted."""
        self.check_alive()
        return [w for w in children(self.app) if role(w) in ("frame", "dialog", "alert", "window") and showing(w)]

    def window(self, title=None, contains=None):
        for w in self.windows():
            name = accessible_name(w)
            if (title is not None and name == title) or (contains is not None and contains in name):
                return w
        return None

    def wait_window(self, title=None, contains=None, timeout=20):
        deadline = time.time() + timeout
        while time.time() < deadline:
            w = self.window(title, contains)
            if w is not None:
                return w
            settle(0.1)
        raise Failure(f"no window {title or contains!r} appeared; open: {self.titles()}")

    def wait_closed(self, title, timeout=20):
        deadline = time.time() + timeout
        while time.time() < deadline:
            if self.window(title) is None:
                return
            settle(0.1)
        raise Failure(f"the window {title!r} did not close")

    def titles(self):
        return [accessible_name(w) for w in self.windows()]

    def dialogs(self):
        # The boxes of the program's general error handler bear the main
        # window's title; only the main window is a frame.
        return [w for w in self.windows() if role(w) != "frame"]

    def text_of(self, window):
        """The texts of a message box, or of any window: its labels."""
        return "\n".join(accessible_name(n) for n in descendants(window) if role(n) == "label")

    # --- input ---------------------------------------------------------

    def focus(self, title):
        ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title], capture_output=True,
                             text=True).stdout.split()
        if not ids:
            raise Failure(f"no X window titled {title!r}")
        # Without a window manager nobody gives a new window the keyboard.
        if not give_keyboard(ids[-1]):
            raise Failure(f"the X window titled {title!r} could not be given the keyboard")

    def click_at(self, x, y, button=1):
        xdotool("mousemove", "--sync", x, y)
        xdotool("click", button)

    def click_button(self, window, name):
        button = find(window, "push button", name)
        if button is None:
            raise Failure(f"no button {name!r} in {accessible_name(window)!r}")
        self.click_at(*centre(button))

    def key(self, title, *keys):
        self.focus(title)
        xdotool("key", "--clearmodifiers", *keys)

    def type_text(self, title, text):
        self.focus(title)
        # A letter the keyboard map lacks (any Cyrillic one) is typed through
        # a spare key that xdotool binds to it and unbinds after the delay: a
        # program slower than that, on a busy machine, reads the key unbound
        # and the letter is lost. A long delay gives it the time.
        xdotool("type", "--delay", 150, text)

    # --- the table window ----------------------------------------------

    def main_window(self, timeout=20):
        deadline = time.time() + timeout
        while time.time() < deadline:
            frame = next((w for w in self.windows() if role(w) == "frame" and accessible_name(w) == MAIN_TITLE), None)
            if frame is not None:
                return frame
            settle(0.1)
        raise Failure(f"the main window is not on the screen; open: {self.titles()}")

    def label_text(self, contains):
        found = find(self.main_window(), "label", contains=contains)
        return accessible_name(found) if found else ""

    def table_origin(self):
        """Screen position of the table's corner: the client area's top left
        (the central widget) moved down past the tool bar and the seat labels."""
        frame = self.main_window()
        area = next(n for n in children(frame) if role(n) == "filler")
        x, y = origin(area)
        return x, y + 53


# --- additions for drivers that do not know what is on the screen ----------

def showing(acc):
    """Whether a window or control is on the screen now (a hidden dialog
    stays on the accessibility bus between its showings)."""
    try:
        return acc.get_state_set().contains(Atspi.StateType.SHOWING)
    except gi.repository.GLib.Error:
        return False


def active(acc):
    """Whether a window is the one that has the keyboard."""
    try:
        return acc.get_state_set().contains(Atspi.StateType.ACTIVE)
    except gi.repository.GLib.Error:
        return False


def extents(acc):
    """(x, y, width, height) of a node on the screen; zeros when unknown."""
    try:
        box = acc.get_extents(Atspi.CoordType.SCREEN)
        return box.x, box.y, box.width, box.height
    except gi.repository.GLib.Error:
        return 0, 0, 0, 0


def xdotool_chain(args, timeout=120):
    """One xdotool run of many chained commands; returns whether it succeeded."""
    try:
        done = subprocess.run(["xdotool", *map(str, args)], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                              timeout=timeout)
    except subprocess.TimeoutExpired:
        return False
    return done.returncode == 0


def give_keyboard(window_id, timeout=10):
    """Gives an X window the keyboard; returns whether it succeeded.

    There is no window manager on the virtual display, so nothing tells the
    program which of its windows is active but the focus events of the X
    server. Those come only when the focus changes: a window that got the X
    focus while a modal dialog was up (and so was not taken for active) keeps
    it when the dialog closes, and focusing it again would change nothing, so
    every key would go nowhere. The focus goes by the root window first."""
    return xdotool_chain(["search", "--maxdepth", "0", "", "windowfocus", "--sync", "%1",
                          "windowfocus", "--sync", window_id], timeout=timeout)


def x_windows_of(pid, title):
    """The shown X windows of a process with exactly this title, bottom to top."""
    pattern = "^" + "".join("\\" + c if c in "\\.^$|?*+()[]{}" else c for c in title) + "$"
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name", pattern],
                          capture_output=True, text=True).stdout.split()


def answers(acc):
    """Whether the program answers the accessibility bus about acc right now
    (it does not while its main thread is busy or stuck)."""
    try:
        acc.get_extents(Atspi.CoordType.SCREEN)
        return True
    except gi.repository.GLib.Error:
        return False
