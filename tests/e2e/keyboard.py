"""A whole game played from the keyboard alone, and the countdown ring of a
rest of the mouse, on the real program.

The player logs in with the keys, then plays as someone who cannot see which
card fits: he walks the hand with the arrows and presses Enter on every card,
then Space (nothing more to add, or let the covered table go) and Backspace
(take the table). The game refuses what does not fit and plays what does, so
the game goes on to its end. Then the mouse rests on the discard pile while
the human may pass, and a screenshot must show the ring there.

Usage (inside on-display.sh): keyboard.py path/to/kavenda3
"""

import re
import subprocess
import shutil
import sys
import tempfile
import time

from desktop import MAIN_TITLE, Failure, Program, accessible_name, find, settle, showing, xdotool

NAME = "Клава"
PASSWORD = "enter1"
END_QUESTION = "Игра завершена"
RING = "Сейчас сработает"


def say(text):
    print(text, flush=True)


def log_in_by_keys(program):
    program.key(MAIN_TITLE, "F2")
    program.wait_window("Зарегистрируйтесь!")
    program.type_text("Зарегистрируйтесь!", NAME)
    program.key("Зарегистрируйтесь!", "Tab")
    program.type_text("Зарегистрируйтесь!", PASSWORD)
    program.key("Зарегистрируйтесь!", "Return")
    consent = program.wait_window("Внимание")
    say(f"asked: {program.text_of(consent)!r}")
    program.key("Внимание", "Return")


def games_counted(program):
    match = re.search(r"Игр: (\d+)", program.label_text("Игр:"))
    return int(match.group(1)) if match else 0


def answer_dialogs(program):
    """Messages are acknowledged with Enter, the end of the game with Escape
    (no new game); returns whether the end of the game was seen."""
    ended = False
    for dialog in program.dialogs():
        title = accessible_name(dialog)
        if title == END_QUESTION:
            say(f"game over: {program.text_of(dialog)!r}")
            program.key(END_QUESTION, "Escape")
            program.wait_closed(END_QUESTION)
            ended = True
        elif title:
            program.key(title, "Return")
            settle()
    return ended


def play_by_keys(program, limit_seconds=900):
    program.main_window()
    presses = 0
    deadline = time.time() + limit_seconds
    # Every card of the hand in turn, then the deck and the table. The mouse
    # stays off the table: only the keys play.
    xdotool("mousemove", 0, 0)
    round_of_keys = ["Left"] * 12 + ["Return", "Right"] * 12 + ["space", "BackSpace"]
    while time.time() < deadline:
        if answer_dialogs(program) or games_counted(program) >= 1:
            say(f"the game reached its end after {presses} key presses")
            return
        press_round(program, round_of_keys)
        presses += len(round_of_keys)
    raise Failure(f"no end of the game after {presses} key presses")


def screenshot(path):
    subprocess.run(["import", "-window", "root", path], check=True)


def press_round(program, keys):
    """The keys to the table, stopping at a dialog that opens meanwhile."""
    program.focus(MAIN_TITLE)
    for key in keys:
        if program.dialogs():
            return
        xdotool("key", "--clearmodifiers", key)
        settle(0.04)


def ring_on_the_discard_pile(program, folder):
    """A new game; each time the human may have a card on the table to pass
    over, the mouse rests on the discard pile, until the ring shows there."""
    program.key(MAIN_TITLE, "F2")
    frame = program.main_window()
    ox, oy = program.table_origin()
    pile = (ox + 490, oy + 300)
    deadline = time.time() + 300
    while time.time() < deadline:
        answer_dialogs(program)
        # From outside the window into the pile, then keep still for longer
        # than the rest takes to act: a rest acts once until the pointer
        # leaves its area and comes back.
        xdotool("mousemove", "--sync", 0, 0)
        settle(0.05)
        xdotool("mousemove", "--sync", pile[0] - 3, pile[1] - 3)
        xdotool("mousemove", "--sync", *pile)
        for _ in range(40):
            settle(0.05)
            ring = find(frame, name=RING)
            if ring is not None and showing(ring):
                path = f"{folder}/ring.png"
                screenshot(path)
                say(f"the ring shows {ring.get_description()!r} over the discard pile; screenshot {path}")
                return path
        # Lead or cover with the first card that fits, or take the table.
        press_round(program, ["Left"] * 12 + ["Return", "Right"] * 12 + ["BackSpace"])
    raise Failure("the ring never showed while the mouse rested on the discard pile")


def main():
    executable = sys.argv[1]
    keep = sys.argv[2] if len(sys.argv) > 2 else None
    folder = tempfile.mkdtemp(prefix="kavenda-keyboard-")
    program = Program(folder, executable)
    with open(program.settings_path, "w", encoding="cp1251") as ini:
        ini.write("[View]\nTopOnStart=0\n")
    try:
        program.start()
        log_in_by_keys(program)
        play_by_keys(program)
        if games_counted(program) != 1:
            raise Failure(f"the statistics line does not count the game: {program.label_text('Игр:')!r}")
        path = ring_on_the_discard_pile(program, folder)
        if keep:
            shutil.copy(path, keep)
        program.key(MAIN_TITLE, "F10")
        deadline = time.time() + 10
        while program.alive() and time.time() < deadline:
            for dialog in program.dialogs():
                program.key(accessible_name(dialog), "Return")
            settle(0.2)
        program.wait_exit()
    except Failure as failure:
        say(f"FAILED: {failure}\nthe folder is kept: {folder}")
        program.kill()
        return 1
    shutil.rmtree(folder)
    say("ok: logged in and played a whole game from the keyboard; the ring showed over the discard pile")
    return 0


if __name__ == "__main__":
    sys.exit(main())
