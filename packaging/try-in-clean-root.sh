#!/usr/bin/env bash
# Proves the Debian package on a clean Debian 12: builds it from the release preset, installs it
# with apt into a fresh debootstrap root (with its Depends only, no Recommends), starts the
# program there under Xvfb and takes a screenshot, then purges it and checks that none of its
# files is left. Run by hand, as root or with sudo, with the machine's Debian mirror reachable.
#
#   packaging/try-in-clean-root.sh [--keep-cache]
#
#   --keep-cache   keep the bare root as build/clean-root-bookworm.tar so later runs skip
#                  debootstrap (every run still unpacks a fresh copy; delete the file to renew)
#
# Leaves the screenshot in build/clean-root-shot.png.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=packaging/common.sh
source packaging/common.sh

# Runs a command as root: directly when we are root, through sudo otherwise.
as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs whichever of the given Debian packages are missing, so a warm machine does nothing.
require_packages() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return
    echo "Installing: ${missing[*]}"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q </dev/null
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
        "${missing[@]}" </dev/null
}

keep_cache=false
case "${1:-}" in
    --keep-cache) keep_cache=true ;;
    "") ;;
    *) sed -n '7,10s/^# \{0,1\}//p' "$0" >&2; exit 2 ;;
esac

repo=$(pwd)
root=$repo/build/clean-root
cache=$repo/build/clean-root-bookworm.tar
shot=$repo/build/clean-root-shot.png
work=$(mktemp -d)
pids=()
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

# Mounts, processes and the root go whatever happens; the root is only deleted once nothing is
# mounted inside it any more, so a failed unmount can never take the host's files with it.
remove_root() {
    local mount
    for mount in dev/pts dev/shm proc; do
        if mountpoint -q "$root/$mount" 2>/dev/null; then as_root umount "$root/$mount"; fi
    done
    [ -d "$root" ] || return 0
    if findmnt -rno TARGET | grep -q "^$root/"; then
        echo "Still mounted under $root; not deleting it." >&2
        return 1
    fi
    as_root rm -rf --one-file-system "$root"
}
cleanup() {
    stop_in_root "${pids[@]}"
    # Whatever else still runs in the root (an interrupted apt-get, say) keeps its mounts busy.
    local strays
    mapfile -t strays < <(as_root find /proc -mindepth 2 -maxdepth 2 -name root -lname "$root" \
        -printf '%h\n' 2>/dev/null | sed 's|^/proc/||')
    stop_in_root "${strays[@]}"
    remove_root || true
    rm -rf "$work"
}
trap cleanup EXIT

# The Debian mirror this machine already uses for bookworm, from its apt sources (deb822 files
# or one-line lists), so no host is written down here.
debian_mirror() {
    local file
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        awk 'BEGIN { RS = ""; FS = "\n" }
            {
                types = uris = suites = ""; enabled = 1
                for (i = 1; i <= NF; i++) {
                    if ($i ~ /^Types:/) types = " " substr($i, 7) " "
                    if ($i ~ /^URIs:/) uris = substr($i, 6)
                    if ($i ~ /^Suites:/) suites = " " substr($i, 8) " "
                    if ($i ~ /^Enabled:[ \t]*no/) enabled = 0
                }
                if (enabled && types ~ /[ \t]deb[ \t]/ && suites ~ /[ \t]bookworm[ \t]/) {
                    split(uris, first, " "); print first[1]
                }
            }' "$file"
    done
    { cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null || true; } |
        sed -n 's/^deb[[:space:]]\+\(\[[^]]*\][[:space:]]\+\)\{0,1\}\([^[:space:]]\+\)[[:space:]]\+bookworm[[:space:]].*/\2/p'
}

# Runs a command inside the root with a plain environment.
in_root() {
    as_root chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
        LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"
}

# Starts a shell command inside the root in the background, its output in $work/NAME.log, and
# sets $started to its pid. The command writes that pid itself before it execs: the pid of a
# background job here would be a subshell's or sudo's, and killing those leaves it running.
start_in_root() {
    local name=$1 command=$2 _
    in_root sh -c "echo \$\$ >/tmp/$name.pid; exec $command" >"$work/$name.log" 2>&1 &
    for _ in $(seq 50); do
        [ -s "$root/tmp/$name.pid" ] && break
        sleep 0.1
    done
    started=$(cat "$root/tmp/$name.pid")
    pids+=("$started")
}
running() { as_root kill -0 "$1" 2>/dev/null; }
# Stops what start_in_root started and waits until it is gone, so the root can be unmounted.
stop_in_root() {
    local pid _
    for pid in "$@"; do as_root kill "$pid" 2>/dev/null || true; done
    for pid in "$@"; do
        for _ in $(seq 50); do running "$pid" || break; sleep 0.1; done
    done
    wait 2>/dev/null || true
}

echo "== Building the package"
rm -f "$shot"
require_packages cmake ninja-build g++ qt6-base-dev libgl-dev dpkg-dev binutils debootstrap \
    debian-archive-keyring
rm -f build/release/quorvane_*.deb
cmake --preset release
cmake --build --preset release
(cd build/release && cpack -G DEB)
deb=$(echo build/release/quorvane_*_"$(dpkg --print-architecture)".deb)
[ -f "$deb" ] || { echo "cpack made no package" >&2; exit 1; }

echo "== Making a clean Debian 12 root"
mirror=$(debian_mirror | sed -n 1p)
[ -n "$mirror" ] || { echo "No bookworm source in this machine's apt sources." >&2; exit 1; }
remove_root
if [ -f "$cache" ]; then
    as_root mkdir -p "$root"
    as_root tar -xpf "$cache" --numeric-owner -C "$root"
else
    as_root debootstrap --variant=minbase bookworm "$root" "$mirror"
    if $keep_cache; then as_root tar -cpf "$cache" --numeric-owner -C "$root" .; fi
fi
# No service of an installed package may start: the root shares the host's kernel.
printf '#!/bin/sh\nexit 101\n' | as_root tee "$root/usr/sbin/policy-rc.d" >/dev/null
as_root chmod 755 "$root/usr/sbin/policy-rc.d"
# Name lookups and apt's settings as on this machine, which is how it reaches its mirror.
as_root cp -L /etc/resolv.conf "$root/etc/resolv.conf"
as_root cp /etc/apt/apt.conf.d/* "$root/etc/apt/apt.conf.d/" 2>/dev/null || true
as_root mount -t proc proc "$root/proc"
as_root mount -t tmpfs tmpfs "$root/dev/shm"
as_root mount --bind /dev/pts "$root/dev/pts"  # apt and dpkg want a terminal for their logs
as_root cp "$deb" "$root/tmp/"
package=/tmp/$(basename "$deb")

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
in_root apt-get install -y -q --no-install-recommends xvfb x11-utils imagemagick
# -displayfd picks a free display: X's abstract sockets are shared with the host. The number
# goes to a file in the root, as sudo would close an inherited descriptor.
start_in_root xvfb 'Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>/tmp/display'
for _ in $(seq 50); do [ -s "$root/tmp/display" ] && break; sleep 0.2; done
display=:$(tr -dc 0-9 <"$root/tmp/display" || true)
start_in_root quorvane "env DISPLAY=$display quorvane"
program=$started
window_appears() {
    local _ windows
    for _ in $(seq 60); do
        windows=$(in_root env DISPLAY="$display" xwininfo -root -tree 2>/dev/null || true)
        grep -q Quorvane <<<"$windows" && return 0
        running "$program" || return 1
        sleep 0.5
    done
    return 1
}
if window_appears; then
    record PASS "its window appears"
    sleep 2  # let it finish painting
    in_root env DISPLAY="$display" import -window root /tmp/shot.png
    as_root cat "$root/tmp/shot.png" >"$shot"
    check "it is still running after the screenshot" running "$program"
else
    record FAIL "its window appears"
    echo "--- Xvfb:" >&2
    cat "$work/xvfb.log" >&2
    echo "--- the program:" >&2
    cat "$work/quorvane.log" >&2
fi
stop_in_root "${pids[@]}"
pids=()

echo "== Purging the package"
check "apt purges the package" in_root apt-get remove --purge -y -q quorvane
status=$(in_root dpkg-query -W -f='${Status}' quorvane 2>/dev/null || true)
check "dpkg no longer knows it" test -z "$status" -o "$status" = "unknown ok not-installed"
left=$(while read -r path; do [ -e "$root$path" ] && echo "$path"; done <"$work/files" || true)
[ -z "$left" ] || sed 's/^/left behind: /' <<<"$left" >&2
check "none of its $(wc -l <"$work/files") files is left" test -z "$left"

summary
