#!/usr/bin/env bash
# Makes docs/screenshot.png: the main window in the middle of a binary search for "C", with
# its prompt waiting, on a private X server.
#   docs/make-screenshot.sh [PATH-TO-QUORVANE]
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/release/quorvane}")

if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run --auto-servernum --server-args="-screen 0 420x600x24" \
        dbus-run-session -- "$0" "$program"
fi

"$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

window=""
for _ in $(seq 100); do
    window=$(xdotool search --sync --limit 1 --name '^Quorvane\(' 2>/dev/null) && break
    sleep 0.1
done
# Type the key into the focused input box, then press "２分探索法": Tab twice, Space.
xdotool type --window "$window" C
xdotool key --window "$window" Tab Tab space
xdotool search --sync --limit 1 --name '^Quorvane$' >/dev/null
sleep 0.5
xdotool key Return  # through to the second probe
sleep 0.5
import -window root -crop "$(xdotool getwindowgeometry --shell "$window" |
    awk -F= '/WIDTH/{w=$2} /HEIGHT/{h=$2} END{print w "x" h "+0+0"}')" docs/screenshot.png
echo "wrote docs/screenshot.png"
