#!/usr/bin/python3
"""Plays the computer levels and the ways of playing seat 0 against each
other with kavenda3-sim and prints one Elo-style table, ready for the README.

Every game has one loser (or none, a draw). Between two players at the
table a game counts as a win for the one who did not lose when the other
lost, and as a draw when the third player lost or nobody did. The ratings
are fitted to all those pairs at once (Bradley-Terry, draws as half a win)
and put on the Elo scale with the players' own level ("normal") at 1500.

Usage: tools/tournament.py [--sim PATH] [--games N] [--think-ms N] [--jobs N]
                           [--seed S]

The searching level thinks --think-ms per decision (default 100), so its
matches take about a tenth of a second per decision: with the default 100
games per match and two jobs, about a quarter of an hour.
"""

import argparse
import math
import os
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

POLICIES = ["random", "first", "ai"]
LEVELS = ["easy", "normal", "strong"]

# Each match: seat 0's way of playing, seat 1's level, seat 2's level. Every
# level meets every policy and every other level at both computer seats.
MATCHES = [(policy, "normal", "normal") for policy in POLICIES] + [
    ("ai", "easy", "normal"), ("ai", "normal", "easy"),
    ("ai", "strong", "normal"), ("ai", "normal", "strong"),
    ("ai", "easy", "strong"), ("ai", "strong", "easy"),
    ("random", "strong", "easy"), ("first", "easy", "strong"),
]


def entrant(seat, policy, level1, level2):
    return "seat 0: " + policy if seat == 0 else (level1 if seat == 1 else level2)


def play(sim, match, games, think_ms, seed):
    policy, level1, level2 = match
    args = [sim, "--games", str(games), "--seed", str(seed), "--policy", policy,
            "--seat1", level1, "--seat2", level2, "--think-ms", str(think_ms)]
    out = subprocess.run(args, check=True, capture_output=True, text=True).stdout
    losses = re.search(r"^losses: seat 0: (\d+), seat 1: (\d+), seat 2: (\d+)$", out, re.M)
    unfinished = re.search(r"^unfinished: (\d+)$", out, re.M)
    played = re.search(r"^games: (\d+)", out, re.M)
    times = re.search(r"^median decision time:(.*)$", out, re.M)
    if not (losses and unfinished and played):
        raise RuntimeError("unexpected output of " + " ".join(args) + ":\n" + out)
    return {
        "match": match,
        "games": int(played.group(1)) - int(unfinished.group(1)),
        "losses": [int(x) for x in losses.groups()],
        "times": times.group(1).strip() if times else "",
    }


def fit(pairs, names):
    """Bradley-Terry strengths by the minorise-maximise steps; pairs maps
    (a, b) to [wins of a, wins of b, draws]."""
    strength = {n: 1.0 for n in names}
    for _ in range(2000):
        new = {}
        for n in names:
            won, weight = 0.0, 0.0
            for (a, b), (wa, wb, d) in pairs.items():
                if n not in (a, b):
                    continue
                other = b if n == a else a
                mine = (wa if n == a else wb) + d / 2
                won += mine
                weight += (wa + wb + d) / (strength[n] + strength[other])
            new[n] = won / weight if weight > 0 and won > 0 else strength[n] * 0.5
        scale = math.exp(sum(math.log(v) for v in new.values()) / len(new))
        strength = {n: v / scale for n, v in new.items()}
    return strength


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--sim", default=os.path.join(here, "..", "build", "tools", "sim", "kavenda3-sim"))
    parser.add_argument("--games", type=int, default=100)
    parser.add_argument("--think-ms", type=int, default=100)
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("--seed", type=int, default=1)
    options = parser.parse_args()
    if not os.access(options.sim, os.X_OK):
        sys.exit(options.sim + " not found: build the target kavenda3-sim first, or give --sim")

    with ThreadPoolExecutor(max_workers=options.jobs) as pool:
        results = list(pool.map(
            lambda im: play(options.sim, im[1], options.games, options.think_ms, options.seed + im[0]),
            enumerate(MATCHES)))

    pairs, seat_games, seat_losses = {}, {}, {}
    for r in results:
        names = [entrant(seat, *r["match"]) for seat in range(3)]
        for seat in range(3):
            seat_games[names[seat]] = seat_games.get(names[seat], 0) + r["games"]
            seat_losses[names[seat]] = seat_losses.get(names[seat], 0) + r["losses"][seat]
        for i in range(3):
            for j in range(i + 1, 3):
                a, b = names[i], names[j]
                if a == b:
                    continue
                wa, wb = r["losses"][j], r["losses"][i]
                key, won = ((a, b), (wa, wb)) if a < b else ((b, a), (wb, wa))
                tally = pairs.setdefault(key, [0, 0, 0])
                tally[0] += won[0]
                tally[1] += won[1]
                tally[2] += r["games"] - wa - wb

    names = sorted(seat_games)
    strength = fit(pairs, names)
    base = strength["normal"]
    elo = {n: 1500 + 400 * math.log10(strength[n] / base) for n in names}

    print("Matches (%d games each, %d ms per searched decision):" % (options.games, options.think_ms))
    print()
    print("| seat 0 | seat 1 | seat 2 | lost by seat 0 / 1 / 2 | median decision time |")
    print("|---|---|---|---|---|")
    for r in results:
        policy, level1, level2 = r["match"]
        lost = " / ".join("%.0f %%" % (100.0 * x / r["games"]) if r["games"] else "-" for x in r["losses"])
        print("| %s | %s | %s | %s | %s |" % (policy, level1, level2, lost, r["times"]))
    print()
    print("| player | Elo | games | lost |")
    print("|---|---|---|---|")
    for n in sorted(names, key=lambda n: -elo[n]):
        print("| %s | %.0f | %d | %.1f %% |" % (n, elo[n], seat_games[n], 100.0 * seat_losses[n] / seat_games[n]))


if __name__ == "__main__":
    main()
