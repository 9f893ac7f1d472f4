#!/usr/bin/env python3
"""Starts the program again and again on a good glyph cache (glyph_cache.h) that each start
finds damaged, and sorts the starts by what they showed.

    fuzz/glyph_cache_flips.py VEXOLAN [--starts N] [--seed S] [--extreme] [--work DIR]

Each start runs headless to its first frame (PM_BENCH_FIRST_FRAME) with its screenshot
(PM_SCREENSHOT) and a cache folder of this run's own. First a clean start makes the good cache
and the picture every other start must show. Then each start gets a copy of that cache with
1 to 8 random bits flipped, or with --extreme 1 to 4 of its numbers (metrics, a glyph's
advance, offsets or size) set to extreme values and the checksum made to hold again, so that
only the checks of the numbers stand between them and the font. A start is

  identical   the clean picture, and the damaged cache left as it was (taken, to no harm);
  afresh      the clean picture, and the cache refused, rendered again and kept again whole;
  a defect    another picture or none, an exit code other than 0, a crash, a hang, a sanitizer
              report on stderr, or the cache left neither damaged as given nor good.

Defects are kept in WORK/found/ (the cache file given and the start's stderr). The exit code is
1 when there was any. In a sanitizer build, ASAN_OPTIONS and UBSAN_OPTIONS pass through.
"""
import argparse
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

# Beyond what any font makes of a face, a little or as far as an int goes.
EXTREMES = [-2**31, -2**31 + 1, -2**30, -65536, -32768, -1025, 1025, 32767, 32768, 65535, 2**30, 2**31 - 2,
            2**31 - 1]
SIDES = [0, 1, 1025, 32767, 65535]


def number_fields(cache):
    """(offset, size) of every number in a cache file: the 19 metrics, then each glyph's
    advance, left, top (4 bytes each), width and height (2 bytes each)."""
    at = 8
    for _ in range(3):  # the key, the family, the face
        (n,) = struct.unpack_from("<I", cache, at)
        at += 4 + n
    fields = [(at + 4 * i, 4) for i in range(19)]
    at += 19 * 4 + 1
    (count,) = struct.unpack_from("<H", cache, at)
    at += 2
    for _ in range(count):
        fields += [(at + 1, 4), (at + 5, 4), (at + 9, 4), (at + 13, 2), (at + 15, 2)]
        width, height = struct.unpack_from("<HH", cache, at + 13)
        at += 17 + width * height
    return fields


def flipped(good, rng):
    bad = bytearray(good)
    for _ in range(rng.randint(1, 8)):
        bit = rng.randrange(len(bad) * 8)
        bad[bit // 8] ^= 1 << (bit % 8)
    return bytes(bad)


def extreme(good, fields, rng):
    bad = bytearray(good)
    for at, size in rng.sample(fields, rng.randint(1, 4)):
        if size == 4:
            struct.pack_into("<i", bad, at, rng.choice(EXTREMES))
        else:
            struct.pack_into("<H", bad, at, rng.choice(SIDES))
    struct.pack_into("<I", bad, len(bad) - 4, zlib.crc32(bytes(bad[:-4])))
    return bytes(bad)


class Starter:
    def __init__(self, program, work):
        self.program = program
        self.work = work
        self.folder = os.path.join(work, "cache", "vexolan")
        self.shot = os.path.join(work, "shot.png")
        drive = os.path.join(work, "c")
        os.makedirs(drive, exist_ok=True)
        self.env = dict(os.environ, PM_DISPLAY="headless", PM_BENCH_FIRST_FRAME="1", PM_SCREENSHOT=self.shot,
                        XDG_CACHE_HOME=os.path.join(work, "cache"), HOME=work, PM_DRIVES="C=" + drive)
        for name in ("PM_SCREEN", "PM_FONT"):
            self.env.pop(name, None)

    def cache_files(self):
        return sorted(os.listdir(self.folder)) if os.path.isdir(self.folder) else []

    def start(self):
        """(exit code, stderr, picture or None); the code is negative for a signal, None for a hang."""
        if os.path.exists(self.shot):
            os.unlink(self.shot)
        try:
            run = subprocess.run([self.program], env=self.env, cwd=self.work, stdin=subprocess.DEVNULL,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=60)
            code, err = run.returncode, run.stderr.decode(errors="replace")
        except subprocess.TimeoutExpired:
            code, err = None, "no first frame within 60 s"
        picture = open(self.shot, "rb").read() if os.path.exists(self.shot) else None
        return code, err, picture


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("--starts", type=int, default=1000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--extreme", action="store_true")
    parser.add_argument("--work")
    args = parser.parse_args()
    work = args.work or tempfile.mkdtemp(prefix="vx_cache_flips_")
    os.makedirs(work, exist_ok=True)
    shutil.rmtree(os.path.join(work, "cache"), ignore_errors=True)
    found = os.path.join(work, "found")
    starter = Starter(os.path.realpath(args.program), work)

    code, err, clean = starter.start()
    names = starter.cache_files()
    if code != 0 or clean is None or len(names) != 1:
        sys.exit(f"the clean start failed (exit {code}, {len(names)} cache files): {err.strip()}")
    path = os.path.join(starter.folder, names[0])
    good = open(path, "rb").read()
    code, err, again = starter.start()
    if code != 0 or again != clean or open(path, "rb").read() != good:
        sys.exit("a start on the good cache does not repeat the clean start")
    fields = number_fields(good) if args.extreme else None

    rng = random.Random(args.seed)
    counts = {}
    defects = 0
    for n in range(args.starts):
        bad = extreme(good, fields, rng) if args.extreme else flipped(good, rng)
        for name in starter.cache_files():
            os.unlink(os.path.join(starter.folder, name))
        with open(path, "wb") as f:
            f.write(bad)
        code, err, picture = starter.start()
        after = open(path, "rb").read() if os.path.exists(path) else None
        if code is None:
            kind = "defect: a hang"
        elif code < 0:
            kind = "defect: a crash"
        elif code != 0:
            kind = "defect: an exit code other than 0"
        elif "runtime error" in err or "Sanitizer" in err:
            kind = "defect: a sanitizer report"
        elif picture != clean:
            kind = "defect: another picture, or none"
        elif after == good and bad != good:
            kind = "afresh: refused, rendered again and kept whole"
        elif after == bad:
            kind = "identical: taken as it was, to no harm"
        else:
            kind = "defect: the cache left neither as given nor good"
        counts[kind] = counts.get(kind, 0) + 1
        if kind.startswith("defect"):
            defects += 1
            if defects <= 20:
                os.makedirs(found, exist_ok=True)
                open(os.path.join(found, f"start-{n}.cache"), "wb").write(bad)
                open(os.path.join(found, f"start-{n}.stderr"), "w").write(f"{kind}\nexit {code}\n{err}")

    damage = "1 to 4 numbers set to extreme values, sealed again" if args.extreme else "1 to 8 bits flipped"
    print(f"{args.starts} starts on a glyph cache of {len(good)} bytes, {damage} in each (seed {args.seed}):")
    order = ["identical", "afresh", "defect"]
    for kind in sorted(counts, key=lambda k: (order.index(k.split(":")[0]), k)):
        print(f"  {kind:<56} {counts[kind]:>7}")
    print(f"  {'defects in all':<56} {defects:>7}")
    if defects:
        print(f"the first defects are kept in {found}")
    elif not args.work:
        shutil.rmtree(work)
    return 1 if defects else 0


if __name__ == "__main__":
    sys.exit(main())
