#!/usr/bin/env python3
"""Start-up of the program in a terminal against the floor (a curses program that draws a
bordered table of the 48 values once): instructions to the first frame (callgrind, repeatable),
those of them from main on (the rest is the dynamic loader's work on the libraries linked in),
wall time to the first frame (median of several runs) and the bytes the terminal receives.
Each runs in an 80x25 pseudo-terminal of its own.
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
        status, _, _ = run_in_pty(command, env)
        with open(log) as f:
            found = re.search(r"Collected : (\d+)", f.read())
        if status != 0 or not found:
            sys.exit("tty_first_frame: callgrind could not count %s" % argv[0])
        return int(found.group(1))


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
        figures[name] = (instructions([path], env), from_main, statistics.median(times), received)
    f, v = figures["floor"], figures["vexolan"]
    print("%-22s %14s %14s %12s %10s" % ("to the first frame", "instructions", "from main", "time (ms)", "bytes"))
    print("%-22s %14d %14d %12.1f %10d" % ("floor (curses table)", *f))
    print("%-22s %14d %14d %12.1f %10d" % ("vexolan", *v))
    print("%-22s %14.2f %14.2f %12.2f %10.2f" % ("ratio", *(a / b for a, b in zip(v, f))))


if __name__ == "__main__":
    main()
