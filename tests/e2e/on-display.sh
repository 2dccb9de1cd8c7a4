#!/bin/sh
# Runs a Python driver of the real program on a virtual X display with its
# own session bus (the accessibility bus through which the driver reads the
# windows). Exits 77, "skipped", when a tool is missing.
# Usage: on-display.sh driver.py args...
for tool in xvfb-run xdotool dbus-run-session /usr/bin/python3; do
    command -v "$tool" >/dev/null 2>&1 || { echo "$tool not found (tools/install-deps.sh installs it)"; exit 77; }
done
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
    { echo "AT-SPI for Python not found (tools/install-deps.sh installs it)"; exit 77; }
export PYTHONDONTWRITEBYTECODE=1
exec xvfb-run -a -s "-screen 0 800x600x24" dbus-run-session -- /usr/bin/python3 "$@"
