#!/usr/bin/env bash
# Builds the benchmarks and runs them on a private X server: the lesson's core without a window,
# start-up against an empty Qt window, then the time from a click to its prompt, then choosing a
# step to review, then the record open beside the table (a search step's CPU, the panel's first
# opening, a zoom step), then the データの大きさ tab (the sweep's time, peak memory, clicks while
# it measures); or the memory soak. By hand, on a quiet machine; never in CI.
#
#   bench/run.sh         start-up, click to prompt, step review, the record and the sizes
#   bench/run.sh soak    memory through 300 searches and 500 window cycles (about 10 minutes)
#
# Exits 1 if a target is missed; raw figures go to bench/results/.
set -euo pipefail
cd "$(dirname "$0")/.."

missing=()
command -v Xvfb >/dev/null || missing+=(xvfb)
command -v dbus-run-session >/dev/null || missing+=(dbus-daemon)
fc-list :family=IPAPGothic family | grep -q . || missing+=(fonts-ipafont-gothic)
if [ ${#missing[@]} -gt 0 ]; then
    echo "Missing: apt-get install -y ${missing[*]}" >&2
    exit 2
fi

cmake --preset bench
if [ "${1:-}" = soak ]; then
    cmake --build --preset bench --target bench_soak
    exec /usr/bin/python3 bench/run_soak.py
fi
# Only the probes: the benchmarks need nothing else built.
cmake --build --preset bench --target bench_startup_bare bench_startup_quorvane bench_prompt \
    bench_review bench_record bench_core bench_size

status=0
# The lesson's core needs no display: a search's steps under 1 ms, a binary search of a million
# keys counted under 2 µs.
mkdir -p bench/results
./build/bench/bench/bench_core | tee bench/results/core.txt |
    awk '$1 == "steps" && $3 > 1e6 { bad = 1 } $1 == "count_binary" && $2 == 1000000 && $3 > 2000 { bad = 1 }
         END { exit bad }' || status=1
echo
/usr/bin/python3 bench/run_startup.py || status=1
echo
/usr/bin/python3 bench/run_prompt.py || status=1
echo
/usr/bin/python3 bench/run_review.py || status=1
echo
/usr/bin/python3 bench/run_record.py || status=1
echo
/usr/bin/python3 bench/run_size.py || status=1
exit "$status"
