#!/usr/bin/env bash
# With no display to open, the program says so in one line and fails.
# Usage: no_display_test.sh <kabset>
set -uo pipefail
err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 30 "$1" 2>&1 >/dev/null)
code=$?
if [ "$code" -eq 0 ]; then
    echo "exit code 0 without a display"
    exit 1
fi
if [ "$code" -eq 124 ]; then
    echo "did not end"
    exit 1
fi
if [ "$err" != "kabset: no display available (DISPLAY is not set)" ]; then
    echo "unexpected message: $err"
    exit 1
fi
echo "exit code $code: $err"
