#!/bin/sh
# With no font that covers Japanese, the program says so in one line naming the package to
# install, and carries on; with the usual fonts it says nothing of the kind.
#   missing_font_test.sh PROGRAM
program=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -m 700 "$dir/runtime"
# Only DejaVu, which has no Japanese.
cat >"$dir/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>$dir/cache</cachedir>
</fontconfig>
CONF

# Still running after two seconds (timeout's status 124) means it carried on.
run() {
    env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$dir/runtime" "$@" timeout 2 "$program" \
        2>"$dir/stderr"
    echo $?
}
fail() { echo "FAILED: $1"; cat "$dir/stderr"; exit 1; }

status=$(run FONTCONFIG_FILE="$dir/fonts.conf")
cat "$dir/stderr"
[ "$status" -eq 124 ] || fail "exit status $status: it did not carry on"
[ "$(grep -c 'Japanese' "$dir/stderr")" -eq 1 ] &&
    grep -q '^quorvane: no installed font covers Japanese.*fonts-ipafont-gothic$' "$dir/stderr" ||
    fail "not one line naming what is missing and fonts-ipafont-gothic"

status=$(run)
[ "$status" -eq 124 ] || fail "exit status $status with the usual fonts"
grep -q 'fonts-ipafont-gothic' "$dir/stderr" && fail "complains although a Japanese font is installed"
echo "passed"
