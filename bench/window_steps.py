#!/usr/bin/python3
"""Scroll steps of the table in a real window, end to end: from the key the X server sends to
the picture that reaches the window, with everything SDL and the X libraries do on the way.
The program runs under callgrind on the X server of with_xvfb.sh. Each key is sent alone and
the next waits until the window shows the step; the counts are dumped after every step.
    tests/e2e/with_xvfb.sh bench/window_steps.py VEXOLAN [STEPS]
Prints the mean, spread and extremes of the instructions of STEPS line steps (Down to the end of
the table and Up again, over and over), of full repaints (Ctrl+W and Ctrl+D turn the table white
and dark grey again, which repaints all of it), and their ratio; then the window pixels each kind
of step hands SDL to show and those it copies into the window first, from a run of its own
without callgrind that reads the presenter's counts (PM_BENCH_UPLOADS) after every step.
A session before them shows the whole table once and ends, so that the font's glyphs are kept as
they are for anyone who has used the program before; the steps' session takes one key that
changes nothing first, for the keyboard map the X library reads again at the server's first
faked key."""
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

from Xlib import X, XK, display
from Xlib.ext import xtest


def find_window(d, prefix, deadline):
    while time.time() < deadline:
        stack = [d.screen().root]
        while stack:
            w = stack.pop()
            try:
                name = w.get_wm_name() or ""
                if name.startswith(prefix) and w.get_attributes().map_state == X.IsViewable:
                    return w
                stack.extend(w.query_tree().children)
            except Exception:
                pass
        time.sleep(0.2)
    return None


def picture(w):
    g = w.get_geometry()
    return w.get_image(0, 0, g.width, g.height, X.ZPixmap, 0xffffffff).data


def settle(w, since=None, timeout=60.0):
    """Waits until the window's picture differs from `since` (when given) and then holds still."""
    deadline = time.time() + timeout
    last = picture(w)
    while since is not None and last == since:
        if time.time() > deadline:
            raise RuntimeError("the window did not change")
        time.sleep(0.02)
        last = picture(w)
    while True:
        time.sleep(0.3)
        now = picture(w)
        if now == last:
            return now
        if time.time() > deadline:
            raise RuntimeError("the window does not hold still")
        last = now


def press(d, keys):
    codes = [d.keysym_to_keycode(XK.string_to_keysym(k)) for k in keys.split("+")]
    for c in codes:
        xtest.fake_input(d, X.KeyPress, c)
    for c in reversed(codes):
        xtest.fake_input(d, X.KeyRelease, c)
    d.sync()


class Counts:
    """callgrind's dumps of one process, each the instructions since the dump before."""

    def __init__(self, pid, out):
        self.pid, self.out, self.seen = pid, out, 0

    def dump(self):
        subprocess.run(["callgrind_control", "--dump", str(self.pid)], check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        self.seen += 1
        path = "%s.%d" % (self.out, self.seen)
        deadline = time.time() + 30
        while True:
            if os.path.exists(path):
                with open(path) as f:
                    text = f.read()
                m = re.search(r"^(?:summary|totals): (\d+)", text, re.M)
                if m:
                    return int(m.group(1))
            if time.time() > deadline:
                raise RuntimeError("no dump " + path)
            time.sleep(0.05)


def steps(d, w, counts, keys):
    shown = settle(w)
    counts.dump()
    figures = []
    for i, k in enumerate(keys):
        press(d, k)
        try:
            shown = settle(w, shown)
        except RuntimeError as e:
            raise RuntimeError("%s after %s, step %d" % (e, k, i + 1))
        figures.append(counts.dump())
    return figures


def uploads(path):
    """The presenter's counts: presents, window pixels updated and copied, so far."""
    with open(path) as f:
        words = f.read().split()
    return {words[i]: int(words[i + 1]) for i in range(0, len(words) - 1, 2)}


def upload_steps(d, w, path, keys):
    shown = settle(w)
    before = uploads(path)
    figures = []
    for k in keys:
        press(d, k)
        shown = settle(w, shown)
        now = uploads(path)
        figures.append({key: now[key] - before[key] for key in now})
        before = now
    return figures


def describe_uploads(name, figures):
    n = len(figures)
    print("%-22s %4d steps  presents %5.2f  pixels updated %9.0f  copied %9.0f" %
          (name, n, sum(f["presents"] for f in figures) / n, sum(f["updated"] for f in figures) / n,
           sum(f["copied"] for f in figures) / n))


def start(vexolan, env, work, command):
    app = subprocess.Popen(command + [vexolan], env=env, cwd=work, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)
    d = display.Display()
    w = find_window(d, "Vexolan", time.time() + 120)
    if w is None:
        app.kill()
        app.wait()
        raise RuntimeError("the window did not show")
    # Without a window manager the keys go to the window under the pointer.
    g = w.get_geometry()
    at = w.translate_coords(d.screen().root, g.width // 2, g.height // 2)
    xtest.fake_input(d, X.MotionNotify, x=-at.x, y=-at.y)
    d.sync()
    return app, d, w


def keep_glyphs(vexolan, env, work):
    """A session of its own first, which shows the whole table and ends, keeps the glyphs of the
    font that the steps show, as a session finds them after the program has been used once."""
    app, d, w = start(vexolan, env, work, [])
    try:
        shown = settle(w)
        for _ in range(4):
            press(d, "Next")
            try:
                shown = settle(w, shown, timeout=5.0)
            except RuntimeError:
                break  # at the table's end
        press(d, "F3")
        time.sleep(0.5)
        press(d, "Return")
        app.wait(timeout=30)
    finally:
        if app.poll() is None:
            app.kill()
            app.wait()


def describe(name, figures):
    mean = statistics.mean(figures)
    spread = statistics.pstdev(figures)
    print("%-22s %4d steps  mean %11.0f  sd %9.0f  least %10d  most %10d" %
          (name, len(figures), mean, spread, min(figures), max(figures)))
    return mean


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    vexolan = os.path.realpath(sys.argv[1])
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 200
    with tempfile.TemporaryDirectory() as work:
        env = dict(os.environ, PM_DISPLAY="sdl", SDL_AUDIODRIVER="dummy", LC_ALL="C",
                   DBUS_SESSION_BUS_ADDRESS="disabled:", XDG_CACHE_HOME=os.path.join(work, "cache"))
        # The table scrolls 21 rows at 640x480; twenty each way keeps every step a scroll.
        lines = [("Down" if (i // 20) % 2 == 0 else "Up") for i in range(count)]
        fulls = ["Control_L+w", "Control_L+d"] * 10
        keep_glyphs(vexolan, env, work)
        out = os.path.join(work, "cg.out")
        app, d, w = start(vexolan, env, work, ["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out,
                                               "--log-file=" + os.path.join(work, "vg.log")])
        try:
            # The server's first faked key makes the X library read the keyboard's map again,
            # once in a session; a key that changes nothing takes that before the steps.
            press(d, "Shift_L")
            counts = Counts(app.pid, out)
            line = describe("line step", steps(d, w, counts, lines))
            full = describe("full repaint", steps(d, w, counts, fulls))
            print("line step / full repaint, instructions: %.3f" % (line / full))
        finally:
            app.kill()
            app.wait()
        path = os.path.join(work, "uploads")
        app, d, w = start(vexolan, dict(env, PM_BENCH_UPLOADS=path), work, [])
        try:
            describe_uploads("line step", upload_steps(d, w, path, lines[:40]))
            describe_uploads("full repaint", upload_steps(d, w, path, fulls[:4]))
        finally:
            app.kill()
            app.wait()
    return 0


if __name__ == "__main__":
    sys.exit(main())
