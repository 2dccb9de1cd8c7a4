#!/bin/sh
# Every text of the program has its English translation: lupdate, run over
# the sources as the build's update_translations runs it, must find the
# committed file up to date (no text added, changed or gone) and finished.
# Usage: complete.sh LUPDATE TS-FILE -- LUPDATE-OPTIONS... -- SOURCES...
set -eu
lupdate=$1
committed=$2
shift 3
options=""
while [ "$1" != "--" ]; do
    options="$options $1"
    shift
done
shift

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$committed" "$work/kavenda3_en.ts"
# shellcheck disable=SC2086 # the options are words of their own
"$lupdate" $options "$@" -ts "$work/kavenda3_en.ts" >"$work/lupdate.log" 2>&1 || {
    cat "$work/lupdate.log"
    exit 1
}

status=0
if ! cmp -s "$committed" "$work/kavenda3_en.ts"; then
    echo "The sources' texts differ from $committed; run the build's update_translations and translate:"
    diff -u "$committed" "$work/kavenda3_en.ts" | head -60
    status=1
fi
unfinished=$(grep -c 'type="unfinished"' "$work/kavenda3_en.ts" || true)
if [ "$unfinished" -ne 0 ]; then
    echo "$unfinished texts have no finished English translation:"
    grep -B3 'type="unfinished"' "$work/kavenda3_en.ts" | grep '<source>' | head -40
    status=1
fi
exit $status
