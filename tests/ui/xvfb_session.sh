# Sourced by the tests that run the real program on a virtual X server.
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
