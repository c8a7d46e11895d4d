"""What the benchmark drivers share: a private X desktop to run in, the probes, and statistics.

A driver calls enter_desktop() first. Outside the desktop that starts Xvfb, runs the driver
again inside a session bus with DISPLAY pointing at it, stops Xvfb and exits with the
driver's status; inside, it returns and the driver measures.
"""

import math
import os
import platform
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SCREEN = "1280x1024x24"
INSIDE = "QUORVANE_BENCH_DESKTOP"
REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEFAULT_BUILD = os.path.join(REPO, "build", "bench")
QUIET = 0.1  # the share of the CPUs that other work may use without a warning


def parse_options(parser):
    """Adds the options both benchmarks take, parses them and enters the private desktop."""
    parser.add_argument("--build-dir", default=DEFAULT_BUILD)
    parser.add_argument("--no-session-bus", action="store_true",
                        help="DBUS_SESSION_BUS_ADDRESS=disabled: instead of dbus-run-session")
    options = parser.parse_args()
    enter_desktop(session_bus=not options.no_session_bus)
    return options


def enter_desktop(session_bus=True):
    if os.environ.get(INSIDE):
        return
    for command in ("Xvfb", "dbus-run-session"):
        if shutil.which(command) is None:
            sys.exit(f"{command} is missing: apt-get install -y xvfb dbus-daemon")
    read_end, write_end = os.pipe()
    # -noreset: a desktop's X server stays up between programs; without it Xvfb would reset
    # after every probe, the only client, and each run would meet a fresh server.
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", SCREEN, "-nolisten", "tcp",
         "-noreset"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as display_pipe:
        display = display_pipe.readline().strip()
    if not display:
        xvfb.kill()
        sys.exit("Xvfb did not start")
    runtime_dir = tempfile.mkdtemp(prefix="quorvane-bench-")  # private, 0700, as a login's is
    env = {name: value for name, value in os.environ.items()
           if not name.startswith("QT_") and name not in ("WAYLAND_DISPLAY",
                                                          "DBUS_SESSION_BUS_ADDRESS")}
    env.update({INSIDE: "1", "DISPLAY": ":" + display, "QT_QPA_PLATFORM": "xcb",
                "XDG_RUNTIME_DIR": runtime_dir, "XDG_SESSION_TYPE": "x11"})
    command = [sys.executable] + sys.argv
    if session_bus:
        # A desktop session has a bus; without one libdbus would launch a stray bus daemon.
        command = ["dbus-run-session", "--"] + command
    else:
        env["DBUS_SESSION_BUS_ADDRESS"] = "disabled:"
    try:
        status = subprocess.call(command, env=env)
    finally:
        xvfb.send_signal(signal.SIGTERM)
        xvfb.wait()
        shutil.rmtree(runtime_dir, ignore_errors=True)
    sys.exit(status)


def probe(build_dir, name):
    path = os.path.join(build_dir, "bench", name)
    if not os.access(path, os.X_OK):
        sys.exit(f"{path} is missing: bench/run.sh builds it")
    return path


def nearest_rank(values, fraction):
    ordered = sorted(values)
    return ordered[max(0, math.ceil(fraction * len(ordered)) - 1)]


def median(values):
    ordered = sorted(values)
    middle = len(ordered) // 2
    return ordered[middle] if len(ordered) % 2 else (ordered[middle - 1] + ordered[middle]) / 2


def verdict(ok):
    return "PASS" if ok else "FAIL"


def results_file(kind):
    folder = os.path.join(REPO, "bench", "results")
    os.makedirs(folder, exist_ok=True)
    return os.path.join(folder, f"{kind}-{time.strftime('%Y%m%d-%H%M%S')}.csv")


def machine():
    def read(path):
        try:
            with open(path, encoding="utf-8") as f:
                return f.read()
        except OSError:
            return ""
    cpu = next((line.split(":", 1)[1].strip() for line in read("/proc/cpuinfo").splitlines()
                if line.startswith("model name")), platform.machine())
    kib = next((int(line.split()[1]) for line in read("/proc/meminfo").splitlines()
                if line.startswith("MemTotal:")), 0)
    debian = read("/etc/debian_version").strip() or "?"
    qt = subprocess.run(["dpkg-query", "-W", "-f=${Version}", "libqt6core6"],
                        capture_output=True, text=True, check=False).stdout.strip() or "?"
    return (f"{os.cpu_count()} CPUs ({cpu}), {kib / 1048576:.0f} GiB RAM, "
            f"Debian {debian}, Qt {qt}, {time.strftime('%Y-%m-%d')}")


def other_cpu_use(seconds=1.0):
    """The share of all CPUs busy over a moment in which the benchmark runs nothing."""
    def sample():
        with open("/proc/stat", encoding="ascii") as stat:
            fields = [int(field) for field in stat.readline().split()[1:]]
        return sum(fields[:8]), fields[3] + fields[4]  # all time; idle and iowait
    total_before, idle_before = sample()
    time.sleep(seconds)
    total_after, idle_after = sample()
    total = max(1, total_after - total_before)
    return 1 - (idle_after - idle_before) / total


def wait_for_quiet(longest_s=15):
    """Gives a build that has just finished a few seconds to settle; returns the CPU use seen."""
    deadline = time.monotonic() + longest_s
    use = other_cpu_use()
    while use > QUIET and time.monotonic() < deadline:
        use = other_cpu_use()
    return use


def describe_other_use(before, after):
    text = f"other CPU use: {before:.0%} before the runs, {after:.0%} after"
    if max(before, after) > QUIET:
        text += " -- the machine was not quiet; absolute times are inflated"
    return text
