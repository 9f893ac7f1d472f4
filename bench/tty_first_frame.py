#!/usr/bin/env python3
"""Start-up of the program in a terminal against the floor (a curses program that draws a
bordered table of the 48 values once): instructions to the first frame (callgrind, repeatable),
those of them from main on (the rest is the dynamic loader's work on the libraries linked in),
wall time to the first frame (median of several runs), the bytes the terminal receives, peak
memory and the shared objects the process starts. Each runs in an 80x25 pseudo-terminal of its
own.
    tty_first_frame.py VEXOLAN TTY_FLOOR [RUNS]"""
import fcntl
import os
import pty
import re
import statistics
import struct
import sys
import tempfile
import termios
import time


def run_in_pty(argv, env):
    """Runs argv on a fresh 80x25 terminal; returns (exit status, bytes written, seconds)."""
    start = time.monotonic()
    pid, master = pty.fork()
    if pid == 0:
        # Sized before the program starts, so that it never sees another size first.
        fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
        os.execvpe(argv[0], argv, env)
    received = 0
    while True:
        try:
            chunk = os.read(master, 65536)
        except OSError:
            break
        if not chunk:
            break
        received += len(chunk)
    _, status = os.waitpid(pid, 0)
    elapsed = time.monotonic() - start
    os.close(master)
    return status, received, elapsed


def instructions(argv, env, options=()):
    with tempfile.TemporaryDirectory() as work:
        log = os.path.join(work, "cg.log")
        command = ["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null", "--log-file=" + log]
        command += list(options) + argv
        status = run_in_pty(command, env)[0]
        with open(log) as f:
            found = re.search(r"Collected : (\d+)", f.read())
        if status != 0 or not found:
            sys.exit("tty_first_frame: callgrind could not count %s" % argv[0])
        return int(found.group(1))


def peak_mib(argv, env):
    """Peak memory, measured by time(1): a child forked from this script would carry its size."""
    with tempfile.TemporaryDirectory() as work:
        out = os.path.join(work, "peak")
        run_in_pty(["/usr/bin/time", "-o", out, "-f", "%M"] + argv, env)
        with open(out) as f:
            return int(f.read().split()[-1]) / 1024


def libraries(argv, env):
    """The shared objects the dynamic loader starts, the program's own included."""
    with tempfile.TemporaryDirectory() as work:
        run_in_pty(argv, dict(env, LD_DEBUG="files", LD_DEBUG_OUTPUT=os.path.join(work, "ld")))
        count = 0
        for name in os.listdir(work):
            with open(os.path.join(work, name), errors="replace") as f:
                count += sum("calling init:" in line for line in f)
        return count


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    vexolan, floor = os.path.realpath(sys.argv[1]), os.path.realpath(sys.argv[2])
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 11
    env = dict(os.environ, TERM="xterm-256color", PM_DISPLAY="tty", PM_BENCH_FIRST_FRAME="1")
    figures = {}
    for name, path in (("floor", floor), ("vexolan", vexolan)):
        status, received, _ = run_in_pty([path], env)
        if status != 0:
            sys.exit("tty_first_frame: %s ended with status %d" % (path, status))
        times = [run_in_pty([path], env)[2] * 1000 for _ in range(runs)]
        from_main = instructions([path], env, ["--toggle-collect=main"])
        figures[name] = (instructions([path], env), from_main, statistics.median(times), received,
                         peak_mib([path], env), libraries([path], env))
    f, v = figures["floor"], figures["vexolan"]
    row = "%-22s %14d %14d %12.1f %10d %11.1f %10d"
    print("%-22s %14s %14s %12s %10s %11s %10s" % ("to the first frame", "instructions", "from main", "time (ms)",
                                                   "bytes", "peak (MiB)", "libraries"))
    print(row % ("floor (curses table)", *f))
    print(row % ("vexolan", *v))
    # Ratios for the counts and the time, differences for the memory and the libraries.
    print("%-22s %14.2f %14.2f %12.2f %10.2f %+11.1f %+10d" % ("ratio", *(a / b for a, b in zip(v[:4], f[:4])),
                                                             v[4] - f[4], v[5] - f[5]))


if __name__ == "__main__":
    main()
