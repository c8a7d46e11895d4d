# Shared by the packaging scripts: sourced, not run.
# shellcheck shell=bash disable=SC2034

packaging_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# The files of package-files.txt, one a line, without its comments.
expected_files() {
    grep -v '^#' "$packaging_dir/package-files.txt"
}

# Compares a sorted list of installed files (relative, one a line) with package-files.txt.
check_file_list() {
    local what=$1 actual=$2 difference
    if ! difference=$(diff <(expected_files) <(printf '%s\n' "$actual")); then
        fail "$what differs from package-files.txt (< missing, > unexpected):"
        printf '%s\n' "$difference" >&2
    fi
}

# Width and height of a PNG, from its IHDR chunk.
png_size() {
    od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d\n", $3 * 256 + $4, $7 * 256 + $8 }'
}

finish() {
    if [ "$failures" -eq 0 ]; then
        echo "PASS: $1"
    else
        echo "$failures check(s) failed: $1" >&2
        exit 1
    fi
}
