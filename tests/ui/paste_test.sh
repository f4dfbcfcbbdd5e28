#!/usr/bin/env bash
# Pastes into the real program on a virtual X server, the three ways a user can:
# Ctrl+V and Shift+Insert from the clipboard, a middle click from the X selection.
# Into the report box and the combo boxes' text fields: with nothing copied, or with
# something that is not text, the program keeps running and the box keeps what was
# typed; text goes in after it. Each case starts the program afresh, types "abc" at
# the end of the box, pastes, reads the box back through the clipboard (Ctrl+A, Ctrl+C) and
# ends the program with its close box, which must give exit status 0 (and, in the
# sanitizer build, no finding, leaks included).
# Usage: paste_test.sh <kabset> <window_driver> lsan|valgrind
# With valgrind (the normal build) the program runs as it is: the start and end test
# has it under valgrind.
set -uo pipefail
kabset=$1
driver=$2
mode=$3
here=$(cd "$(dirname "$0")" && pwd)
supp_dir=$(cd "$here/.." && pwd)

. "$here/xvfb_session.sh"
require_tools Xvfb xdotool xclip

work=$(mktemp -d)
source_pid=
cleanup() {
    [ -n "$source_pid" ] && kill "$source_pid" 2>/dev/null
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT
start_xvfb "$work" || exit 1
export XDG_RUNTIME_DIR="$work"

if [ "$mode" = lsan ]; then
    export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$supp_dir/lsan.supp"
    # libxkbcommon-x11 hands strndup names that are not NUL-terminated.
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=1:strict_string_checks=0"
fi

# The text the clipboard holds now, or nothing when no one holds it.
clipboard_text() {
    xclip -o -selection clipboard -t UTF8_STRING 2>/dev/null
}

# Offers something on the clipboard or the X selection until the program takes it
# over: offer clipboard|primary <type> <content>.
offer() {
    printf '%s' "$3" | xclip -quiet -i -selection "$1" -t "$2" >/dev/null 2>&1 &
    source_pid=$!
    # Served once the offer is up.
    for _ in $(seq 50); do
        xclip -o -selection "$1" -t TARGETS 2>/dev/null | grep -qx "$2" && return 0
        sleep 0.1
    done
    echo "xclip did not take the $1"
    return 1
}

failures=0
# paste_case <box> ctrl+v|shift+Insert|middle-click <source> <expected>
# source: nothing, text:<text> (on the clipboard, or for a middle click on the X
# selection) or image (a picture on the clipboard, no text).
paste_case() {
    local box=$1 way=$2 source=$3 expected=$4
    local what="$box, $way, $source"
    local log="$work/case.log"
    "$kabset" >"$log" 2>&1 &
    local pid=$!
    local fault=
    local id x y
    if ! read -r id x y < <("$driver" where "$box" 2>>"$log"); then
        fault="the window could not be reached"
    else
        xdotool mousemove --window "$id" "$x" "$y" click 1
        xdotool key End
        xdotool type --delay 20 abc
        local selection=clipboard
        [ "$way" = middle-click ] && selection=primary
        case $source in
        text:*) offer "$selection" UTF8_STRING "${source#text:}" || fault="no offer" ;;
        image) offer clipboard image/png "$(printf '\x89PNG\r\n')" || fault="no offer" ;;
        esac
        case $way in
        middle-click) xdotool mousemove --window "$id" "$x" "$y" click 2 ;;
        *) xdotool key "$way" ;;
        esac
        xdotool key ctrl+a ctrl+c
        # The copy has come through once the program holds the clipboard.
        local got=
        for _ in $(seq 100); do
            kill -0 "$pid" 2>/dev/null || break
            got=$(clipboard_text)
            [ "$got" = "$expected" ] && break
            sleep 0.1
        done
        if ! kill -0 "$pid" 2>/dev/null; then
            fault="the program ended after the paste"
        elif [ "$got" != "$expected" ]; then
            fault="the box holds \"$got\", not \"$expected\""
        else
            "$driver" close-box >>"$log" 2>&1 || fault="the close box could not be reached"
        fi
    fi
    [ -n "$source_pid" ] && kill "$source_pid" 2>/dev/null
    source_pid=
    await_end "$pid" "$log" 300 "$fault"
    fault=$end_fault
    local status=$end_status
    if [ -n "$fault" ]; then
        echo "FAIL ($what): $fault (exit status $status)"
        cat "$log"
        failures=$((failures + 1))
    else
        echo "ok ($what)"
    fi
}

# What the boxes show at start, with "abc" typed at the end.
declare -A typed=([Textout]=abc [kabel]=Кабельabc [OTV]="Марка ответвителяabc")
text="Этаж 5 — 68,5 дБмкВ"
for box in Textout kabel OTV; do
    for way in ctrl+v shift+Insert middle-click; do
        paste_case "$box" "$way" nothing "${typed[$box]}"
    done
done
for way in ctrl+v shift+Insert middle-click; do
    paste_case Textout "$way" "text:$text" "abc$text"
done
# A middle click puts the text where it clicks: in the middle of a text field.
for way in ctrl+v shift+Insert; do
    paste_case kabel "$way" "text:$text" "Кабельabc$text"
done
paste_case Textout ctrl+v image abc
paste_case OTV shift+Insert image "Марка ответвителяabc"

exit $((failures > 0))
