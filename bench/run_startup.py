#!/usr/bin/python3
"""Start-up to the first frame, and peak memory, of Quorvane against a window with one label.

Runs the probes in turn (bare, text, quorvane, bare, ...) on a private Xvfb inside a session
bus. A run's start-up is the time from just before it is spawned to the moment its probe
reports the window's first frame on the display (both CLOCK_MONOTONIC); its CPU time and
peak RSS come from wait4()'s rusage. "text" is the empty window with one label of Japanese
text, which pays the font database and the Gothic face as Quorvane does: the subject the
targets are judged against. "bare", the empty window, initialises no fonts; its ratio is
shown for reference. The CPU time moves less than the wall time when other work shares the
machine.
Targets: Quorvane's median start-up at most 1.10 times the text window's, and its median peak
RSS at most 2 MiB above it. Exits 1 if a target is missed.
"""

import argparse
import os
import select
import signal
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import desktop  # noqa: E402

RATIO_TARGET = 1.10  # against the text window
RSS_TARGET_MIB = 2  # above the text window
MIN_RUNS = 30  # fewer runs per subject give medians too loose to judge by
TIMEOUT_S = 60


def spawn(path, args, log_fd):
    """Runs one probe; returns (start-up ns, (width, height), CPU seconds, peak RSS KiB)."""
    read_end, write_end = os.pipe()
    actions = [(os.POSIX_SPAWN_DUP2, write_end, 1), (os.POSIX_SPAWN_DUP2, log_fd, 2)]
    spawn_ns = time.monotonic_ns()
    pid = os.posix_spawn(path, [path] + args, os.environ, file_actions=actions)
    os.close(write_end)
    output = b""
    deadline = time.monotonic() + TIMEOUT_S
    with os.fdopen(read_end, "rb", buffering=0) as pipe:
        while True:
            ready, _, _ = select.select([pipe], [], [], max(0, deadline - time.monotonic()))
            if not ready:
                os.kill(pid, signal.SIGKILL)
                break
            chunk = pipe.read(4096)
            if not chunk:
                break
            output += chunk
    _, status, usage = os.wait4(pid, 0)
    fields = output.split()
    if os.waitstatus_to_exitcode(status) != 0 or len(fields) != 3:
        raise SystemExit(f"{os.path.basename(path)} {' '.join(args)} failed ({status}); "
                         "see the log beside the raw figures")
    frame_ns, width, height = (int(field) for field in fields)
    return frame_ns - spawn_ns, (width, height), usage.ru_utime + usage.ru_stime, usage.ru_maxrss


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=30, help="measured runs of each (30)")
    parser.add_argument("--warmup", type=int, default=3, help="unmeasured runs of each first (3)")
    options = desktop.parse_options(parser)

    quorvane = desktop.probe(options.build_dir, "bench_startup_quorvane")
    bare = desktop.probe(options.build_dir, "bench_startup_bare")
    csv_path = desktop.results_file("startup")
    busy_before = desktop.wait_for_quiet()
    with open(csv_path[:-len(".csv")] + ".log", "wb") as log:
        # The bare windows take the main window's size, whatever the main window's design.
        size = None
        for _ in range(max(1, options.warmup)):
            _, size, _, _ = spawn(quorvane, [], log.fileno())
        subjects = {"bare": (bare, [str(size[0]), str(size[1])]),
                    "text": (bare, [str(size[0]), str(size[1]), "text"]),
                    "quorvane": (quorvane, [])}
        for path, args in list(subjects.values())[:2] * options.warmup:
            spawn(path, args, log.fileno())
        samples = {name: [] for name in subjects}
        for _ in range(options.runs):
            for name, (path, args) in subjects.items():
                startup_ns, shown, cpu_s, rss_kib = spawn(path, args, log.fileno())
                if shown != size:
                    raise SystemExit(f"{name} showed {shown}, not {size}")
                samples[name].append((startup_ns / 1e6, cpu_s * 1e3, rss_kib / 1024))
    busy_after = desktop.other_cpu_use()
    with open(csv_path, "w", encoding="utf-8") as csv:
        csv.write("subject,run,startup_ms,cpu_ms,peak_rss_mib\n")
        for name, runs in samples.items():
            for run, (startup_ms, cpu_ms, rss_mib) in enumerate(runs, 1):
                csv.write(f"{name},{run},{startup_ms:.3f},{cpu_ms:.1f},{rss_mib:.2f}\n")

    bus = "none (disabled:)" if options.no_session_bus else "dbus-run-session"
    print(f"Start-up to the first frame: {options.runs} runs each, interleaved, after "
          f"{options.warmup} warm-up runs each")
    print(f"window {size[0]}x{size[1]}, Xvfb {desktop.SCREEN}, xcb, session bus: {bus}")
    print(f"machine: {desktop.machine()}")
    print(desktop.describe_other_use(busy_before, busy_after))
    print()
    print(f"{'':10}{'median':>10}{'min':>10}{'p90':>10}{'CPU time':>12}{'peak RSS':>13}")
    medians = {}
    for name, runs in samples.items():
        times = [startup_ms for startup_ms, _, _ in runs]
        medians[name] = [desktop.median(column) for column in zip(*runs)]
        print(f"{name:10}{medians[name][0]:>7.1f} ms{min(times):>7.1f} ms"
              f"{desktop.nearest_rank(times, 0.9):>7.1f} ms{medians[name][1]:>9.1f} ms"
              f"{medians[name][2]:>9.1f} MiB")
    ratio = medians["quorvane"][0] / medians["text"][0]
    extra = medians["quorvane"][2] - medians["text"][2]
    print()
    print(f"start-up, quorvane / text (medians): {ratio:.3f}   target <= {RATIO_TARGET:.2f}   "
          f"{desktop.verdict(ratio <= RATIO_TARGET)}")
    print(f"peak RSS, quorvane - text (medians): {extra:+.1f} MiB   target <= +{RSS_TARGET_MIB} "
          f"MiB   {desktop.verdict(extra <= RSS_TARGET_MIB)}")
    print(f"for reference: start-up quorvane / bare {medians['quorvane'][0] / medians['bare'][0]:.2f}"
          f", text / bare {medians['text'][0] / medians['bare'][0]:.2f}; CPU time quorvane / text "
          f"{medians['quorvane'][1] / medians['text'][1]:.2f}")
    if options.runs < MIN_RUNS:
        print(f"only {options.runs} runs of each: targets not judged (at least {MIN_RUNS})")
    print(f"raw figures: {os.path.relpath(csv_path, desktop.REPO)}")
    met = ratio <= RATIO_TARGET and extra <= RSS_TARGET_MIB
    return 0 if met and options.runs >= MIN_RUNS else 1


if __name__ == "__main__":
    raise SystemExit(main())
