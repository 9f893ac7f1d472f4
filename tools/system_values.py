#!/usr/bin/python3
"""Writes docs/system-values.md from the platform's own rules, so that the table cannot drift
from them: vxsysvalues is run on a fresh desktop of cells and of pixels, and each row gets its
effect from EFFECTS below. With --check FILE it prints nothing and fails when FILE differs.

usage: system_values.py VXSYSVALUES [--check FILE | > docs/system-values.md]"""
import os
import subprocess
import sys

EFFECTS = {
    0: "1 swaps the left and right mouse buttons",
    1: "longest time in ms between the two clicks of a double click",
    2: "how far the mouse may move sideways between the clicks; opening a file never sets it",
    3: "how far it may move up or down",
    4: "width of a sizing border: frames lay out again",
    5: "height of a sizing border: frames lay out again",
    6: "0 silences the alarms",
    9: "blink period of the text cursor in ms",
    10: "ms a held scroll bar arrow waits before it repeats",
    11: "ms between repeats",
    12: "kept for programs that ask; nothing in the system uses it",
    13: "tone of the warning alarm in Hz",
    14: "tone of the note alarm in Hz",
    15: "tone of the error alarm in Hz",
    16: "length of the warning alarm in ms",
    17: "length of the note alarm in ms",
    18: "length of the error alarm in ms",
    20: "the screen's width: `PM_SCREEN` in a window, the terminal's columns",
    21: "the screen's height: `PM_SCREEN` in a window, the terminal's rows",
    22: "width of vertical scroll bars: frames lay out again",
    23: "height of horizontal scroll bars",
    24: "length of the vertical arrows",
    25: "length of the horizontal arrows",
    26: "width of a thin border",
    27: "height of a thin border",
    28: "width of a dialog frame",
    29: "height of a dialog frame",
    30: "height of title bars",
    31: "smallest length of a vertical slider",
    32: "smallest length of a horizontal slider",
    33: "width of the minimize and maximize buttons",
    34: "their height",
    35: "height of a menu bar",
    36: "width of a maximized client: the screen's width",
    37: "the screen's height less SV_CYTITLEBAR",
    38: "icon width",
    39: "icon height",
    40: "pointer width",
    41: "pointer height",
    42: "0: this is not a debug version",
    43: "buttons the system tells apart",
    44: "0: the pointer is shown",
    45: "0: the cursor is shown",
    46: "0: no tracking rectangle is shown",
    47: "timers a program may start",
    48: "1: a mouse is attached",
    49: "horizontal alignment of frames",
    50: "vertical alignment of frames",
}

HEAD = """# System values

<!-- Made by tools/system_values.py from the window system's own rules; do not edit by hand. -->

Every one of the 48 values that Vexolan shows exists in its window system. A value is either
read-only, because it describes the device, or settable within a range that keeps the desktop
usable. `WinSetSysValue` refuses a read-only value or one out of its range: it returns FALSE
and nothing changes. A settable value takes effect at once.

Units are those of the device: character cells in the terminal, pixels in the window. The
defaults of the screen's values are those of an 80x25 terminal and of the window's 640x480
screen. On a larger or smaller window screen the frame and control sizes (borders, scroll
bars, title bar, menu bar, min/max buttons) grow or shrink with the system font, by its em
height over 12, and so do the highest values they take; the least stay as shown, and the icon
grows by whole multiples (see look-scales.md). The names and descriptions are those the window shows; three names differ from the
window system's constants for the same identifiers: `SV_SCROOLRATE` is `SV_SCROLLRATE` (11),
`SV_NUMEREDLISTS` is `SV_NUMBEREDLISTS` (12) and `SV_DLGFRAME` is `SV_CXDLGFRAME` (28).

| Id | Name | Description | Cells default | Cells range | Pixels default | Pixels range | Effect |
|---|---|---|---|---|---|---|---|
"""

TAIL = """
The identifiers 7, 8 and 19 are reserved: querying them gives 0 and setting them fails.
"""


def run(tool, display):
    env = dict(os.environ, PM_DISPLAY=display)
    env.pop("PM_SCREEN", None)
    out = subprocess.run([tool], env=env, check=True, capture_output=True, text=True).stdout
    return [line.split("\t") for line in out.splitlines()]


def table(tool):
    cells, pixels = run(tool, "headless-cells"), run(tool, "headless")
    text = HEAD
    for c, p in zip(cells, pixels):
        ident, name, desc, cell_default, cell_range, pixel_range = c
        pixel_default = p[3]
        cell_range = "read-only" if cell_range == "-" else cell_range
        pixel_range = "read-only" if pixel_range == "-" else pixel_range
        text += "| %s | %s | %s | %s | %s | %s | %s | %s |\n" % (
            ident, name, desc, cell_default, cell_range, pixel_default, pixel_range, EFFECTS[int(ident)])
    return text + TAIL


def main():
    text = table(sys.argv[1])
    if len(sys.argv) == 4 and sys.argv[2] == "--check":
        with open(sys.argv[3], encoding="utf-8") as f:
            if f.read() != text:
                print("%s is out of date: run tools/system_values.py %s > %s" % (sys.argv[3], sys.argv[1], sys.argv[3]),
                      file=sys.stderr)
                return 1
        return 0
    sys.stdout.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
