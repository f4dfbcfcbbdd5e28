# Sourced by the tests that run the real program on a virtual X server.

# require_tools <tool>...: ends the test as skipped (77) when one of them is missing.
require_tools() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "$tool is not installed"
            exit 77
        fi
    done
}

# start_xvfb <folder>: starts Xvfb, which picks a free display itself and writes its
# number (several tests may run at once), and exports DISPLAY for it; stop_xvfb ends it.
xvfb_pid=

start_xvfb() {
    local folder=$1
    exec 3>"$folder/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$folder/xvfb.log" 2>&1 &
    xvfb_pid=$!
    exec 3>&-
    for _ in $(seq 100); do
        [ -s "$folder/display" ] && break
        sleep 0.1
    done
    if ! [ -s "$folder/display" ]; then
        echo "Xvfb did not start:"
        cat "$folder/xvfb.log"
        return 1
    fi
    export DISPLAY=":$(head -n1 "$folder/display")"
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
}

stop_xvfb() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=
}

# await_end <pid> <log> <tenths> [fault]: waits up to <tenths> tenths of a second for
# the program to end by itself (then kills it), and judges how it ended. Sets
# end_status to its exit status and end_fault to the fault given, or else to the first
# of: it did not end, a non-zero exit status, a sanitizer or valgrind finding in its
# log; empty when it ended well. (Not run in $( ): wait needs the program as a child.)
end_status=
end_fault=
await_end() {
    local pid=$1 log=$2 limit=$3
    end_fault=${4:-}
    local waited=0
    while kill -0 "$pid" 2>/dev/null && [ $waited -lt "$limit" ]; do
        sleep 0.1
        waited=$((waited + 1))
    done
    if kill -0 "$pid" 2>/dev/null; then
        [ -z "$end_fault" ] && end_fault="the program did not end"
        kill -9 "$pid" 2>/dev/null
    fi
    end_status=0
    wait "$pid" || end_status=$?
    if [ "$end_status" -ne 0 ] && [ -z "$end_fault" ]; then end_fault="exit status $end_status"; fi
    if [ -z "$end_fault" ] &&
        grep -qE 'LeakSanitizer|definitely lost: [1-9]|Sanitizer|runtime error' "$log"; then
        end_fault="a sanitizer or valgrind finding"
    fi
}
