#!/bin/bash
# Runs a command on a private X server, alone or under the openbox window manager:
#
#   on_private_display.sh WIDTHxHEIGHT bare|openbox COMMAND [ARG...]
#
# Its own server, so that a window manager there disturbs no other test.
set -euo pipefail
size=$1 wm=$2
shift 2

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"

if [ "$wm" = openbox ]; then
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    pids+=($!)
    # Ready once it has announced itself on the root window.
    ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
    for _ in $(seq 200); do
        ready && break
        sleep 0.1
    done
    ready || { echo "openbox did not start:" >&2; cat "$work/openbox.log" >&2; exit 1; }
fi

"$@"
