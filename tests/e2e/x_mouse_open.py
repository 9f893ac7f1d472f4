#!/usr/bin/python3
"""Opens a settings file with the mouse alone: File, Open..., a double click on the second
entry of the directory list, a double click on the first file. Finds each target in a capture
of the window: rows of text in the part of the screen that the last click changed.

   x_mouse_open.py TITLE    (the window's title before; it must show a table)
Fails unless, at the end, exactly one row of the table's value column has changed."""
import subprocess
import sys
import time

from Xlib import X, display


# Text is smoothed: its pixels are any shade well darker than the light grays around it.
def dark(p):
    return max(p) < 100


def dark_or_grayed(p):
    return max(p) < 170


class Capture:
    def __init__(self, window):
        g = window.get_geometry()
        self.w, self.h = g.width, g.height
        self.data = window.get_image(0, 0, g.width, g.height, X.ZPixmap, 0xFFFFFFFF).data

    def at(self, x, y):
        i = 4 * (y * self.w + x)
        return (self.data[i + 2], self.data[i + 1], self.data[i])


def changed_box(a, b, x0=0, y0=0):
    """The bounding box (x0, y0, x1, y1) of the pixels that differ, or None."""
    box = None
    for y in range(y0, a.h):
        row_a, row_b = a.data[4 * y * a.w:4 * (y + 1) * a.w], b.data[4 * y * b.w:4 * (y + 1) * b.w]
        if row_a == row_b:
            continue
        for x in range(x0, a.w):
            if row_a[4 * x:4 * x + 3] != row_b[4 * x:4 * x + 3]:
                box = (x, y, x + 1, y + 1) if box is None else (
                    min(box[0], x), min(box[1], y), max(box[2], x + 1), max(box[3], y + 1))
    return box


def text_rows(cap, box, is_text, inset=0, min_height=4):
    """Runs of rows inside box (less `inset` at the sides) that hold text, as (y0, y1, xmid).
    Lines of a pixel or two, rules and underlines, are no text."""
    x0, y0, x1, y1 = box[0] + inset, box[1], box[2] - inset, box[3]
    runs, start, xs = [], None, []
    for y in range(y0, y1):
        hits = [x for x in range(x0, x1) if is_text(cap.at(x, y))]
        if hits and start is None:
            start, xs = y, []
        if hits:
            xs += hits
        if not hits and start is not None:
            if y - start >= min_height:
                runs.append((start, y, (min(xs) + max(xs)) // 2))
            start = None
    return runs


class Session:
    def __init__(self, title):
        self.d = display.Display()
        self.win = self.find(title)
        if self.win is None:
            sys.exit("no window titled %r" % title)
        pos = self.win.translate_coords(self.d.screen().root, 0, 0)
        self.origin = (-pos.x, -pos.y)

    def find(self, title):
        deadline = time.time() + 15
        while time.time() < deadline:
            stack = [self.d.screen().root]
            while stack:
                w = stack.pop()
                try:
                    if w.get_wm_name() == title:
                        return w
                    stack.extend(w.query_tree().children)
                except Exception:
                    pass
            time.sleep(0.1)
        return None

    def capture(self):
        return Capture(self.win)

    def click(self, x, y, times=1):
        # The pointer comes to rest first, as a hand's does: menus follow it before the press.
        subprocess.run(["xdotool", "mousemove", str(self.origin[0] + x), str(self.origin[1] + y), "sleep", "0.2",
                        "click", "--repeat", str(times), "--delay", "60", "1"], check=True)

    def after(self, before, what):
        """Waits until the window differs from `before` and has settled."""
        deadline = time.time() + 10
        while time.time() < deadline:
            time.sleep(0.2)
            now = self.capture()
            if now.data != before.data:
                time.sleep(0.3)
                return self.capture()
        sys.exit("nothing changed after " + what)


def main():
    s = Session(sys.argv[1])
    start = s.capture()
    # The menu bar lies under the title bar; "File" is the first word on it.
    title_rows = [y for y in range(start.h) if start.at(start.w // 4, y) == (0, 0, 128)]
    bar_top = max(title_rows) + 1
    word_rows = text_rows(start, (8, bar_top + 2, start.w // 2, bar_top + 30), dark)[0]
    columns = [x for x in range(8, start.w // 2)
               if any(dark(start.at(x, y)) for y in range(word_rows[0], word_rows[1]))]
    first_word_end = next((a for a, b in zip(columns, columns[1:]) if b - a > 6), columns[-1])
    s.click((columns[0] + first_word_end) // 2, (word_rows[0] + word_rows[1]) // 2)
    menu = s.after(start, "a click on File")

    # The pull-down, below the bar: its second line of text is "Open...".
    pulldown = changed_box(start, menu, 0, word_rows[1] + 4)
    items = text_rows(menu, pulldown, dark_or_grayed, inset=8)
    s.click(items[1][2], (items[1][0] + items[1][1]) // 2)
    dialog_cap = s.after(menu, "a click on Open...")

    # The dialog: the one navy border below the menu bar, now that the main window is inactive.
    # Its lists, by the template's layout: directories left, files right, each over the lower
    # middle of the dialog.
    navy = [(x, y) for y in range(word_rows[1] + 4, dialog_cap.h, 2) for x in range(0, dialog_cap.w, 2)
            if dialog_cap.at(x, y) == (0, 0, 128)]
    if not navy:
        sys.exit("no dialog after a click on Open...")
    bx0, by0 = min(p[0] for p in navy), min(p[1] for p in navy)
    bx1, by1 = max(p[0] for p in navy) + 1, max(p[1] for p in navy) + 1
    bw, bh = bx1 - bx0, by1 - by0
    top, bottom = by1 - bh * 113 // 188, by1 - bh * 35 // 188
    dirs_box = (bx0 + bw * 13 // 236, top + 2, bx0 + bw * 109 // 236, bottom - 2)
    files_box = (bx0 + bw * 126 // 236, top + 2, bx0 + bw * 222 // 236, bottom - 2)
    dirs = text_rows(dialog_cap, dirs_box, dark)
    if len(dirs) < 2:
        sys.exit("the directory list shows %d entries in %s of the dialog at %s" % (len(dirs), dirs_box, (bx0, by0, bx1, by1)))
    s.click(dirs[1][2], (dirs[1][0] + dirs[1][1]) // 2, times=2)
    entered = s.after(dialog_cap, "a double click on a directory")

    files = text_rows(entered, files_box, dark)
    if not files:
        sys.exit("no file in the file list")
    s.click(files[0][2], (files[0][0] + files[0][1]) // 2, times=2)
    opened = s.after(entered, "a double click on a file")

    # The file differs from the values in force in one row only, so one row of the table, in
    # its value column, is all that may have changed.
    table = changed_box(start, opened, 0, word_rows[1] + 8)
    if table is None:
        sys.exit("the table shows no new value")
    x0, y0, x1, y1 = table
    if y1 - y0 > word_rows[1] - word_rows[0] + 8 or x0 < start.w // 2:
        sys.exit("more than one value changed in the table: %s" % (table,))
    print("changed:", table)


if __name__ == "__main__":
    main()
