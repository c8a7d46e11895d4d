#!/usr/bin/env bash
# Makes the Debian package from a build tree and checks it: exactly the files of
# package-files.txt, owned by root with the usual modes, a stripped program, and control fields
# that let apt install it on a plain system (the Qt libraries, the Japanese font and Qt's
# Japanese texts), a changelog whose newest entry is this version, and nothing lintian warns
# about.
#
#   check_deb.sh BUILD_DIR VERSION
set -euo pipefail
# shellcheck source=packaging/common.sh
source "$(dirname "$0")/common.sh"
build=$1 version=$2

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1; then
    cat "$out/cpack.log" >&2
    fail "cpack"
    finish "Debian package"
fi
deb=$out/quorvane_${version}_$(dpkg --print-architecture).deb
if [ ! -f "$deb" ]; then
    fail "no $(basename "$deb"); cpack made: $(cd "$out" && echo *.deb)"
    finish "Debian package"
fi

# dpkg-deb -c: mode owner/group size date time path
listing=$(dpkg-deb -c "$deb")
check_file_list "packaged files" \
    "$(awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' <<<"$listing" | LC_ALL=C sort)"
wrong_modes=$(awk '{
        want = $1 ~ /^d/ ? "drwxr-xr-x" : $6 ~ /^\.\/usr\/bin\// ? "-rwxr-xr-x" : "-rw-r--r--"
        if ($1 != want || $2 != "root/root") print
    }' <<<"$listing")
[ -z "$wrong_modes" ] || fail "entries with an unusual mode or owner:"$'\n'"$wrong_modes"

field() { dpkg-deb -f "$deb" "$1"; }
while read -r name want; do
    [ "$(field "$name")" = "$want" ] || fail "$name is '$(field "$name")', not '$want'"
done <<EOF_FIELDS
Package quorvane
Version $version
Architecture $(dpkg --print-architecture)
Section education
EOF_FIELDS

# Depends: "a (>= 1), b | c, d" -> one package name a line.
depends=$(field Depends | tr ',|' '\n' | sed 's/(.*)//; s/[[:space:]]//g')
for package in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6 fonts-ipafont-gothic \
    qt6-translations-l10n; do
    grep -qx "$package" <<<"$depends" || fail "Depends lacks $package: $(field Depends)"
done

program=$out/quorvane.bin
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/bin/quorvane >"$program"
sections=$(readelf -S "$program")
grep -q '\.symtab' <<<"$sections" && fail "usr/bin/quorvane is not stripped"

newest=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/quorvane/changelog.gz |
    gzip -dc | sed -n '1s/^quorvane (\([^)]*\)).*/\1/p')
[ "$newest" = "$version" ] || fail "newest changelog entry is '$newest', the package is $version"

if ! report=$(lintian --fail-on error,warning "$deb" 2>&1); then
    fail "lintian:"$'\n'"$report"
fi

finish "Debian package $(basename "$deb")"
