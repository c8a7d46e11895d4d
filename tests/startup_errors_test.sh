#!/bin/sh
# When Qt cannot start, the program passes on what Qt said, then says in one line what to do,
# and exits with status 1, no core dump.
#   startup_errors_test.sh PROGRAM no-display     nothing to show windows on
#   startup_errors_test.sh PROGRAM bad-platform   a display, but an unknown platform plugin
program=$1
case $2 in
    no-display)
        out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>&1)
        status=$?
        qt_said='could not connect to display'
        advice='^quorvane: cannot open a display; start it from an X11 or Wayland desktop$'
        ;;
    bad-platform)
        [ -n "${DISPLAY:-}" ] || { echo "needs an X server; ./dev.sh test provides one"; exit 77; }
        out=$(QT_QPA_PLATFORM=nonsense "$program" 2>&1)
        status=$?
        qt_said='Could not find the Qt platform plugin "nonsense"'
        advice='^quorvane: Qt has no platform plugin "nonsense"; unset QT_QPA_PLATFORM'
        ;;
esac
printf '%s\n' "$out"
fail() { echo "FAILED: $1"; exit 1; }
[ "$status" -eq 1 ] || fail "exit status $status, not 1"
printf '%s\n' "$out" | grep -qF "$qt_said" || fail "Qt's own message is missing"
printf '%s\n' "$out" | tail -n 1 | grep -q "$advice" || fail "the last line is not the advice"
[ "$(printf '%s\n' "$out" | grep -c '^quorvane:')" -eq 1 ] || fail "not one line of advice"
if [ "$2" = bad-platform ]; then
    printf '%s\n' "$out" | grep -q 'cannot open a display' && fail "blames the display"
fi
echo "passed"
