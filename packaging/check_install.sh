#!/usr/bin/env bash
# Installs a build tree into a scratch root the way a distribution does (prefix /usr, DESTDIR) and
# checks what lands there: exactly the files of package-files.txt, a valid desktop entry and
# metainfo, icons of the size their folder names, and names that point at each other.
#
#   check_install.sh BUILD_DIR VERSION APP_ID
set -euo pipefail
# shellcheck source=packaging/common.sh
source "$(dirname "$0")/common.sh"
build=$1 version=$2 app_id=$3

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null

check_file_list "installed files" "$(cd "$root" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)"

desktop=$root/usr/share/applications/$app_id.desktop
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml

# desktop-file-validate exits 0 on warnings too; any remark is a fault here.
report=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$report" ] ||
    fail "desktop-file-validate: $report"

# AppStream 0.16 (Debian 12) does not know <developer> yet, which its successors require; that
# remark is the only one allowed.
report=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli validate: $report"
remarks=$(printf '%s\n' "$report" | grep -E '^[EWI]: ' | grep -v 'unknown-tag developer$' || true)
[ -z "$remarks" ] || fail "appstreamcli validate remarks: $remarks"

# A RUNPATH would make the installed program look for libraries beside itself first.
dynamic=$(readelf -d "$root/usr/bin/quorvane")
grep -Eq '\((RPATH|RUNPATH)\)' <<<"$dynamic" && fail "usr/bin/quorvane has a RUNPATH"

# Desktop entry, metainfo, icons and program must agree on their names, or the launcher shows no
# icon or starts nothing.
desktop_key() { sed -n "s/^$1=//p" "$desktop"; }
metainfo_text() { sed -n "\|<$1>|{s|.*<$1>\(.*\)</${1%% *}>.*|\1|p;q}" "$metainfo"; }
exec_program=$(desktop_key Exec | cut -d' ' -f1)
[ -x "$root/usr/bin/$exec_program" ] || fail "Exec=$exec_program is not an installed program"
[ "$(desktop_key Icon)" = "$app_id" ] || fail "Icon=$(desktop_key Icon), icons install as $app_id"
[ "$(metainfo_text id)" = "$app_id" ] || fail "metainfo id is $(metainfo_text id)"
launchable=$(metainfo_text 'launchable type="desktop-id"')
[ "$launchable" = "$app_id.desktop" ] || fail "metainfo launches $launchable"
binary=$(metainfo_text binary)
[ -x "$root/usr/bin/$binary" ] || fail "metainfo provides $binary, which is not installed"

# The newest release in the metainfo is the first one; software centres show it as the version.
newest=$(sed -n '/<release /{s/.*version="\([^"]*\)".*/\1/p;q}' "$metainfo")
[ "$newest" = "$version" ] || fail "newest metainfo release is '$newest', the project is $version"

for icon in "$root"/usr/share/icons/hicolor/*x*/apps/*.png; do
    folder=$(basename "$(dirname "$(dirname "$icon")")")
    size=$(png_size "$icon")
    [ "$size" = "$folder" ] || fail "${icon#"$root"} is $size"
done
svg=$root/usr/share/icons/hicolor/scalable/apps/$app_id.svg
grep -q '<svg' "$svg" || fail "${svg#"$root"} is not an SVG picture"

finish "install into /usr"
