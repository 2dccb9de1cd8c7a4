"""A monkey at the desk: thousands of random clicks, mouse moves and keys.

The real program runs in a fresh folder on a virtual display. Events go in
batches through xdotool, at random points of the main window or of whatever
dialog is open: left, right, middle and double clicks, wheel turns, mouse
moves with pauses now and then long enough for the game's clicks on resting
the mouse, the function keys F1 F2 F5 F6 and other keys. Between batches the
driver checks that the program is still alive and answers the accessibility
bus, and answers dialogs at random (one of their buttons, Escape, Enter) or
leaves them to the next batch. Every so often, with no dialog open, F6 must
bring up the top ten: a main window that ignores it is hung.

Quitting is the one thing the monkey does not do: F10, Alt+F4, the tool
button and the menu item "Выход из программы" are kept out until the end. A
quit through some other path is counted and the program started again; an
exit with an error code or a signal is a failure, and so is a message box of
the program's general error handler (an error that escaped an event).

The home page and the mail links would start a browser or a mail program; a
stand-in "xdg-open" on the PATH only notes that it was called.

At the end F10 (answered "Да" when a game is running) must end the program
with code 0, and the settings file must be whole: every key in order, CR LF
line ends, Windows-1251 text, sensible values.

Usage: monkey.py path/to/kavenda3 [--events N] [--seed S] [--keep]
"""

import argparse
import collections
import os
import random
import re
import shutil
import signal
import stat
import sys
import tempfile
import time

from desktop import (MAIN_TITLE, Failure, Program, accessible_name, active, answers, children, descendants, extents,
                     find, give_keyboard, role, settle, showing, x_windows_of, xdotool_chain)
from newcomer import EXPECTED_KEYS, read_settings

QUIT = "Выход из программы"
END_QUESTION = "Игра завершена"
QUIT_QUESTION = "выйти"  # in the text of the question asked by F10 during a game
# Seconds the program may keep the accessibility bus waiting (a password
# hash, a long animation) before it counts as hung.
HANG_SECONDS = 20
# Seconds a dialog-free main window may take to show the top ten after F6.
PROBE_SECONDS = 10
PROBE_EVERY = 25  # batches

# F2 less often than the others: a game needs a minute or so to be played
# out, and every F2 may break it off.
FUNCTION_KEYS = ["F1", "F1", "F2", "F5", "F5", "F6", "F6"]
# Keys sent to the main window: no arrows or Tab, which after an Escape out
# of a menu walk the menu bar down to "Выход из программы".
MAIN_KEYS = ["Escape", "Return", "space", "a", "z", "x", "q", "1", "7", "Delete", "BackSpace", "Home",
             "shift+F2", "ctrl+a"]
# Keys sent to dialogs: anything that edits, moves or confirms.
DIALOG_KEYS = MAIN_KEYS + ["Tab", "shift+Tab", "Up", "Down", "Left", "Right", "Prior", "Next", "End",
                           "Cyrillic_a", "Cyrillic_YA", "Cyrillic_io", "minus", "0", "9", "ctrl+z", "ctrl+v"]
# What a batch is made of, with weights.
KINDS = [("move", 33), ("click", 30), ("double", 6), ("right", 4), ("middle", 1), ("wheel", 5), ("drag", 2),
         ("fkey", 3), ("key", 16)]
# A batch that plays: only the mouse, over the places of the cards.
PLAY_KINDS = [("move", 40), ("click", 52), ("double", 4), ("right", 2), ("wheel", 2)]
# Those places on a table of 592 x 357 (as the game lays out its holders), with
# weights: the human's hand, the cards in play, the deck, the discard pile.
PLAY_AREAS = [((5, 243, 384, 109), 55), ((5, 124, 582, 114), 20), ((200, 5, 190, 109), 10),
              ((399, 243, 188, 109), 5), ((0, 0, 592, 357), 10)]


def say(text):
    print(text, flush=True)


def click(button):
    # xdotool's own "click" waits 100 ms after each click, which would make
    # the run ten times as long.
    return ["mousedown", button, "sleep", 0.004, "mouseup", button]


def inside(point, box, margin=0):
    x, y = point
    bx, by, bw, bh = box
    return bx - margin <= x < bx + bw + margin and by - margin <= y < by + bh + margin


class Monkey:
    def __init__(self, program, rng, events):
        self.program = program
        self.rng = rng
        self.events = events
        self.sent = collections.Counter()
        self.figures = collections.Counter()
        # Shown at the end even when nothing happened to them.
        for figure in ("dialogs answered", "games started (seen)", "games finished (seen)", "quits and restarts"):
            self.figures[figure] = 0
        self.errors = []  # texts of the general error handler's boxes
        self.seen_boxes = set()
        self.log = open(os.path.join(program.folder, "monkey.log"), "w", encoding="utf-8")
        self.main = None
        self.since_probe = 0
        self.totals = None  # the statistics line, once found
        self.games_shown = None  # the count of games it showed last
        self.main_box = self.menu_bar = self.quit_button = self.table = None

    # --- the program ----------------------------------------------------

    def start(self):
        self.program.start()
        self.seen_boxes.clear()
        deadline = time.time() + 20
        while time.time() < deadline:
            self.main = next((w for w in children(self.program.app) if role(w) == "frame"
                              and accessible_name(w) == MAIN_TITLE), None)
            if self.main is not None:
                break
            settle(0.1)
        else:
            raise Failure("the main window never appeared on the accessibility bus")
        self.main_box = None
        self.totals = self.games_shown = None

    def count_games(self):
        """Games the statistics line has counted since the last look (it counts
        the seated player's finished games, and abandoned ones that count as
        lost; a change of player or a reset of the results starts it anew)."""
        if self.totals is None:
            self.totals = find(self.main, "label", contains="Игр:")
            if self.totals is None:
                return
        match = re.search(r"Игр: (\d+)", accessible_name(self.totals))
        if match is None:
            return
        games = int(match.group(1))
        if self.games_shown is not None and games > self.games_shown:
            self.figures["games counted on the statistics line"] += games - self.games_shown
        self.games_shown = games

    def find_parts(self):
        """Where the main window's parts are, once it is on the screen (the top
        ten comes first); the window does not move or change its size."""
        if self.main_box is not None or not showing(self.main):
            return self.main_box is not None
        self.menu_bar = extents(find(self.main, "menu bar"))
        self.quit_button = extents(find(find(self.main, "tool bar"), "push button", QUIT))
        x, y, w, _ = extents(next(n for n in children(self.main) if role(n) == "filler"))
        self.table = (x, y + 53, w, 410 - 53)
        if self.quit_button[2] <= 0 or self.menu_bar[2] <= 0 or w <= 0:
            raise Failure("the tool bar's quit button or the menu bar is not on the screen")
        self.main_box = extents(self.main)
        return True

    def ensure_running(self):
        """A crash is a failure; a quit through a path the monkey does not
        keep out is counted, and the program is started again."""
        if self.program.alive():
            return
        code = self.program.process.returncode
        if code != 0:
            how = f"signal {signal.Signals(-code).name}" if code < 0 else f"exit code {code}"
            raise Failure(f"the program crashed: {how} after {sum(self.sent.values())} events")
        self.figures["quits and restarts"] += 1
        say(f"the program quit by itself after {sum(self.sent.values())} events; starting it again")
        self.note("restart")
        self.start()

    def wait_answering(self):
        """Waits until the program answers the accessibility bus again."""
        began = time.time()
        while not answers(self.main):
            if not self.program.alive():
                return
            if time.time() - began > HANG_SECONDS:
                raise Failure(f"hang: the program has not answered the accessibility bus for {HANG_SECONDS} s")
            settle(0.2)
        waited = time.time() - began
        self.figures["longest wait for an answer, ms"] = max(self.figures["longest wait for an answer, ms"],
                                                             int(waited * 1000))

    # --- what is on the screen ------------------------------------------

    def top_dialog(self):
        shown = self.program.dialogs()
        if not shown:
            return None
        return next((w for w in shown if active(w)), shown[-1])

    def open_menu(self):
        """A menu of the menu bar that is down, or None."""
        bar = find(self.main, "menu bar")
        if bar is None:
            return None
        for item in children(bar):
            for menu in children(item):
                if role(menu) == "popup menu" and showing(menu) and extents(menu)[2] > 0:
                    return menu
        return None

    def note(self, text):
        self.log.write(f"{time.time():.2f} {text}\n")
        self.log.flush()

    def read_box(self, window):
        """Notes what a message box says: the general error handler's boxes
        (titled as the program) are faults; games that end or begin are
        counted."""
        # Each box is an object of its own on the bus, with a path of its own.
        key = (getattr(window, "path", None) or id(window), accessible_name(window))
        if key in self.seen_boxes:
            return
        self.seen_boxes.add(key)
        title = accessible_name(window)
        text = self.program.text_of(window)
        self.note(f"box {title!r}: {text!r}")
        if title == MAIN_TITLE:
            self.errors.append(text)
            say(f"ERROR BOX after {sum(self.sent.values())} events: {text!r}")
        elif title == END_QUESTION:
            self.figures["games finished (seen)"] += 1
        elif text.startswith("Заходит") or text.startswith("Так как"):
            self.figures["games started (seen)"] += 1

    # --- answering ------------------------------------------------------

    def focus(self, window):
        ids = x_windows_of(self.program.process.pid, accessible_name(window))
        if not ids:
            return
        # The general error handler's boxes carry the program's title too and
        # lie above the main window: the main window is the lowest; a dialog,
        # the topmost.
        give_keyboard(ids[0] if window is self.main else ids[-1])

    def buttons(self, window):
        return [b for b in descendants(window) if role(b) == "push button" and showing(b) and extents(b)[2] > 0]

    def press(self, window, key):
        self.focus(window)
        xdotool_chain(["key", "--clearmodifiers", key], timeout=10)

    def answer(self, window, closing=False):
        """One of the dialog's buttons, Escape or Enter; closing picks only
        answers that lead away from more dialogs."""
        title = accessible_name(window)
        text = self.program.text_of(window)
        buttons = self.buttons(window)
        if closing:
            if title == END_QUESTION or "сбросить" in text or QUIT_QUESTION in text:
                names = ["Нет"]
            elif "Хотите зарегистрироваться" in text:
                names = ["Отмена"]
            else:
                names = ["OK", "Ясно", "Отмена", "Cancel", "Нет", "Да"]
            # The colour chooser picking a colour off the screen holds the
            # mouse: a click on its OK only picks the colour under it, again
            # and again. Escape ends the picking; the next round closes it.
            if "ESC" in text:
                self.note(f"ending the screen colour picking of {title!r} with Escape")
                self.press(window, "Escape")
                return
            for name in names:
                button = next((b for b in buttons if accessible_name(b) == name), None)
                if button is not None:
                    self.click(button, f"closing {title!r} with {name!r}")
                    return
            self.note(f"closing {title!r} with Escape")
            self.press(window, "Escape")
            return
        choice = self.rng.random()
        if buttons and choice < 0.6:
            button = self.rng.choice(buttons)
            self.click(button, f"answering {title!r} with {accessible_name(button)!r}")
        elif choice < 0.85:
            self.note(f"answering {title!r} with Escape")
            self.press(window, "Escape")
        else:
            self.note(f"answering {title!r} with Enter")
            self.press(window, "Return")

    def click(self, acc, why):
        x, y, w, h = extents(acc)
        if w <= 0:
            return
        self.note(why)
        xdotool_chain(["mousemove", "--sync", x + w // 2, y + h // 2, "click", 1], timeout=10)

    def answer_menu(self, menu):
        """A menu that is down: Escape, or one of its items but the quit."""
        items = [i for i in children(menu) if role(i) == "menu item" and accessible_name(i) != QUIT]
        if items and self.rng.random() < 0.6:
            item = self.rng.choice(items)
            self.click(item, f"menu item {accessible_name(item)!r}")
        else:
            self.note("menu closed with Escape")
            xdotool_chain(["key", "Escape"], timeout=10)
        self.figures["menus answered"] += 1

    # --- random events --------------------------------------------------

    def point(self, box):
        x, y, w, h = box
        return x + self.rng.randrange(max(w, 1)), y + self.rng.randrange(max(h, 1))

    def on_menu_bar(self, point, target):
        """Whether a point is on the menu bar and not on the target dialog."""
        return (self.menu_bar is not None and inside(point, self.menu_bar)
                and not (target is not None and inside(point, extents(target))))

    def play_point(self):
        areas = [a for a, _ in PLAY_AREAS]
        x, y, w, h = self.rng.choices(areas, [w for _, w in PLAY_AREAS])[0]
        return self.point((self.table[0] + x, self.table[1] + y, w, h))

    def target_point(self, target):
        """A point on the target window: mostly the card table when it is the
        main window; now and then anywhere on the main window, which an open
        dialog must keep from reacting."""
        if target is None:
            box = self.table if self.rng.random() < 0.65 else self.main_box
        elif self.main_box is None or self.rng.random() < 0.95:
            box = extents(target)
        else:
            box = self.main_box
        for _ in range(20):
            p = self.point(box)
            if self.quit_button is None or not inside(p, self.quit_button, margin=2):
                return p
        return self.point(self.table)

    def batch(self, target):
        """The xdotool commands of one batch and the number of events in it.
        A click on the menu bar ends the batch: the menu it opens is answered
        before anything else is sent, so that no random click lands on
        "Выход из программы"."""
        args, count = [], 0
        size = self.rng.randint(20, 60)
        # Most batches over the table play the game, so that games get far
        # enough to end; the rest go anywhere with anything.
        playing = target is None and self.rng.random() < 0.6
        kinds = [k for k, _ in (PLAY_KINDS if playing else KINDS)]
        weights = [w for _, w in (PLAY_KINDS if playing else KINDS)]
        keys = MAIN_KEYS if target is None else DIALOG_KEYS
        self.figures["playing batches" if playing else "wild batches"] += 1
        while count < size and count + sum(self.sent.values()) < self.events:
            kind = self.rng.choices(kinds, weights)[0]
            count += 1
            self.sent[kind] += 1
            if kind == "fkey":
                args += ["key", "--delay", 4, self.rng.choice(FUNCTION_KEYS)]
            elif kind == "key":
                args += ["key", "--delay", 4, self.rng.choice(keys)]
            else:
                x, y = self.play_point() if playing else self.target_point(target)
                args += ["mousemove", x, y]
                if kind == "move":
                    # Now and then the mouse rests, long enough for the game's
                    # clicks on resting over a card or a pile.
                    pause = self.rng.random()
                    if pause < 0.01:
                        args += ["sleep", round(self.rng.uniform(1.1, 2.1), 2)]
                    elif pause < 0.05:
                        args += ["sleep", round(self.rng.uniform(0.05, 0.25), 2)]
                elif kind == "click":
                    args += click(1)
                elif kind == "double":
                    args += click(1) + ["sleep", self.rng.choice([0.03, 0.1])] + click(1)
                elif kind == "right":
                    args += click(3)
                elif kind == "middle":
                    args += click(2)
                elif kind == "wheel":
                    args += click(self.rng.choice([4, 5])) * self.rng.randint(1, 4)
                elif kind == "drag" and not self.on_menu_bar((x, y), target):
                    # Not from the menu bar: released over a menu, a drag
                    # from there would choose its item, "Выход" perhaps.
                    x2, y2 = self.target_point(target)
                    args += ["mousedown", 1, "sleep", 0.02, "mousemove", (x + x2) // 2, (y + y2) // 2, "sleep", 0.02,
                             "mousemove", x2, y2, "sleep", 0.02, "mouseup", 1]
                    x, y = x2, y2
                if kind != "move" and self.on_menu_bar((x, y), target):
                    args += ["sleep", 0.2]
                    break
            args += ["sleep", round(self.rng.uniform(0.002, 0.012), 3)]
        return args, count

    # --- the run --------------------------------------------------------

    def step(self):
        """Looks at the screen, answers what needs answering, sends a batch."""
        self.ensure_running()
        self.wait_answering()
        for window in self.program.dialogs():
            self.read_box(window)
        menu = self.open_menu()
        if menu is not None:
            self.answer_menu(menu)
            return
        self.count_games()
        dialog = self.top_dialog()
        if not self.find_parts() and dialog is None:
            settle(0.2)
            return
        if dialog is not None and self.rng.random() < 0.5:
            self.answer(dialog)
            self.figures["dialogs answered"] += 1
            return
        if dialog is not None:
            self.focus(dialog)
        else:
            self.focus(self.main)
        args, count = self.batch(dialog)
        self.note(f"batch of {count} on {accessible_name(dialog) if dialog else 'the main window'!r}: "
                  + " ".join(map(str, args)))
        # A batch with its pauses takes a few seconds; far longer means that
        # the X server, not the program, is stuck.
        if not xdotool_chain(args, timeout=120):
            raise Failure("xdotool failed or did not finish a batch in 120 s")
        self.figures["batches"] += 1
        self.since_probe += 1

    def clear_dialogs(self, rounds=60):
        """Closes dialogs and menus until none is open; False if they keep coming."""
        for _ in range(rounds):
            self.ensure_running()
            self.wait_answering()
            menu = self.open_menu()
            if menu is not None:
                xdotool_chain(["key", "Escape"], timeout=10)
                settle(0.2)
                continue
            dialog = self.top_dialog()
            if dialog is None:
                return True
            self.read_box(dialog)
            self.answer(dialog, closing=True)
            self.figures["dialogs answered"] += 1
            settle(0.3)
        return False

    def probe(self):
        """With no dialog open, F6 must show the top ten within seconds."""
        for _ in range(5):
            if not self.clear_dialogs():
                self.figures["probes skipped (dialogs kept coming)"] += 1
                return
            self.focus(self.main)
            self.note("probe: F6")
            xdotool_chain(["key", "--clearmodifiers", "F6"], timeout=10)
            deadline = time.time() + PROBE_SECONDS
            while time.time() < deadline:
                self.ensure_running()
                self.wait_answering()
                dialog = self.top_dialog()
                if dialog is not None:
                    break
                settle(0.1)
            else:
                raise Failure(f"hang: the main window, with no dialog open, did not answer F6 in {PROBE_SECONDS} s")
            if "Топ 10" in accessible_name(dialog):
                self.figures["F6 probes passed"] += 1
                self.answer(dialog, closing=True)
                return
            # The game put up a message of its own just then; answer it and try again.
        self.figures["probes skipped (dialogs kept coming)"] += 1

    def run(self):
        self.start()
        while sum(self.sent.values()) < self.events:
            self.step()
            if self.since_probe >= PROBE_EVERY:
                self.probe()
                self.since_probe = 0

    def quit(self):
        """F10, "Да" to the quit question; the program must end with code 0."""
        self.ensure_running()
        if not self.clear_dialogs():
            raise Failure(f"dialogs kept coming; open: {self.program.titles()}")
        deadline = time.time() + 30
        press = True
        while self.program.alive() and time.time() < deadline:
            dialogs = self.program.dialogs()
            if press and not dialogs:
                self.focus(self.main)
                self.note("F10")
                xdotool_chain(["key", "--clearmodifiers", "F10"], timeout=10)
                press = False
            for dialog in dialogs:
                text = self.program.text_of(dialog)
                self.read_box(dialog)
                if QUIT_QUESTION in text:
                    self.click(find(dialog, "push button", "Да"), "quit question: Да")
                else:
                    # A message of the game's own that came up just as F10
                    # went out took the key (it blocks the window): press
                    # again once it is answered.
                    self.answer(dialog, closing=True)
                    press = True
            settle(0.3)
        code = self.program.wait_exit(timeout=10)
        if code != 0:
            raise Failure(f"the program ended with code {code} after F10")


def check_settings(path):
    """The settings file of a run: every key, in order, with sensible values."""
    text, keys, values = read_settings(path)
    if keys != EXPECTED_KEYS:
        raise Failure(f"settings keys differ from the expected order:\n{keys}")
    for key in ("mGamerCard", "ZaRazStart", "CadrSec", "MoveVelocity", "mIntTrans", "MouseStopDelay", "Table",
                "Ramka"):
        try:
            int(values[key])
        except ValueError:
            raise Failure(f"{key}={values[key]!r} is not a number") from None
    names = []
    for n in range(1, 11):
        record = {k: values[f"{k}{n}"] for k in ("Name", "Pass", "Wins", "Loses", "Games")}
        try:
            wins, loses, games = (int(record[k]) for k in ("Wins", "Loses", "Games"))
        except ValueError:
            raise Failure(f"row {n} of the list has a count that is not a number: {record}") from None
        if min(wins, loses, games) < 0 or wins + loses > games:
            raise Failure(f"row {n} of the list does not add up: {record}")
        if record["Pass"] and not record["Pass"].startswith("$argon2id$"):
            raise Failure(f"row {n}'s password is not a hash: {record['Pass']!r}")
        if record["Name"]:
            names.append(record["Name"])
    if len(set(names)) != len(names):
        raise Failure(f"a name is in the list twice: {names}")
    return len(keys), names


def stand_in_opener(folder):
    """A folder with an "xdg-open" that only notes its arguments."""
    bin_folder = os.path.join(folder, "bin")
    os.makedirs(bin_folder, exist_ok=True)
    opener = os.path.join(bin_folder, "xdg-open")
    with open(opener, "w") as f:
        f.write(f'#!/bin/sh\necho "$@" >> "{os.path.join(folder, "opened.txt")}"\n')
    os.chmod(opener, os.stat(opener).st_mode | stat.S_IXUSR | stat.S_IXGRP | stat.S_IXOTH)
    return bin_folder


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("executable")
    parser.add_argument("--events", type=int, default=10000)
    parser.add_argument("--seed", type=int, default=20240611)
    parser.add_argument("--keep", action="store_true", help="keep the folder of the run")
    args = parser.parse_args()

    folder = tempfile.mkdtemp(prefix="kavenda-monkey-")
    os.environ["PATH"] = stand_in_opener(folder) + os.pathsep + os.environ.get("PATH", "")
    say(f"seed {args.seed}, {args.events} events, folder {folder}")
    program = Program(folder, args.executable)
    monkey = Monkey(program, random.Random(args.seed), args.events)
    began = time.time()
    try:
        monkey.run()
        monkey.quit()
        count, names = check_settings(program.settings_path)
        if monkey.errors:
            raise Failure(f"the program's error handler reported {len(monkey.errors)} errors: {monkey.errors}")
    except Failure as failure:
        say(f"FAILED (seed {args.seed}): {failure}\nthe folder is kept: {folder}")
        for name, what in (("monkey.log", "the monkey's last steps"), ("program.log", "the program's last output")):
            path = os.path.join(folder, name)
            if os.path.exists(path):
                with open(path, encoding="utf-8", errors="replace") as log:
                    say(f"{what}:\n" + "".join(line[:300] + ("\n" if len(line) > 300 else "")
                                               for line in log.readlines()[-12:]))
        return 1
    finally:
        # Whatever went wrong, nothing of the run is left behind.
        program.kill()
        seconds = time.time() - began
        opened = 0
        if os.path.exists(os.path.join(folder, "opened.txt")):
            with open(os.path.join(folder, "opened.txt")) as f:
                opened = len(f.readlines())
        kinds = ", ".join(f"{k} {v}" for k, v in sorted(monkey.sent.items()))
        say(f"events sent: {sum(monkey.sent.values())} ({kinds})")
        for key, value in sorted(monkey.figures.items()):
            say(f"{key}: {value}")
        say(f"links opened (by the stand-in): {opened}")
        say(f"run time: {seconds:.0f} s")
    say(f"settings: {count} keys in order, {len(names)} players listed")
    if not args.keep:
        shutil.rmtree(folder)
    say("ok: the program survived the monkey and quit cleanly")
    return 0


if __name__ == "__main__":
    sys.exit(main())
