#!/usr/bin/python3
"""The データの大きさ tab: the whole sweep's time, peak memory and clicks while it measures.

Runs the size probe on a private Xvfb inside a session bus: the sweep of the six offered sizes
with no window, ROUNDS times; then, ROUNDS times each and interleaved, the program with the tab
measuring every offered size, the program with the panel open at another tab, and the program
with no panel. Targets: the sweep under 3 s (median); the program's peak RSS with the tab
within 16 MiB of the program without it (medians); a click answered (to the next frame on the
display) within 50 ms at the 90th percentile of the clicks made while the tab measures. Exits 1
if a target is missed.
"""

import argparse
import os
import subprocess
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import desktop  # noqa: E402

TARGET_SWEEP_S = 3
TARGET_RSS_MIB = 16
TARGET_CLICK_MS = 50


def run(path, mode):
    result = subprocess.run([path, mode], capture_output=True, text=True, timeout=600,
                            check=False)
    figures = {}
    for line in result.stdout.splitlines():
        kind, *values = line.split()
        figures.setdefault(kind, []).append([int(v) for v in values])
    if result.returncode != 0:
        raise SystemExit(f"bench_size {mode} failed ({result.returncode}):\n{result.stderr}")
    return figures


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--rounds", type=int, default=5, help="runs of each (5)")
    options = desktop.parse_options(parser)

    path = desktop.probe(options.build_dir, "bench_size")
    busy_before = desktop.wait_for_quiet()
    sweeps = [run(path, "sweep") for _ in range(options.rounds)]
    programs = {"tab": [], "other": [], "none": []}
    for _ in range(options.rounds):
        for mode, runs in programs.items():
            runs.append(run(path, mode))
    busy_after = desktop.other_cpu_use()

    csv_path = desktop.results_file("size")
    with open(csv_path, "w", encoding="utf-8") as csv:
        csv.write("mode,round,kind,values\n")
        for mode, runs in [("sweep", sweeps)] + list(programs.items()):
            for number, figures in enumerate(runs):
                for kind, rows in figures.items():
                    for values in rows:
                        csv.write(f"{mode},{number},{kind},{' '.join(map(str, values))}\n")

    bus = "none (disabled:)" if options.no_session_bus else "dbus-run-session"
    print(f"The データの大きさ tab: {options.rounds} sweeps of the sizes "
          f"{', '.join(str(f[0]) for f in sweeps[0]['size'])}, and {options.rounds} runs of the "
          f"program with the tab, with another tab, with no panel")
    print(f"Xvfb {desktop.SCREEN}, xcb, session bus: {bus}")
    print(f"machine: {desktop.machine()}")
    print(desktop.describe_other_use(busy_before, busy_after))
    print()
    for keys in [f[0] for f in sweeps[0]["size"]]:
        times = [next(f[1] for f in s["size"] if f[0] == keys) / 1e6 for s in sweeps]
        print(f"size {keys:>9,}: median {desktop.median(times):8.1f} ms")
    sweep_s = desktop.median([s["sweep"][0][0] for s in sweeps]) / 1e9
    rss = {mode: desktop.median([r["peak_rss"][0][0] for r in runs]) / 1024
           for mode, runs in programs.items()}
    clicks = [c[0] / 1e6 for r in programs["tab"] for c in r.get("click", [])]
    measured_s = desktop.median([r["measured"][0][0] for r in programs["tab"]]) / 1e9
    click_p90 = desktop.nearest_rank(clicks, 0.9) if clicks else float("inf")
    print(f"the tab measuring every size in the program: median {measured_s:.2f} s, "
          f"{len(clicks)} clicks, median {desktop.median(clicks):.1f} ms, max {max(clicks):.1f} ms")
    print(f"peak RSS: with the tab {rss['tab']:.1f} MiB, with another tab {rss['other']:.1f} MiB, "
          f"no panel {rss['none']:.1f} MiB")
    print()
    ok_sweep = sweep_s < TARGET_SWEEP_S
    growth = rss["tab"] - rss["none"]
    ok_rss = growth <= TARGET_RSS_MIB
    ok_click = click_p90 < TARGET_CLICK_MS
    print(f"the whole sweep: {sweep_s:.2f} s   target < {TARGET_SWEEP_S} s   "
          f"{desktop.verdict(ok_sweep)}")
    print(f"peak RSS, tab against no panel: +{growth:.1f} MiB (against another tab "
          f"+{rss['tab'] - rss['other']:.1f} MiB)   target <= +{TARGET_RSS_MIB} MiB   "
          f"{desktop.verdict(ok_rss)}")
    print(f"click while measuring, p90: {click_p90:.1f} ms   target < {TARGET_CLICK_MS} ms   "
          f"{desktop.verdict(ok_click)}")
    print(f"raw figures: {os.path.relpath(csv_path, desktop.REPO)}")
    return 0 if ok_sweep and ok_rss and ok_click else 1


if __name__ == "__main__":
    raise SystemExit(main())
