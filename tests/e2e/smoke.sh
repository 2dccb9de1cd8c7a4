#!/bin/sh
# Starts the real program under a virtual X server, checks that the table is
# shown in its colour, deletes the executable as an upgrade would, and quits
# with F10, which must write the settings file where it was read from.
# Usage: smoke.sh path/to/kavenda3
set -eu
for tool in xvfb-run xdotool import; do
    command -v "$tool" >/dev/null 2>&1 || { echo "$tool not found (tools/install-deps.sh installs it)"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A copy in a folder of its own: its settings file is written beside it.
cp "$1" "$work/kavenda3"
cat > "$work/run.sh" <<'EOS'
cd "$1"
./kavenda3 & pid=$!
window=
closed=
for i in $(seq 100); do
    # With a fresh settings file the top ten opens over the table; it is
    # closed as a person would, with Escape.
    top=$(xdotool search --onlyvisible --name "Топ 10" 2>/dev/null | head -n 1) || true
    if [ -n "$top" ]; then
        xdotool windowfocus --sync "$top" 2>/dev/null || true
        xdotool key Escape
        closed=yes
    elif [ -n "$closed" ]; then
        window=$(xdotool search --onlyvisible --name "Кавенда" 2>/dev/null | head -n 1) || true
        [ -n "$window" ] && break
    fi
    sleep 0.1
done
[ -n "$window" ] || { echo "no window appeared"; kill "$pid"; exit 1; }
sleep 1
import -window root screen.png
# The window opens in the middle of the screen; a point of the table left of
# the title's club shows the default table colour.
eval "$(xdotool getwindowgeometry --shell "$window")"
pixel=$(import -window root -crop "1x1+$((X + 30))+$((Y + 250))" -depth 8 txt:- | tail -n 1)
echo "table pixel: $pixel"
case "$pixel" in
    *"#800000"*) ;;
    *) echo "the table does not show its colour"; kill "$pid"; exit 1 ;;
esac
# An upgrade or a rebuild replaces the executable while it runs: the settings
# still go where they were read from, not beside "kavenda3 (deleted)".
rm kavenda3
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key F10
for i in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    echo "still running ten seconds after F10"
    kill "$pid"
    exit 1
fi
wait "$pid" || { echo "the program failed"; exit 1; }
[ -s kavenda3.INI ] || { echo "F10 wrote no settings file"; ls; exit 1; }
if ls | grep -q deleted; then echo "the settings went beside the deleted executable: $(ls)"; exit 1; fi
grep -q "mGamerCard=6" kavenda3.INI || { echo "the settings file lacks its keys"; exit 1; }
echo "ok: shown, quit with F10, settings written"
EOS
xvfb-run -a -s "-screen 0 800x600x24" sh "$work/run.sh" "$work"
