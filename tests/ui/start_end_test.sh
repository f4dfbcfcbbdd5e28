#!/usr/bin/env bash
# Starts the real program on a virtual X server and ends it the two ways a user
# can: through its close box, and with the button "Выход". Each time the program
# must exit with status 0 and leak nothing of its own: in the sanitizer build
# LeakSanitizer checks at exit; otherwise the program runs under valgrind, which
# must find nothing definitely lost. Qt's one-time allocations are suppressed in
# tests/lsan.supp and tests/valgrind.supp.
# Usage: start_end_test.sh <kabset> <window_driver> lsan|valgrind
set -uo pipefail
kabset=$1
driver=$2
mode=$3
here=$(cd "$(dirname "$0")" && pwd)
supp_dir=$(cd "$here/.." && pwd)

. "$here/xvfb_session.sh"
require_tools Xvfb $([ "$mode" = valgrind ] && echo valgrind)

work=$(mktemp -d)
cleanup() {
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT
start_xvfb "$work" || exit 1

if [ "$mode" = lsan ]; then
    export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$supp_dir/lsan.supp"
    # libxkbcommon-x11 hands strndup names that are not NUL-terminated.
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=1:strict_string_checks=0"
    run=("$kabset")
else
    # A forked child (D-Bus starting its daemon) is not the program's end.
    run=(valgrind --leak-check=full --show-leak-kinds=definite --errors-for-leak-kinds=definite
        --error-exitcode=99 --child-silent-after-fork=yes --num-callers=30
        --suppressions="$supp_dir/valgrind.supp" "$kabset")
fi

failures=0
end_program() {
    local how=$1
    shift
    local log="$work/$how.log"
    "${run[@]}" >"$log" 2>&1 &
    local pid=$!
    local fault=
    if ! "$driver" "$@" >>"$log" 2>&1; then
        fault="the window could not be reached"
        kill "$pid" 2>/dev/null
    fi
    # The program must end by itself; two minutes is far more than it needs, even
    # under valgrind on a busy machine.
    await_end "$pid" "$log" 1200 "$fault"
    fault=$end_fault
    if [ -n "$fault" ]; then
        echo "FAIL ($how): $fault"
        cat "$log"
        failures=$((failures + 1))
    else
        echo "ok ($how): exit status 0, no leak"
    fi
}

end_program "close box" close-box
end_program "Выход" click Command7

exit $((failures > 0))
