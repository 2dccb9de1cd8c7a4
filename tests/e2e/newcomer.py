"""A newcomer's first evening with the real program.

In a fresh folder: the top ten greets him, he registers with a password,
starts a game with F2, plays it to the end by clicking as a person would
(each card of his hand in turn, then the deck, then a card on the table; the
game refuses what the rules forbid), says No to another game and quits with
F10. The settings file must then hold every key in order, him in the list of
players and his password only as a hash. He comes back: a wrong password is
refused, the right one lets him in, and the statistics line shows his game.

Usage: newcomer.py path/to/kavenda3
"""

import re
import shutil
import sys
import tempfile
import time

from desktop import MAIN_TITLE, Failure, Program, accessible_name, centre, find, settle, x_windows_of, xdotool

NAME = "Петя"
PASSWORD = "kozyr7"
WRONG_PASSWORD = "kozyr8"
END_QUESTION = "Игра завершена"

# The settings file of a fresh start, key by key, in the order it is written.
EXPECTED_KEYS = (
    [("Game", k) for k in ("mGamerCard", "ZaRazStart", "HintBySelecting", "AskBreakGame", "AILevel")]
    + [("View", k) for k in ("DoSort", "ByMast", "ByDost", "OtdelKozir", "Table", "Ramka", "TopOnStart",
                             "ShowCardCounts", "WindowWidth", "WindowHeight", "WindowMaximized")]
    + [("Animate", k) for k in ("AnimateMoving", "CadrSec", "MoveVelocity", "AnimatePerevorot", "mIntTrans",
                                "AnimateSelecting", "ComputerPause")]
    + [("Adv", k) for k in ("SoundEnabled", "AutoOnFly", "MouseStopDelay", "AutoOnSelfFly", "ShowHoverCountdown", "Language")]
    + [("Score", f"{k}{n}") for n in range(1, 11) for k in ("Name", "Pass", "Wins", "Loses", "Games")]
)


def say(text):
    print(text, flush=True)


def fill_login(program, dialog, password):
    """Types the name and the password into the login dialog and confirms."""
    name_box = find(dialog, "combo box")
    box = name_box.get_extents(0)
    # The text part of the editable box, left of its arrow.
    program.click_at(box.x + 20, box.y + box.height // 2)
    xdotool("key", "ctrl+a")
    program.type_text("Зарегистрируйтесь!", NAME)
    program.click_at(*centre(find(dialog, "password text")))
    program.type_text("Зарегистрируйтесь!", password)
    program.click_button(dialog, "Готово")


def log_in(program, top, password, expect_refusal=False):
    """From the top ten's registration button to a seated player."""
    program.click_button(top, "Регистрация")
    fill_login(program, program.wait_window("Зарегистрируйтесь!"), password)
    if expect_refusal:
        error = program.wait_window("Ошибка")
        text = program.text_of(error)
        if "неправильный пароль" not in text:
            raise Failure(f"the refusal says {text!r}")
        say(f"wrong password refused: {text!r}")
        program.click_button(error, "OK")
        return program.wait_window("Зарегистрируйтесь!")
    return None


def check_captions(program, *titles):
    """The X windows bear exactly these captions, nothing appended."""
    for title in titles:
        if not x_windows_of(program.process.pid, title):
            raise Failure(f"no X window captioned exactly {title!r}")


def register(program):
    top = program.wait_window(contains="Топ 10")
    say(f"greeted by {accessible_name(top)!r}")
    # The table is on the screen under the top ten, and both captions are
    # the program's own.
    program.main_window(timeout=1)
    check_captions(program, MAIN_TITLE, "Топ 10 лучших игроков. Зарегистрируйтесь!")
    log_in(program, top, PASSWORD)
    consent = program.wait_window("Внимание")
    say(f"asked: {program.text_of(consent)!r}")
    program.click_button(consent, "Да")
    program.wait_closed(accessible_name(top))


def answer_other_dialogs(program):
    """Anything but the end-of-game question is read and acknowledged."""
    for dialog in program.dialogs():
        title = accessible_name(dialog)
        if title == END_QUESTION:
            return dialog
        say(f"message {title!r}: {program.text_of(dialog)!r}")
        button = find(dialog, "push button")
        if button is not None:
            program.click_at(*centre(button))
            settle()
    return None


def play_game(program, limit_seconds=600):
    """Clicks through one whole game; returns the end-of-game question's text."""
    program.key(MAIN_TITLE, "F2")
    ox, oy = program.table_origin()
    # Where the table lays out its holders (a 592 x 357 table): the human's
    # hand in the lower two thirds' left part, the deck in the top middle and
    # the cards in play across the middle band.
    hand_y = oy + 243 + 45
    deck = (ox + 300, oy + 40)
    table_card = (ox + 30, oy + 124 + 45)
    points = [(x, hand_y) for x in range(ox + 10, ox + 385, 12)] + [deck, table_card]
    clicks = 0
    deadline = time.time() + limit_seconds
    while time.time() < deadline:
        for point in points:
            program.click_at(*point)
            clicks += 1
            settle(0.05)
            end = answer_other_dialogs(program)
            if end is not None:
                text = program.text_of(end)
                say(f"game over after {clicks} clicks: {text!r}")
                program.click_button(end, "Нет")
                program.wait_closed(END_QUESTION)
                return text
    raise Failure(f"no end of the game after {clicks} clicks")


def read_settings(path):
    with open(path, "rb") as f:
        raw = f.read()
    if b"\r\n" not in raw or raw.replace(b"\r\n", b"").find(b"\n") >= 0:
        raise Failure("the settings file's lines do not all end in CR LF")
    text = raw.decode("cp1251")
    keys, values, section = [], {}, None
    for line in text.split("\r\n"):
        if not line:
            continue
        if line.startswith("["):
            section = line.strip("[]")
            continue
        key, _, value = line.partition("=")
        keys.append((section, key))
        values[key] = value
    return text, keys, values


def check_settings(program, end_text):
    text, keys, values = read_settings(program.settings_path)
    if keys != EXPECTED_KEYS:
        raise Failure(f"settings keys differ from the expected order:\n{keys}")
    rows = [n for n in range(1, 11) if values[f"Name{n}"] == NAME]
    if len(rows) != 1:
        raise Failure(f"{NAME} is in the list {len(rows)} times")
    n = rows[0]
    lost = end_text.startswith("Проиграл " + NAME)
    drawn = end_text.startswith("Ничья")
    expected = {"Games": "1", "Loses": "1" if lost else "0", "Wins": "0" if lost or drawn else "1"}
    got = {k: values[f"{k}{n}"] for k in expected}
    if got != expected:
        raise Failure(f"{NAME}'s record is {got}, expected {expected} after {end_text!r}")
    if not values[f"Pass{n}"].startswith("$argon2id$") or PASSWORD in text:
        raise Failure(f"the password is not stored as a hash: {values[f'Pass{n}']!r}")
    say(f"settings: {len(keys)} keys in order; {NAME} in row {n} with {got}; password hashed")
    return got


def first_evening(program):
    program.start()
    register(program)
    end_text = play_game(program)
    totals = program.label_text("Игр:")
    say(f"statistics line: {totals!r}")
    if not re.search(r"Игр: 1\b", totals):
        raise Failure(f"the statistics line does not count the game: {totals!r}")
    # The game is on disk already: a crash now would not lose it.
    say("before quitting:")
    check_settings(program, end_text)
    program.key(MAIN_TITLE, "F10")
    code = program.wait_exit()
    if code != 0:
        raise Failure(f"the program ended with code {code}")
    return check_settings(program, end_text)


def second_evening(program, record):
    program.start()
    top = program.wait_window(contains="Топ 10")
    dialog = log_in(program, top, WRONG_PASSWORD, expect_refusal=True)
    # The login dialog is back, refilled with the seated player's name: the
    # name again, and this time the right password.
    fill_login(program, dialog, PASSWORD)
    program.wait_closed(accessible_name(top))
    say("logged in with the right password")
    # A new game shows the seated player's statistics first thing.
    program.key(MAIN_TITLE, "F2")
    deadline = time.time() + 10
    totals = ""
    while time.time() < deadline and "Игр:" not in totals:
        settle(0.1)
        totals = program.label_text("Игр:")
    expected = f"Побед: {record['Wins']} Поражений: {record['Loses']}"
    say(f"statistics line: {totals!r}")
    if expected not in totals or not re.search(r"Игр: 1\b", totals):
        raise Failure(f"the statistics line {totals!r} does not show the game played ({expected}, Игр: 1)")
    seat = find(program.main_window(), "label", contains=NAME)
    if seat is None:
        raise Failure(f"{NAME} is not shown at his seat")
    program.key(MAIN_TITLE, "F10")
    # Leaving in the middle of a game is asked about first.
    deadline = time.time() + 10
    while program.alive() and time.time() < deadline:
        for dialog in program.dialogs():
            say(f"on quitting: {accessible_name(dialog)!r}: {program.text_of(dialog)!r}")
            program.click_button(dialog, "Да")
        settle(0.2)
    program.wait_exit()


def main():
    executable = sys.argv[1]
    folder = tempfile.mkdtemp(prefix="kavenda-newcomer-")
    program = Program(folder, executable)
    try:
        record = first_evening(program)
        program = Program(folder, executable)
        second_evening(program, record)
    except Failure as failure:
        say(f"FAILED: {failure}\nthe folder is kept: {folder}")
        program.kill()
        return 1
    shutil.rmtree(folder)
    say("ok: registered, played a whole game, quit, came back and logged in")
    return 0


if __name__ == "__main__":
    sys.exit(main())
