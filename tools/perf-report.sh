#!/bin/sh
# Measures the program's speed and memory and prints the figures as one
# Markdown table (what, measured, target), ready to paste into the README.
#
# Usage: tools/perf-report.sh [build-folder]     (default: build)
#
# The folder must hold an optimised build (the project's default,
# RelWithDebInfo, or Release) of bench_games, bench_window and kavenda3.
# The start-up row needs xvfb-run and xdotool (tools/install-deps.sh); without
# them that row says so and the rest is still measured. About a minute.
#
# Figures from benchmarks are medians of repetitions; timing figures follow
# whatever else the machine is doing, so run it on an otherwise idle machine.
set -eu

build=${1:-build}
py=/usr/bin/python3
here=$(pwd)
case "$build" in /*) ;; *) build="$here/$build" ;; esac

bench_games="$build/bench/bench_games"
bench_window="$build/bench/bench_window"
program="$build/kavenda3"
for exe in "$bench_games" "$bench_window" "$program"; do
    [ -x "$exe" ] || { echo "$exe not found: build the targets bench_games bench_window kavenda3 first" >&2; exit 1; }
done
[ -x "$py" ] || { echo "$py not found (Debian package python3)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
trap 'exit 130' INT TERM

# One figure out of a benchmark's JSON file: the median over the repetitions
# of a field of the benchmark named: its family name (before any "/"), or
# with its arguments, "BM_X/width:592/height:434", one of its runs.
# Times come in milliseconds when the field is asked for as cpu_ms or
# real_ms. Prints nothing when the benchmark did not run or failed, so the
# row shows "n/a" instead of a made-up number.
cat > "$work/pick.py" <<'EOF'
import json, statistics, sys

path, name, field = sys.argv[1:4]
try:
    with open(path, encoding="utf-8") as f:
        runs = json.load(f).get("benchmarks", [])
except (OSError, ValueError):
    sys.exit(0)
def named(r):
    run = r.get("run_name", r.get("name", ""))
    # Google Benchmark may add "/process_time", "/iterations:1" after the arguments.
    return (run == name or run.startswith(name + "/")) if "/" in name else run.split("/")[0] == name
mine = [r for r in runs if named(r) and not r.get("error_occurred")]
# The runs themselves, not the aggregates: the median is taken here, so that
# one repetition or several read the same way.
mine = [r for r in mine if r.get("run_type", "iteration") == "iteration"]
to_ms = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
values = []
for r in mine:
    if field in ("cpu_ms", "real_ms"):
        key = "cpu_time" if field == "cpu_ms" else "real_time"
        if key in r:
            values.append(r[key] * to_ms[r.get("time_unit", "ns")])  # already per iteration
    elif field in r:
        values.append(float(r[field]))
values = [v for v in values if v >= 0]
if values:
    print(statistics.median(values))
EOF
pick() { "$py" "$work/pick.py" "$@"; }

# Runs a benchmark program with its output in JSON in a file of its own;
# what it prints goes to a log, shown only when the run fails.
run_bench() {
    out=$1
    shift
    if ! "$@" --benchmark_out="$out" --benchmark_out_format=json >"$out.log" 2>&1; then
        echo "warning: $(basename "$1") failed; its rows say n/a. Its output:" >&2
        tail -n 20 "$out.log" >&2
    fi
}

# Numbers for the table: a fixed number of decimals, or "n/a".
fmt() {
    if [ -n "$2" ]; then printf "%.${1}f" "$2"; else printf 'n/a'; fi
}

# --- The machine ---
cpu=$(sed -n 's/^model name[[:space:]]*: *//p' /proc/cpuinfo | head -n 1)
[ -n "$cpu" ] || cpu=unknown
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[^=]*=//p' "$build/CMakeCache.txt" 2>/dev/null || true)
echo "Measuring in $build (build type ${build_type:-unknown}) ..." >&2

# --- Whole games, headless ---
# Three computer seats from the shuffle to the play-again question, once with
# the debug log discarded (the headline) and once with it kept.
run_bench "$work/games.json" "$bench_games" \
    --benchmark_filter='^BM_(Games(LogDiscarded|LogKept)|Compact(Random|RuleOfThumb)Playouts)$' \
    --benchmark_min_time=0.5 --benchmark_repetitions=3
games=$(pick "$work/games.json" BM_GamesLogDiscarded items_per_second)
games_kept=$(pick "$work/games.json" BM_GamesLogKept items_per_second)
playouts_random=$(pick "$work/games.json" BM_CompactRandomPlayouts items_per_second)
playouts_thumb=$(pick "$work/games.json" BM_CompactRuleOfThumbPlayouts items_per_second)

# --- The window, off screen; each measurement in a process of its own ---
export QT_QPA_PLATFORM=offscreen
run_bench "$work/frame.json" "$bench_window" \
    --benchmark_filter='^BM_AnimationFrameOfTheDeal' \
    --benchmark_min_time=0.5 --benchmark_repetitions=5
frame_ms=$(pick "$work/frame.json" BM_AnimationFrameOfTheDeal/width:592/height:434 cpu_ms)
frame2_ms=$(pick "$work/frame.json" BM_AnimationFrameOfTheDeal/width:1184/height:868 cpu_ms)
frame3_ms=$(pick "$work/frame.json" BM_AnimationFrameOfTheDeal/width:1776/height:1302 cpu_ms)

# Five seconds of watching per repetition, after the deal has settled.
run_bench "$work/wait.json" "$bench_window" \
    --benchmark_filter='^BM_WaitingForTheHuman' --benchmark_repetitions=3
wait_pct=$(pick "$work/wait.json" BM_WaitingForTheHuman/width:592/height:434 cpu_percent_of_a_core)
wait3_pct=$(pick "$work/wait.json" BM_WaitingForTheHuman/width:1776/height:1302 cpu_percent_of_a_core)

# Alone in its process, so that the figure is what one game leaves behind.
run_bench "$work/rss.json" "$bench_window" --benchmark_filter='^BM_ResidentAfterAGame'
rss=$(pick "$work/rss.json" BM_ResidentAfterAGame rss_mib)
rss_peak=$(pick "$work/rss.json" BM_ResidentAfterAGame peak_rss_mib)
unset QT_QPA_PLATFORM

# --- Start-up of the real program under a virtual X server ---
# Each run starts a fresh copy in a folder of its own, with the sounds beside
# it and a settings file that keeps the top ten from opening first, and times
# it from exec until a visible window titled "Кавенда" exists. xdotool is
# asked every few milliseconds; its own start-up is the resolution. One X
# server serves all runs so that its start is not counted.
cat > "$work/startup.py" <<'EOF'
import glob, os, shutil, signal, statistics, subprocess, sys, time

program, work, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
sounds = glob.glob(os.path.join(os.path.dirname(program), "*.WAV"))

def search(title):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title],
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    return found.stdout.strip()

def resident_mib(pid):
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024.0
    return -1.0

# xvfb-run may start us a moment before its server takes connections: a
# program started then fails at once with "could not connect to display".
deadline = time.monotonic() + 10
while subprocess.run(["xdotool", "getdisplaygeometry"], stdout=subprocess.DEVNULL,
                     stderr=subprocess.DEVNULL).returncode != 0 and time.monotonic() < deadline:
    time.sleep(0.05)

times, resident, notes = [], [], set()
for run in range(runs):
    folder = os.path.join(work, "run%d" % run)
    os.mkdir(folder)
    shutil.copy2(program, os.path.join(folder, "kavenda3"))
    for sound in sounds:
        shutil.copy2(sound, folder)
    with open(os.path.join(folder, "kavenda3.INI"), "w") as ini:
        ini.write("[View]\nTopOnStart=0\n")
    log = open(os.path.join(work, "run%d.log" % run), "w")
    start = time.monotonic()
    child = subprocess.Popen(["./kavenda3"], cwd=folder, stdout=log, stderr=subprocess.STDOUT)
    shown = None
    while time.monotonic() - start < 20 and child.poll() is None:
        if search("Кавенда"):
            shown = time.monotonic() - start
            break
        time.sleep(0.01)
    if shown is None:
        if child.poll() is None:
            notes.add("no window within 20 s")
        else:
            notes.add("the program exited early with status %d" % child.returncode)
            log.flush()
            with open(log.name) as said:
                sys.stderr.write("run %d exited with status %d:\n%s" % (run, child.returncode, said.read()[-2000:]))
    else:
        times.append(shown)
        if search("Топ 10"):
            notes.add("the top ten opened")
        # Settled: the first paint and the sounds' loading are done.
        time.sleep(1.0)
        if child.poll() is None:
            resident.append(resident_mib(child.pid))
    if child.poll() is None:
        child.send_signal(signal.SIGTERM)
        try:
            child.wait(5)
        except subprocess.TimeoutExpired:
            child.kill()
            child.wait()
    log.close()
    shutil.rmtree(folder, ignore_errors=True)

def show(values):
    return "%.6f" % statistics.median(values) if values else ""
print(show(times), min(times) if times else "", max(times) if times else "", len(times), show(resident),
      "; ".join(sorted(notes)) or "-", sep="\t")
EOF
startup='' startup_min='' startup_max='' startup_n=0 rss_start='' startup_note=''
if command -v xvfb-run >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1; then
    runs=5
    line=$(xvfb-run -a -s "-screen 0 1024x768x24" "$py" "$work/startup.py" "$program" "$work" "$runs" 2>"$work/startup.log" || true)
    tab=$(printf '\t')
    IFS="$tab" read -r startup startup_min startup_max startup_n rss_start startup_note <<EOF
$line
EOF
    [ "${startup_note:--}" = "-" ] && startup_note=
    [ -n "$line" ] || { startup_note="the X server did not start"; tail -n 5 "$work/startup.log" >&2; }
else
    startup_note="xvfb-run or xdotool not installed"
fi

# --- The table ---
loadavg=$(cut -d ' ' -f 1-3 /proc/loadavg)
echo "Machine: $cpu, $(nproc) logical CPUs (nproc); load average $loadavg at the end of the run; build type ${build_type:-unknown}."
echo
echo "| What | Measured | Target |"
echo "|---|---|---|"
echo "| Whole games per second, headless, debug log discarded (bench_games BM_GamesLogDiscarded, median of 3) | $(fmt 0 "$games") | — |"
echo "| Whole games per second, headless, debug log kept (BM_GamesLogKept, median of 3) | $(fmt 0 "$games_kept") | — |"
echo "| The searching player's compact game: play-outs per second on one core, random legal moves, about 390 moves each (BM_CompactRandomPlayouts, median of 3) | $(fmt 0 "$playouts_random") | 200000 |"
echo "| The same, by the rule of thumb the search plays out with, about 90 moves each (BM_CompactRuleOfThumbPlayouts, median of 3) | $(fmt 0 "$playouts_thumb") | — |"
echo "| CPU per animation frame, 18 cards of the opening deal flying, off screen (bench_window BM_AnimationFrameOfTheDeal, median of 5) | $(fmt 3 "$frame_ms") ms | 1 ms |"
echo "| The same frame with the table scaled by 2, 1184 x 868 client | $(fmt 3 "$frame2_ms") ms | — |"
echo "| The same frame with the table scaled by 3, 1776 x 1302 client (as maximised on a 3840 x 2160 screen) | $(fmt 3 "$frame3_ms") ms | 2 ms |"
echo "| CPU while the game waits for the human, 5 s after the deal settles (BM_WaitingForTheHuman, median of 3) | $(fmt 2 "$wait_pct") % of a core | 1 % of a core |"
echo "| The same wait with the table scaled by 3 | $(fmt 2 "$wait3_pct") % of a core | 1 % of a core |"
if [ -n "$startup" ]; then
    range="median of $startup_n, $(fmt 2 "$startup_min")–$(fmt 2 "$startup_max") s"
    [ -n "$startup_note" ] && range="$range; $startup_note"
    echo "| Start-up, exec of kavenda3 to its window visible, Xvfb ($range) | $(fmt 2 "$startup") s | 0.5 s |"
else
    echo "| Start-up, exec of kavenda3 to its window visible, Xvfb | n/a (${startup_note:-not measured}) | 0.5 s |"
fi
echo "| Resident memory (VmRSS) after one whole game played with the mouse in the window, off screen, sound off (BM_ResidentAfterAGame; peak $(fmt 1 "$rss_peak") MiB) | $(fmt 1 "$rss") MiB | — |"
echo "| Resident memory (VmRSS) of kavenda3 1 s after its window showed, Xvfb, sound on (median of $startup_n) | $(fmt 1 "$rss_start") MiB | — |"
