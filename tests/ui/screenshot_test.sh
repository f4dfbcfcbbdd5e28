#!/usr/bin/env bash
# Starts the real program on a virtual X server, lets it save a picture of its main
# window, and checks that the picture shows the window rather than a blank.
# Usage: screenshot_test.sh <kabset> <screenshot_check> <out.png>
set -euo pipefail
kabset=$1
checker=$2
out=$3
if ! command -v xvfb-run >/dev/null; then
    echo "xvfb-run is not installed (package xvfb)"
    exit 77
fi
rm -f "$out"
# In a sanitizer build: libxkbcommon-x11 hands strndup a name that is not
# NUL-terminated, which strict string checks take for an overflow.
if [ -n "${ASAN_OPTIONS:-}" ]; then
    export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
fi
env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY KABSET_SCREENSHOT="$out" \
    timeout 120 xvfb-run -a -s "-screen 0 1280x1024x24" "$kabset"
"$checker" "$out"
