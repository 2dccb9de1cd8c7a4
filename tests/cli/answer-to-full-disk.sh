#!/bin/sh
# An answer that cannot be written is a failure: --version and --help into a
# full disk must end with a code other than 0, as every tool's would.
# Usage: answer-to-full-disk.sh path/to/kavenda3
set -u
[ -w /dev/full ] || { echo "/dev/full missing"; exit 77; }
failed=0
for argument in --version --help; do
    if QT_QPA_PLATFORM=offscreen "$1" "$argument" >/dev/full 2>/dev/null; then
        echo "$argument into a full disk ended with 0"
        failed=1
    fi
    # The same answer where it can be written still succeeds.
    QT_QPA_PLATFORM=offscreen "$1" "$argument" >/dev/null || { echo "$argument failed"; failed=1; }
done
exit $failed
