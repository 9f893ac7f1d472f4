#!/usr/bin/python3
"""Where a picture shows on the X root window, for a window whose place a compositor inside an
X server of the tests' own chose.

    x_root.py locate SHOT.png          the root position of the picture's top left corner as
                                       X,Y; exit 1 when it is not shown whole
    x_root.py pointer SHOT.png OX,OY X,Y   exit 0 when the compositor draws its pointer at X,Y
                                       of the picture shown at OX,OY: the pixels just below and
                                       right of the pointer's tip are not the picture's
"""
import sys

from Xlib import X, display

from png_probe import read_png

# Points of the picture compared, across it; the first is tried at every root position.
SAMPLES = [(x, y) for y in (2, 11, 40, 120, 240, 400) for x in (2, 60, 200, 330, 500, 630)]


def root_rows(d):
    root = d.screen().root
    g = root.get_geometry()
    data = root.get_image(0, 0, g.width, g.height, X.ZPixmap, 0xffffffff).data
    # 32-bit pixels as the server keeps them: blue, green, red, unused.
    rows = []
    for y in range(g.height):
        line = data[y * g.width * 4:(y + 1) * g.width * 4]
        rgb = bytearray(g.width * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = line[2::4], line[1::4], line[0::4]
        rows.append(bytes(rgb))
    return g.width, g.height, rows


def locate(shot):
    w, h, ch, rows = read_png(shot)
    pixel = lambda x, y: bytes(rows[y][x * ch:x * ch + 3])
    samples = [(x, y, pixel(x, y)) for x, y in SAMPLES if x < w and y < h]
    rw, rh, root = root_rows(display.Display())
    x0, y0, first = samples[0]
    for oy in range(0, rh - h + 1):
        line = root[oy + y0]
        at = line.find(first, 0)
        while at >= 0:
            if at % 3 == 0:
                ox = at // 3 - x0
                if 0 <= ox <= rw - w and all(root[oy + y][(ox + x) * 3:(ox + x) * 3 + 3] == p for x, y, p in samples):
                    return ox, oy
            at = line.find(first, at + 1)
    return None


def pointer_drawn(shot, origin, at):
    w, h, ch, rows = read_png(shot)
    _, _, root = root_rows(display.Display())
    (ox, oy), (px, py) = origin, at
    differ = 0
    for y in range(py + 2, min(py + 9, h)):
        for x in range(px + 1, min(px + 4, w)):
            if root[oy + y][(ox + x) * 3:(ox + x) * 3 + 3] != bytes(rows[y][x * ch:x * ch + 3]):
                differ += 1
    return differ >= 3


def main():
    if len(sys.argv) == 5 and sys.argv[1] == "pointer":
        point = lambda text: tuple(int(v) for v in text.split(","))
        return 0 if pointer_drawn(sys.argv[2], point(sys.argv[3]), point(sys.argv[4])) else 1
    if len(sys.argv) != 3 or sys.argv[1] != "locate":
        print("usage: x_root.py locate SHOT.png | pointer SHOT.png OX,OY X,Y", file=sys.stderr)
        return 2
    found = locate(sys.argv[2])
    if found is None:
        return 1
    print("%d,%d" % found)
    return 0


if __name__ == "__main__":
    sys.exit(main())
