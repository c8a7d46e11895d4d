#!/usr/bin/python3
"""Click to prompt: from a click on the binary-search button to its first prompt on screen.

Runs the prompt probe, which clicks inside the running program, on a private Xvfb inside a
session bus. Target: under one frame (16 ms) at the 90th percentile of the warm clicks; the
first, cold click and the slowest are shown beside it. Exits 1 if the target is missed.
"""

import argparse
import os
import subprocess
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import desktop  # noqa: E402

TARGET_MS = 16


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--clicks", type=int, default=50, help="warm clicks measured (50)")
    options = desktop.parse_options(parser)

    path = desktop.probe(options.build_dir, "bench_prompt")
    busy_before = desktop.wait_for_quiet()
    result = subprocess.run([path, str(options.clicks)], capture_output=True, text=True,
                            timeout=600, check=False)
    lines = [line.split() for line in result.stdout.splitlines()]
    if result.returncode != 0 or len(lines) != options.clicks + 1:
        raise SystemExit(f"bench_prompt failed ({result.returncode}):\n{result.stderr}")
    busy_after = desktop.other_cpu_use()
    cold = int(lines[0][1]) / 1e6
    warm = [int(ns) / 1e6 for kind, ns in lines[1:] if kind == "warm"]
    csv_path = desktop.results_file("prompt")
    with open(csv_path, "w", encoding="utf-8") as csv:
        csv.write("click,kind,latency_ns\n")
        for click, (kind, ns) in enumerate(lines):
            csv.write(f"{click},{kind},{ns}\n")

    p90 = desktop.nearest_rank(warm, 0.9)
    bus = "none (disabled:)" if options.no_session_bus else "dbus-run-session"
    print(f"Click to the first prompt on screen: 1 cold click, then {len(warm)} warm clicks")
    print(f"Xvfb {desktop.SCREEN}, xcb, session bus: {bus}")
    print(f"machine: {desktop.machine()}")
    print(desktop.describe_other_use(busy_before, busy_after))
    print()
    print(f"{'cold':>8}{'median':>10}{'p90':>10}{'max':>10}")
    print(f"{cold:>5.1f} ms{desktop.median(warm):>7.1f} ms{p90:>7.1f} ms{max(warm):>7.1f} ms")
    print()
    print(f"p90 {p90:.1f} ms   target < {TARGET_MS} ms   {desktop.verdict(p90 < TARGET_MS)}"
          f"   (max {desktop.verdict(max(warm) < TARGET_MS)}, "
          f"cold {desktop.verdict(cold < TARGET_MS)})")
    print(f"raw figures: {os.path.relpath(csv_path, desktop.REPO)}")
    return 0 if p90 < TARGET_MS else 1


if __name__ == "__main__":
    raise SystemExit(main())
