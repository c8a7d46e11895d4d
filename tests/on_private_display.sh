#!/bin/bash
# Runs a command on a private X server, alone or under the openbox window manager:
#
#   on_private_display.sh WIDTHxHEIGHT bare|openbox COMMAND [ARG...]
#
# Its own server, so that a window manager there disturbs no other test. The command runs with
# an empty home of its own, and fails the run if it leaves anything there: the program keeps
# no settings.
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
    # Ready once it has announced itself on the root window. On a busy machine it may find the
    # new server not yet answering, and give up: it is started again then.
    ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
    openbox_pid=
    for _ in $(seq 200); do
        if [ -z "$openbox_pid" ] || ! kill -0 "$openbox_pid" 2>/dev/null; then
            openbox --sm-disable >"$work/openbox.log" 2>&1 &
            openbox_pid=$!
            pids+=("$openbox_pid")
        fi
        ready && break
        sleep 0.1
    done
    ready || { echo "openbox did not start:" >&2; cat "$work/openbox.log" >&2; exit 1; }
fi

home="$work/home"
mkdir "$home"
status=0
env -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_DATA_HOME -u XDG_STATE_HOME HOME="$home" "$@" ||
    status=$?
left=$(find "$home" -mindepth 1)
if [ -n "$left" ]; then
    echo "written under the home directory:" >&2
    echo "$left" >&2
    [ "$status" -ne 0 ] || status=1
fi
exit "$status"
