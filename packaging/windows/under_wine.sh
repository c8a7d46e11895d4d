#!/usr/bin/env bash
# The Windows checks on the X server test.sh started: FOLDER is the unpacked zip, INSTALLER the
# setup program. Each step says what it checked; the first failure stops the run.
set -euo pipefail
folder=$1
installer=$2

step() { echo "== windows: $*"; }

wineboot --init >/dev/null 2>&1
wineserver --wait

step "engine tests"
wine build/windows/engine_tests.exe --gtest_brief=1

step "smoke test from the unpacked zip"
(cd "$folder" && wine program_smoke_test.exe --gtest_brief=1)

# Windows scales the whole window at 125 %, 150 % and 200 %: the design holds in logical pixels.
step "the designed geometry at 100, 125, 150 and 200 % scaling"
for dpi in 120 144 192 96; do
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
    wineserver --kill || true  # read again at the next start
    wineserver --wait
    (cd "$folder" && QUORVANE_EXPECTED_SCALE=$(awk -v dpi="$dpi" 'BEGIN { print dpi / 96 }') \
        wine program_smoke_test.exe --gtest_filter='*LooksAsDesigned' --gtest_brief=1)
done

# The program itself: started from the folder, its main window shown in Japanese, then closed
# as a learner would (the window's close, then OK on the goodbye), ending with status 0. A
# window manager turns the close key into the window's close request.
step "the program starts and ends"
openbox >/dev/null 2>&1 &
wm=$!
(cd "$folder" && exec wine quorvane.exe) &
program=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name 'ハッシュ表探索' | head -n 1)
sleep 1
import -window root build/windows/quorvane-under-wine.png
xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4
goodbye=$(timeout 30 xdotool search --sync --onlyvisible --name '^Quorvane$' | head -n 1)
xdotool windowactivate --sync "$goodbye" key Return
status=0
timeout 30 tail --pid="$program" -f /dev/null || status=$?
wait "$program" || status=$?
kill "$wm" 2>/dev/null || true
if [ "$status" -ne 0 ]; then
    echo "quorvane.exe ended with status $status" >&2
    exit 1
fi

step "installer and uninstaller, for the current user"
wine "$(winepath -w "$PWD/$installer")" /S /CurrentUser
wineserver --wait
installed=$(winepath -u 'C:\users' | sed 's|/$||')
program_dir=$(find "$installed" -path '*/Programs/Quorvane' -type d | head -n 1)
if [ -z "$program_dir" ] || [ ! -f "$program_dir/quorvane.exe" ]; then
    echo "the installer left no quorvane.exe under $installed" >&2
    exit 1
fi
shortcut=$(find "$installed" -name 'Quorvane.lnk' | head -n 1)
[ -n "$shortcut" ] || { echo "no Start-menu entry" >&2; exit 1; }
echo "installed in $program_dir, Start-menu entry $shortcut"
# In place (_?=), so it finishes before this script goes on; it cannot remove itself there.
wine "$program_dir/uninstall.exe" /S "_?=$(winepath -w "$program_dir")"
wineserver --wait
rm -f "$program_dir/uninstall.exe"
left=$(find "$program_dir" -mindepth 1 2>/dev/null | head -n 5)
if [ -n "$left" ] || [ -e "$shortcut" ]; then
    echo "the uninstaller left: $left $( [ -e "$shortcut" ] && echo "$shortcut")" >&2
    exit 1
fi
step "all passed"
