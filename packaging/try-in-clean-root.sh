#!/usr/bin/env bash
# Proves the Debian package on a clean Debian 12: builds it from the release preset, installs it
# with apt into a fresh debootstrap root (with its Depends only, no Recommends), starts the
# program there on an X server of this machine and takes a screenshot, then purges it and checks
# that none of its files is left. Run by hand, as root or with sudo, with the machine's Debian
# mirror reachable.
#
#   packaging/try-in-clean-root.sh [--keep-cache]
#
#   --keep-cache   keep the bare root as build/clean-root-bookworm.tar so later runs skip
#                  debootstrap (every run still unpacks a fresh copy; it is made again
#                  once 30 days old)
#
# Leaves the screenshot in build/clean-root-shot.png.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=packaging/common.sh
source packaging/common.sh
# shellcheck source=packaging/clean-root.sh
source packaging/clean-root.sh

keep_cache=false
case "${1:-}" in
    --keep-cache) keep_cache=true ;;
    "") ;;
    *) sed -n '8,12s/^# \{0,1\}//p' "$0" >&2; exit 2 ;;
esac

repo=$(pwd)
root=$repo/build/clean-root
cache=$repo/build/clean-root-bookworm.tar
shot=$repo/build/clean-root-shot.png
work=$(mktemp -d)
results=()

# Each step's verdict, printed together at the end.
record() {
    results+=("$(printf '%-4s %s' "$1" "$2")")
    [ "$1" = PASS ] || failures=$((failures + 1))
}
check() {
    local what=$1
    shift
    if "$@"; then record PASS "$what"; else record FAIL "$what"; fi
}
summary() {
    echo
    if [ -n "${deb:-}" ]; then
        echo "$(basename "$deb"): $(stat -c %s "$deb") bytes," \
            "Installed-Size $(dpkg-deb -f "$deb" Installed-Size) KiB"
        echo "Depends: $(dpkg-deb -f "$deb" Depends)"
    fi
    [ -f "$shot" ] && echo "Screenshot: $shot"
    printf '%s\n' "${results[@]}"
    if [ "$failures" -eq 0 ]; then
        echo "PASS: the package installs, runs and purges cleanly on Debian 12"
    else
        echo "FAIL: $failures step(s) failed" >&2
        exit 1
    fi
}

# The program, its X server and the root go whatever happens.
clean_up_on_exit "rm -rf '$work'"

echo "== Building the package"
rm -f "$shot"
require_packages cmake ninja-build g++ qt6-base-dev libgl-dev dpkg-dev binutils \
    "${clean_root_packages[@]}"
rm -f build/release/quorvane_*.deb
cmake --preset release
cmake --build --preset release
(cd build/release && cpack -G DEB)
deb=$(echo build/release/quorvane_*_"$(dpkg --print-architecture)".deb)
[ -f "$deb" ] || { echo "cpack made no package" >&2; exit 1; }

echo "== Making a clean Debian 12 root"
make_clean_root "$cache" "$keep_cache"
as_root cp "$deb" "$root/var/tmp/"
package=/var/tmp/$(basename "$deb")

echo "== Installing $(basename "$deb") with apt"
in_root apt-get update -q
check "apt installs the package with its Depends alone" \
    in_root apt-get install -y -q --no-install-recommends "$package"
in_root dpkg-query -W quorvane >/dev/null 2>&1 || summary
missing_libraries=$(in_root ldd /usr/bin/quorvane | grep 'not found' || true)
check "every library of the program is installed" test -z "$missing_libraries"
in_root dpkg -L quorvane >"$work/listed"
# dpkg -L lists the package's directories too, which other packages may share; keep its files.
while read -r path; do
    [ -d "$root$path" ] || echo "$path"
done <"$work/listed" >"$work/files"

echo "== Starting the program under Xvfb"
# The X server and the tools that look at it run on this machine, as a desktop would: the root
# holds the package and what it depends on, nothing else.
start_x_server
start_in_root quorvane "$work/quorvane.log" "env DISPLAY=$display quorvane"
program=$started
if window_appears "$program" 30; then
    record PASS "its window appears"
    sleep 2  # let it finish painting
    screenshot "$shot"
    check "it is still running after the screenshot" running "$program"
else
    record FAIL "its window appears"
    echo "--- the program:" >&2
    cat "$work/quorvane.log" >&2
fi
stop_processes "$program"

echo "== Purging the package"
check "apt purges the package" in_root apt-get remove --purge -y -q quorvane
status=$(in_root dpkg-query -W -f='${Status}' quorvane 2>/dev/null || true)
check "dpkg no longer knows it" test -z "$status" -o "$status" = "unknown ok not-installed"
left=$(while read -r path; do [ -e "$root$path" ] && echo "$path"; done <"$work/files" || true)
[ -z "$left" ] || sed 's/^/left behind: /' <<<"$left" >&2
check "none of its $(wc -l <"$work/files") files is left" test -z "$left"

summary
