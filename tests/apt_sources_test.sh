#!/usr/bin/env bash
# The deb-src sources that the Windows build adds, and the archive a clean root is made from,
# come from this machine's apt sources: both formats, only enabled binary entries of the
# release, keys kept. Checked on sample apt directories, never on this machine's own.
set -euo pipefail
# shellcheck source=packaging/apt-sources.sh
source "$(dirname "$0")/../packaging/apt-sources.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
# Compares what a command printed with what was expected.
expect() {
    local what=$1 actual=$2 expected=$3
    if [ "$actual" != "$expected" ]; then
        echo "FAIL: $what"
        diff <(printf '%s\n' "$expected") <(printf '%s\n' "$actual") || true
        failures=$((failures + 1))
    fi
}

# A deb822 machine, as Debian 12 installs it plus what a school might add: a stanza switched off
# (last in its file, so that it must not carry over into the next), a third-party archive, a
# source-only stanza, suites of two releases in one stanza, lower-case field names, an embedded
# key and the files apt ignores.
deb822=$work/deb822
mkdir -p "$deb822/sources.list.d"
cat >"$deb822/sources.list.d/debian.sources" <<'EOF'
Types: deb
# a comment inside a stanza
URIs: http://packages.school.example/debian
Suites: bookworm bookworm-updates
Components: main contrib
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: http://packages.school.example/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://sources-only.example/debian
Suites: bookworm
Components: main

Types: deb
Enabled: no
URIs: http://old.example/debian
Suites: bookworm
Components: main
EOF
cat >"$deb822/sources.list.d/more.sources" <<'EOF'
types: deb deb-src
uris: http://proxy.example:3142/debian
  http://second.example/debian
suites: bullseye bookworm-backports
components: main
signed-by:
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 .
 bW9jaw==
 -----END PGP PUBLIC KEY BLOCK-----

Types: deb
URIs: https://vendor.example/node
Suites: nodistro
Components: main
EOF
echo 'deb http://ignored.example/debian bookworm main' \
    >"$deb822/sources.list.d/ignored.list.disabled"
expect "deb822 files" "$(deb_src_sources "$deb822" bookworm)" "$(cat <<'EOF'
Types: deb-src
URIs: http://packages.school.example/debian
Suites: bookworm bookworm-updates
Components: main contrib
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://packages.school.example/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://proxy.example:3142/debian http://second.example/debian
Suites: bookworm-backports
Components: main
Signed-By:
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 .
 bW9jaw==
 -----END PGP PUBLIC KEY BLOCK-----
EOF
)"
expect "deb822: the release's own archive" "$(debian_mirror "$deb822" bookworm)" \
    http://packages.school.example/debian

# One-line lists: options in brackets, comments, source lines, a third-party suite that merely
# contains the release's name, the security archive listed first
# and a second archive of the release after it.
oneline=$work/one-line
mkdir -p "$oneline/sources.list.d"
cat >"$oneline/sources.list" <<'EOF'
# deb http://commented.example/debian bookworm main
deb [ arch=amd64 signed-by=/usr/share/keyrings/debian-archive-keyring.gpg ] http://packages.school.example/debian-security bookworm-security main
deb-src http://packages.school.example/debian bookworm main
deb http://packages.school.example/debian bookworm main non-free-firmware # the school's own
deb [trusted=yes] http://local.example/debian bookworm-updates main
EOF
printf '%s\n' 'deb https://vendor.example/apt cloud-sdk-bookworm main' \
    'deb http://later.example/debian bookworm main' >"$oneline/sources.list.d/vendor.list"
expect "one-line lists" "$(deb_src_sources "$oneline" bookworm)" "$(cat <<'EOF'
Types: deb-src
URIs: http://packages.school.example/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://packages.school.example/debian
Suites: bookworm
Components: main non-free-firmware

Types: deb-src
URIs: http://local.example/debian
Suites: bookworm-updates
Components: main
Trusted: yes

Types: deb-src
URIs: http://later.example/debian
Suites: bookworm
Components: main
EOF
)"
expect "one-line: the release's own archive" "$(debian_mirror "$oneline" bookworm)" \
    http://packages.school.example/debian

# Nothing of the release, or no sources at all: nothing, so the caller can say so.
expect "another release" "$(deb_src_sources "$deb822" trixie)" ""
expect "no apt directory" "$(deb_src_sources "$work/none" bookworm)" ""
expect "no archive for debootstrap" "$(debian_mirror "$work/none" bookworm)" ""

[ "$failures" -eq 0 ] || exit 1
echo "passed"
