# Shared by the scripts that try something on a fresh Debian 12 root (packaging/
# try-in-clean-root.sh, .ci/fresh-root): sourced, not run. The caller sets $root to the directory
# the root is made in and calls clean_up_on_exit before it makes the root.
# shellcheck shell=bash disable=SC2034,SC2154

# shellcheck source=packaging/apt-sources.sh
source "$(dirname "${BASH_SOURCE[0]}")/apt-sources.sh"

# What this machine needs to make a root and to look at the programs started in it.
clean_root_packages=(debootstrap debian-archive-keyring xvfb x11-utils imagemagick)

# Runs a command as root: directly when we are root, through sudo otherwise.
as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs whichever of the given Debian packages are missing on this machine, so a warm machine
# does nothing.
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

# Makes a fresh root at $root from the bare root cached in CACHE, or with debootstrap (minbase,
# plus the comma-separated packages INCLUDE) when there is no cache or it is over 30 days old;
# with KEEP true a new bare root is saved as CACHE for later runs. Then mounts what programs
# expect of a running system and copies in what reaches the mirror.
#
#   make_clean_root CACHE KEEP [INCLUDE]
make_clean_root() {
    local cache=$1 keep=$2 include=${3:-} mirror
    remove_clean_root
    if [ -f "$cache" ] && [ -z "$(find "$cache" -mtime +30)" ]; then
        echo "Unpacking the bare root cached in $cache"
        as_root mkdir -p "$root"
        as_root tar -xpf "$cache" --numeric-owner -C "$root"
    else
        mirror=$(debian_mirror /etc/apt bookworm)
        if [ -z "$mirror" ]; then
            echo "No bookworm source in this machine's apt sources." >&2
            return 1
        fi
        as_root debootstrap --variant=minbase ${include:+--include="$include"} bookworm "$root" \
            "$mirror"
        if $keep; then
            # Written aside and renamed, so a concurrent or interrupted run never reads half a file.
            as_root mkdir -p "$(dirname "$cache")"
            as_root tar -cpf "$cache.$$" --numeric-owner -C "$root" .
            as_root mv "$cache.$$" "$cache"
        fi
    fi
    # No service of an installed package may start: the root shares the host's kernel.
    printf '#!/bin/sh\nexit 101\n' | as_root tee "$root/usr/sbin/policy-rc.d" >/dev/null
    as_root chmod 755 "$root/usr/sbin/policy-rc.d"
    # Name lookups and apt's settings as on this machine, which is how it reaches its mirror.
    as_root cp -L /etc/resolv.conf "$root/etc/resolv.conf"
    as_root cp /etc/apt/apt.conf.d/* "$root/etc/apt/apt.conf.d/" 2>/dev/null || true
    # The certificate authorities this machine adds to Debian's, which is how it reaches npm's
    # registry over TLS where a proxy stands between; ca-certificates takes them in when the
    # root installs it.
    if compgen -G "/usr/local/share/ca-certificates/*.crt" >/dev/null; then
        as_root mkdir -p "$root/usr/local/share/ca-certificates"
        as_root cp /usr/local/share/ca-certificates/*.crt "$root/usr/local/share/ca-certificates/"
    fi
    # Every installed Debian has one (systemd-machine-id-setup writes it at first boot); D-Bus
    # refuses to start a bus without it, and debootstrap leaves it out.
    tr -d - </proc/sys/kernel/random/uuid | as_root tee "$root/etc/machine-id" >/dev/null

    # Private mounts, so nothing mounted below them ever shows on the host.
    as_root mount -t proc proc "$root/proc"
    as_root mount -t sysfs -o ro sysfs "$root/sys"
    as_root mount --bind /dev "$root/dev"
    as_root mount --make-private "$root/dev"
    as_root mount --bind /dev/pts "$root/dev/pts"  # apt and dpkg want a terminal for their logs
    as_root mount -t tmpfs tmpfs "$root/dev/shm"
    # X servers pick a free display by the lock files in /tmp but listen on abstract sockets, which
    # the root shares with the host: with /tmp shared too, the root's X servers and the host's see
    # each other instead of failing on the same display.
    as_root mount --bind /tmp "$root/tmp"
    as_root mount --make-private "$root/tmp"
}

# Unmounts everything below $root, deepest first, and deletes it. The root is only deleted once
# nothing is mounted inside it any more, so a failed unmount can never take the host's files
# with it.
remove_clean_root() {
    local mount
    [ -d "$root" ] || return 0
    while read -r mount; do
        as_root umount "$mount" 2>/dev/null || as_root umount --lazy "$mount"
    done < <(mounts_below_root | sort -r)
    if [ -n "$(mounts_below_root)" ]; then
        echo "Still mounted under $root; not deleting it." >&2
        return 1
    fi
    as_root rm -rf --one-file-system "$root"
}
mounts_below_root() {
    findmnt -rno TARGET | awk -v prefix="$root/" 'index($0, prefix) == 1'
}

# Runs a command inside the root with a plain environment, as a login as root would have.
in_root() {
    as_root chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
        LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@" </dev/null
}

# Starts a shell command inside the root in the background, its output in LOG, and sets $started
# to its pid. The command writes that pid itself before it execs: the pid of a background job
# here would be a subshell's or sudo's, and killing those leaves it running.
#
#   start_in_root NAME LOG COMMAND
clean_root_pids=()
start_in_root() {
    local name=$1 log=$2 command=$3 pid_file _
    pid_file=$root/run/$name.pid
    in_root sh -c "echo \$\$ >/run/$name.pid; exec $command" >"$log" 2>&1 &
    for _ in $(seq 50); do
        [ -s "$pid_file" ] && break
        sleep 0.1
    done
    started=$(cat "$pid_file")
    clean_root_pids+=("$started")
}
running() { as_root kill -0 "$1" 2>/dev/null; }
# Stops the given processes and waits until they are gone, so the root can be unmounted; one
# that ignores SIGTERM for 5 seconds is killed.
stop_processes() {
    local pid _
    for pid in "$@"; do as_root kill "$pid" 2>/dev/null || true; done
    for pid in "$@"; do
        for _ in $(seq 50); do running "$pid" || break; sleep 0.1; done
        if running "$pid"; then as_root kill -KILL "$pid" 2>/dev/null || true; fi
    done
}

# Starts a private X server on this machine and sets $display to it. Programs in the root reach
# it as they would a desktop's: the root shares /tmp and the abstract sockets with the host.
# -displayfd lets the server pick a display that is free.
clean_root_x_pid=
start_x_server() {
    local number _
    number=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$number" >/dev/null 2>&1 &
    clean_root_x_pid=$!
    for _ in $(seq 50); do [ -s "$number" ] && break; sleep 0.1; done
    display=:$(tr -dc 0-9 <"$number")
    rm -f "$number"
}

# Waits up to SECONDS for the program's main window (titled Quorvane) on $display; fails at
# once if the process PID ends first.
#
#   window_appears PID SECONDS
window_appears() {
    local pid=$1 deadline=$((SECONDS + $2)) windows
    while [ "$SECONDS" -lt "$deadline" ]; do
        windows=$(xwininfo -display "$display" -root -tree 2>/dev/null || true)
        grep -q '"Quorvane' <<<"$windows" && return 0
        running "$pid" || return 1
        sleep 1
    done
    return 1
}

# Saves what $display shows as a PNG. (import, unlike xwd, paints transient dialogs too.)
screenshot() {
    import -display "$display" -window root "$1"
}

# Cleans up whenever the caller ends: at its exit, and at a signal that interrupts or kills it
# (a CI timeout, Ctrl+C), which becomes an exit so that the same cleanup runs. CLEANUP, the
# caller's own, runs first.
#
#   clean_up_on_exit CLEANUP
clean_up_on_exit() {
    # shellcheck disable=SC2064 # the caller's cleanup is fixed now
    trap "$1; clean_root_cleanup" EXIT
    trap 'exit 129' HUP
    trap 'exit 130' INT
    trap 'exit 143' TERM
}

# Whatever still runs in the root goes (an interrupted apt-get, say, keeps its mounts busy), then
# the mounts and the root.
clean_root_cleanup() {
    local strays
    set +e  # every step is tried, whatever failed before
    stop_processes "${clean_root_pids[@]}"
    mapfile -t strays < <(as_root find /proc -mindepth 2 -maxdepth 2 -name root -lname "$root" \
        -printf '%h\n' 2>/dev/null | sed 's|^/proc/||')
    stop_processes "${strays[@]}"
    [ -z "$clean_root_x_pid" ] || stop_processes "$clean_root_x_pid"
    wait 2>/dev/null || true
    remove_clean_root || true
}
