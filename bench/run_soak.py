#!/usr/bin/python3
"""Soak: whether memory stays flat through many prompts and many secondary windows.

Runs the soak probe on a private Xvfb inside a session bus: linear searches for a letter that
is not stored (28 prompts each, every one answered once it is on screen), then open/close
cycles of the two explanation windows and the About window; each once without and once with
the accessibility bridge. Target: after the warm-up, RSS grows by at most 1 MiB over the
searches and over the cycles. Live QObjects, top-level widgets and the heap in use are shown
beside it. Exits 1 if the target is missed.
"""

import argparse
import os
import subprocess
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import desktop  # noqa: E402

TARGET_MIB = 1.0
MIB = 1024 * 1024


def start_accessibility_bus():
    """Starts the accessibility bus as a desktop session has it; Qt's bridge only looks for it."""
    subprocess.run(["dbus-send", "--session", "--dest=org.a11y.Bus", "--print-reply",
                    "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                   stdout=subprocess.DEVNULL, check=True, timeout=30)


def run(path, kind, warmup, count, accessibility):
    env = dict(os.environ)
    if accessibility:
        start_accessibility_bus()
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    else:
        env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
        env["QT_ACCESSIBILITY"] = "0"
    result = subprocess.run([path, kind, str(warmup), str(count)], capture_output=True,
                            text=True, env=env, timeout=3600, check=False)
    lines = result.stdout.splitlines()
    rows = [[int(field) for field in line.split()] for line in lines[1:]]
    if result.returncode != 0 or not rows or rows[-1][0] != count:
        raise SystemExit(f"bench_soak {kind} failed ({result.returncode}):\n{result.stderr}")
    wanted = f"accessibility {'on' if accessibility else 'off'}"
    if lines[0] != wanted:
        raise SystemExit(f"bench_soak {kind}: {lines[0]}, but {wanted} was asked for")
    return rows  # done, RSS bytes, heap bytes, QObjects, top-level widgets


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--warmup", type=int, default=20, help="searches or cycles first (20)")
    parser.add_argument("--searches", type=int, default=300, help="searches measured (300)")
    parser.add_argument("--cycles", type=int, default=500, help="window cycles measured (500)")
    options = desktop.parse_options(parser)

    path = desktop.probe(options.build_dir, "bench_soak")
    busy_before = desktop.wait_for_quiet()
    runs = []
    for kind, count in (("searches", options.searches), ("windows", options.cycles)):
        for accessibility in (False, True):
            runs.append((kind, count, accessibility,
                         run(path, kind, options.warmup, count, accessibility)))
    busy_after = desktop.other_cpu_use()

    csv_path = desktop.results_file("soak")
    with open(csv_path, "w", encoding="utf-8") as csv:
        csv.write("kind,accessibility,done,rss_bytes,heap_bytes,qobjects,top_level_widgets\n")
        for kind, _, accessibility, rows in runs:
            for row in rows:
                csv.write(f"{kind},{int(accessibility)},{','.join(map(str, row))}\n")

    print(f"Soak: {options.warmup} to warm up, then {options.searches} linear searches "
          f"({options.searches * 28} prompts) and {options.cycles} open/close cycles of each "
          "secondary window")
    print(f"Xvfb {desktop.SCREEN}, xcb, session bus: "
          f"{'none (disabled:)' if options.no_session_bus else 'dbus-run-session'}")
    print(f"machine: {desktop.machine()}")
    print(desktop.describe_other_use(busy_before, busy_after))
    print()
    print(f"{'':<22}{'RSS start':>11}{'growth':>11}{'max growth':>12}{'heap start':>12}"
          f"{'growth':>11}{'QObjects':>10}{'windows':>9}")
    ok = True
    for kind, count, accessibility, rows in runs:
        start, end = rows[0], rows[-1]
        growth = (end[1] - start[1]) / MIB
        highest = (max(row[1] for row in rows) - start[1]) / MIB
        ok = ok and highest <= TARGET_MIB
        label = f"{count} {kind}, a11y {'on' if accessibility else 'off'}"
        print(f"{label:<22}{start[1] / MIB:>7.1f} MiB{growth:>+7.2f} MiB{highest:>+8.2f} MiB"
              f"{start[2] / MIB:>8.2f} MiB{(end[2] - start[2]) / MIB:>+7.2f} MiB"
              f"{start[3]:>5}→{end[3]:<4}{start[4]:>4}→{end[4]:<4}")
    print()
    print(f"RSS growth after the warm-up, at most {TARGET_MIB:.0f} MiB: {desktop.verdict(ok)}")
    print(f"raw figures: {os.path.relpath(csv_path, desktop.REPO)}")
    return 0 if ok else 1


if __name__ == "__main__":
    raise SystemExit(main())
