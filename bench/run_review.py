#!/usr/bin/python3
"""Step review: choosing a step of a search 1,000 searches back, to its table on screen.

Runs the review probe, which works inside the running program, on a private Xvfb inside a
session bus. Targets: the table painted within one frame (16 ms) at the 90th percentile of the
moves; a recorded search's steps at most 4 KiB, for every method and key. The heap that the
searches added, record lines included, is shown per search beside it. Exits 1 if a target is
missed.
"""

import argparse
import os
import subprocess
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import desktop  # noqa: E402

TARGET_MS = 16
TARGET_BYTES = 4096
METHODS = ["線形", "２分", "ハッシュ"]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--searches", type=int, default=1000, help="searches after the first (1000)")
    parser.add_argument("--moves", type=int, default=100, help="steps chosen (100)")
    options = desktop.parse_options(parser)

    path = desktop.probe(options.build_dir, "bench_review")
    busy_before = desktop.wait_for_quiet()
    result = subprocess.run([path, str(options.searches), str(options.moves)],
                            capture_output=True, text=True, timeout=1800, check=False)
    lines = [line.split() for line in result.stdout.splitlines()]
    moves = [int(line[1]) / 1e6 for line in lines if line[0] == "move"]
    steps = [(METHODS[int(line[1])], line[2], int(line[3])) for line in lines
             if line[0] == "step_bytes"]
    heap = [int(line[1]) for line in lines if line[0] == "heap"]
    if result.returncode != 0 or len(moves) != options.moves or not heap:
        raise SystemExit(f"bench_review failed ({result.returncode}):\n{result.stderr}")
    busy_after = desktop.other_cpu_use()
    csv_path = desktop.results_file("review")
    with open(csv_path, "w", encoding="utf-8") as csv:
        csv.write("kind,what,value\n")
        for move, ms in enumerate(moves):
            csv.write(f"move,{move},{ms * 1e6:.0f}\n")
        for method, key, size in steps:
            csv.write(f"step_bytes,{method} {key},{size}\n")
        csv.write(f"heap,{options.searches},{heap[0]}\n")

    p90 = desktop.nearest_rank(moves, 0.9)
    largest = max(steps, key=lambda s: s[2])
    mean_steps = sum(s[2] for s in steps) / len(steps)
    bus = "none (disabled:)" if options.no_session_bus else "dbus-run-session"
    print(f"Choosing a step of the search {options.searches} searches back: {len(moves)} moves "
          "with the arrow keys")
    print(f"Xvfb {desktop.SCREEN}, xcb, session bus: {bus}")
    print(f"machine: {desktop.machine()}")
    print(desktop.describe_other_use(busy_before, busy_after))
    print()
    print(f"{'median':>10}{'p90':>10}{'max':>10}")
    print(f"{desktop.median(moves):>7.2f} ms{p90:>7.2f} ms{max(moves):>7.2f} ms")
    print()
    print(f"steps of one search: mean {mean_steps:.0f} B, largest {largest[2]} B "
          f"({largest[0]} 「{largest[1]}」)")
    print(f"heap the {options.searches} searches added, record included: "
          f"{heap[0] / options.searches:.0f} B a search")
    print()
    ok_time = p90 < TARGET_MS
    ok_size = largest[2] <= TARGET_BYTES
    print(f"p90 {p90:.2f} ms   target < {TARGET_MS} ms   {desktop.verdict(ok_time)}")
    print(f"largest search {largest[2]} B   target <= {TARGET_BYTES} B   "
          f"{desktop.verdict(ok_size)}")
    print(f"raw figures: {os.path.relpath(csv_path, desktop.REPO)}")
    return 0 if ok_time and ok_size else 1


if __name__ == "__main__":
    raise SystemExit(main())
