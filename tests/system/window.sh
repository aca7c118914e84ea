#!/usr/bin/env bash
# Usage: window.sh BUILD_DIR
# The game in a real window: it takes a real click, also after a resize, and ends cleanly when told to. Without a
# display or OpenGL ES 3 it says so in a line; without a sound device it plays on.
set -euo pipefail
game=$1/drovane

fail() {
    echo "window: $1" >&2
    exit 1
}

if [ "${2:-}" != --inside ]; then
    data=$(mktemp -d)
    trap 'rm -rf "$data"' EXIT
    export ALSOFT_DRIVERS=null
    unset WAYLAND_DISPLAY SDL_VIDEODRIVER
    if message=$(env -u DISPLAY "$game" --data "$data" 2>&1); then fail "it started with no display"; fi
    [[ $message == *"no display"* && $message != *$'\n'* ]] || fail "with no display it said: $message"
    xvfb-run -a -s "-screen 0 1280x720x24" bash "$0" "$1" --inside "$data"
    exit
fi

data=$3
if message=$(MESA_GLES_VERSION_OVERRIDE=2.0 "$game" --data "$data/old-driver" 2>&1); then
    fail "it started without OpenGL ES 3"
fi
[[ $message == *"OpenGL ES 3"* && $message != *$'\n'* ]] || fail "without OpenGL ES 3 it said: $message"

# With no --data, the saved state lies in the user's data folder.
XDG_DATA_HOME=$data "$game" --size 640x360 --scene Sample &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
window=$(timeout 120 xdotool search --sync --onlyvisible --pid $pid) || fail "no window appeared"

clicks() { sqlite3 -readonly "$data/drovane/prefs.db" "SELECT value FROM prefs WHERE key = 'Sample-Clicks'" 2>/dev/null || true; }

# Clicks there until the count moves, since the scene may still be on its way.
click_until_counted() {
    local before
    before=$(clicks)
    for _ in $(seq 60); do
        xdotool mousemove --window "$window" "$1" "$2" click 1
        sleep 1
        if ((${before:-0} < $(clicks) + 0)); then return; fi
    done
    fail "a click at $1,$2 was not counted"
}

click_until_counted 320 324
xdotool windowmove "$window" 0 0 windowsize --sync "$window" 1280 720
click_until_counted 640 648

kill -TERM $pid
wait $pid || fail "it ended with status $?"

# With no sound device it plays on, silent.
ALSOFT_DRIVERS=none "$game" --data "$data/silent" --scene Sample 2>"$data/silent.log" &
pid=$!
timeout 120 xdotool search --sync --onlyvisible --pid $pid >/dev/null || fail "with no sound device no window appeared"
kill -TERM $pid
wait $pid || fail "with no sound device it ended with status $?"
grep -q "silent" "$data/silent.log" || fail "with no sound device it said: $(cat "$data/silent.log")"
