#!/bin/bash
# Runs a command as a client of the weston compositor, which shows its desktop in a window of
# the X server on DISPLAY (start it there with on_private_display.sh):
#
#   under_weston.sh COMMAND [ARG...]
#
# Input sent to that X server (xdotool) reaches weston as the learner's mouse and keyboard.
# Weston's window covers that server's screen from its top-left corner, so a point of weston's
# desktop is the same point of the X server's screen.
set -euo pipefail

work=$(mktemp -d)
weston_pid=
cleanup() {
    if [ -n "$weston_pid" ]; then
        kill "$weston_pid" 2>/dev/null || true
        wait "$weston_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

command -v weston >/dev/null || { echo "weston is not installed" >&2; exit 77; }
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# No panel: the desktop's top-left is the output's, where a maximised window then lies.
cat >"$work/weston.ini" <<'INI'
[core]
idle-time=0
[shell]
panel-position=none
locking=false
INI
read -r width height < <(xdpyinfo | sed -n 's/^ *dimensions: *\([0-9]*\)x\([0-9]*\) pixels.*/\1 \2/p')
weston --backend=x11-backend.so --config="$work/weston.ini" --socket=wayland-quorvane \
    --width="$width" --height="$height" >"$work/weston.log" 2>&1 &
weston_pid=$!
shown() { xwininfo -root -tree | grep -q "\"Weston Compositor.*${width}x${height}+0+0"; }
for _ in $(seq 200); do
    [ -S "$XDG_RUNTIME_DIR/wayland-quorvane" ] && shown && break
    sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/wayland-quorvane" ] && shown || {
    echo "weston did not start:" >&2
    cat "$work/weston.log" >&2
    exit 1
}

WAYLAND_DISPLAY=wayland-quorvane QT_QPA_PLATFORM=wayland "$@"
