#!/usr/bin/env bash
# When its windows cannot be shown, the program says so in one line of its own,
# before Qt says anything, and exits with status 1: no display named, an X display
# where no server answers, a platform whose plugin is not there, a platform that
# cannot start. Where they can be shown, it starts.
# Usage: no_display_test.sh <kabset>
set -uo pipefail
kabset=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# An X display where no server listens, neither on a socket file nor on an abstract one.
n=71
while [ -e "/tmp/.X11-unix/X$n" ] || grep -q "@/tmp/.X11-unix/X$n\$" /proc/net/unix 2>/dev/null; do
    n=$((n + 1))
done
dead=":$n"
available=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen "$kabset" -platform none 2>&1 |
    sed -n 's/.*(available: \(.*\))$/\1/p')

failures=0
# expect <exit status> <the one line on stderr, or nothing> <env assignments...> [-- <arguments...>]
expect() {
    local want_code=$1 want_err=$2
    shift 2
    local assignments=() args=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do
        assignments+=("$1")
        shift
    done
    [ $# -gt 0 ] && shift && args=("$@")
    local err code
    err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
        "${assignments[@]}" timeout 30 "$kabset" "${args[@]}" 2>&1 >/dev/null)
    code=$?
    local what="${assignments[*]} ${args[*]}"
    if [ "$code" -ne "$want_code" ] || [ "$err" != "$want_err" ]; then
        echo "FAIL ($what): exit status $code, stderr:"
        echo "$err"
        echo "wanted exit status $want_code, stderr:"
        echo "$want_err"
        failures=$((failures + 1))
    else
        echo "ok ($what): exit status $code${err:+: $err}"
    fi
}

no_x="kabset: no display available (DISPLAY is not set)"
expect 1 "$no_x"
expect 1 "$no_x" QT_QPA_PLATFORM=xcb
expect 1 "kabset: cannot open X display \"$dead\"" DISPLAY="$dead"
expect 1 "kabset: cannot open X display \"$dead\"" QT_QPA_PLATFORM=xcb:nograb DISPLAY="$dead"
expect 1 "kabset: cannot open X display \"$dead\"" DISPLAY=:0 -- -display "$dead"
expect 1 "kabset: display platform \"nosuch\" is not available (available: $available)" \
    QT_QPA_PLATFORM=nosuch
expect 1 "kabset: display platform \"nosuch\" is not available (available: $available)" \
    QT_QPA_PLATFORM=offscreen -- -platform NoSuch
expect 1 "kabset: display platform \"nosuch\" is not available (available: $available); cannot open X display \"$dead\"" \
    QT_QPA_PLATFORM="nosuch;xcb" DISPLAY="$dead"
# The plugin is there, but the framebuffer is not: no screen.
expect 1 "kabset: display platform \"linuxfb\" could not be started" \
    QT_QPA_PLATFORM=linuxfb:fb=/dev/no-framebuffer
# Where the platform can start, the program does: the X display is not its concern.
expect 0 "" QT_QPA_PLATFORM=offscreen DISPLAY="$dead" KABSET_SCREENSHOT="$work/shot.png" \
    XDG_RUNTIME_DIR="$work"

case " ${available//,/ } " in
*" offscreen "*" xcb "*) ;;
*)
    echo "FAIL: the available platforms found are \"$available\""
    failures=$((failures + 1))
    ;;
esac
exit $((failures > 0))
