#!/usr/bin/python3
"""The record beside the table: a search step's CPU with a short and a long record, and more.

Runs the record probe, which works inside the running program, twice on a private Xvfb inside
a session bus: once with an empty record and once with a record of 10,000 lines, both made
before the learning panel is first opened. Targets: the CPU time per prompt of a linear search
for "a", the record open beside the table, within 10 % between the two (medians); opening the
panel the first time, with an empty record, under 100 ms; a zoom step between 250 % and 300 %,
from the key to the main window's frame on the display, under 50 ms at the 90th percentile of
each run. Exits 1 if a target is missed.
"""

import argparse
import os
import subprocess
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import desktop  # noqa: E402

TARGET_CPU_RATIO = 1.10
TARGET_OPEN_MS = 100
TARGET_ZOOM_MS = 50


def run(path, lines, searches, zooms):
    result = subprocess.run([path, str(lines), str(searches), str(zooms)], capture_output=True,
                            text=True, timeout=1800, check=False)
    figures = {}
    for line in result.stdout.splitlines():
        kind, value = line.split()
        figures.setdefault(kind, []).append(int(value))
    if (result.returncode != 0 or len(figures.get("step_cpu", [])) != searches
            or len(figures.get("zoom", [])) != zooms):
        raise SystemExit(f"bench_record failed ({result.returncode}):\n{result.stderr}")
    return figures


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--lines", type=int, default=10000, help="the long record's lines (10000)")
    parser.add_argument("--searches", type=int, default=10, help="searches measured (10)")
    parser.add_argument("--zooms", type=int, default=20, help="zoom steps measured (20)")
    options = desktop.parse_options(parser)

    path = desktop.probe(options.build_dir, "bench_record")
    busy_before = desktop.wait_for_quiet()
    runs = {lines: run(path, lines, options.searches, options.zooms)
            for lines in (0, options.lines)}
    busy_after = desktop.other_cpu_use()
    csv_path = desktop.results_file("record")
    with open(csv_path, "w", encoding="utf-8") as csv:
        csv.write("record_lines,kind,value\n")
        for lines, figures in runs.items():
            for kind, values in figures.items():
                for value in values:
                    csv.write(f"{lines},{kind},{value}\n")

    bus = "none (disabled:)" if options.no_session_bus else "dbus-run-session"
    print(f"The record open beside the table: {options.searches} linear searches for \"a\" "
          f"(28 prompts each), {options.zooms} zoom steps between 250 % and 300 %")
    print(f"Xvfb {desktop.SCREEN}, xcb, session bus: {bus}")
    print(f"machine: {desktop.machine()}")
    print(desktop.describe_other_use(busy_before, busy_after))
    print()
    print(f"{'record':>8}{'CPU/step':>11}{'open':>10}{'zoom med':>11}{'zoom p90':>11}"
          f"{'zoom max':>11}")
    cpu = {}
    zoom_p90 = {}
    for lines, figures in runs.items():
        cpu[lines] = desktop.median(figures["step_cpu"]) / 1e6
        zooms = [ns / 1e6 for ns in figures["zoom"]]
        zoom_p90[lines] = desktop.nearest_rank(zooms, 0.9)
        print(f"{figures['lines'][0]:>8}{cpu[lines]:>8.2f} ms{figures['open'][0] / 1e6:>7.1f} ms"
              f"{desktop.median(zooms):>8.1f} ms{zoom_p90[lines]:>8.1f} ms"
              f"{max(zooms):>8.1f} ms")
    print()
    ratio = cpu[options.lines] / cpu[0]
    open_ms = runs[0]["open"][0] / 1e6
    worst_zoom = max(zoom_p90.values())
    ok_cpu = 1 / TARGET_CPU_RATIO <= ratio <= TARGET_CPU_RATIO
    ok_open = open_ms < TARGET_OPEN_MS
    ok_zoom = worst_zoom < TARGET_ZOOM_MS
    print(f"CPU per step, {options.lines} lines / empty: {ratio:.3f}   "
          f"target within 10 %   {desktop.verdict(ok_cpu)}")
    print(f"first opening, empty record: {open_ms:.1f} ms   target < {TARGET_OPEN_MS} ms   "
          f"{desktop.verdict(ok_open)}")
    print(f"zoom step at 300 %, worse p90: {worst_zoom:.1f} ms   target < {TARGET_ZOOM_MS} ms   "
          f"{desktop.verdict(ok_zoom)}")
    print(f"raw figures: {os.path.relpath(csv_path, desktop.REPO)}")
    return 0 if ok_cpu and ok_open and ok_zoom else 1


if __name__ == "__main__":
    raise SystemExit(main())
