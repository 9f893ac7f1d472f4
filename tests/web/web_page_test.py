#!/usr/bin/python3
"""The web page in headless Chromium, as a user would go through it: the table on the canvas,
pixel for pixel the window device's first frame; Down scrolls it; File, Save As a new name;
the file downloaded, a value changed in it and imported again; the page reloaded; File, Open
that name shows the changed value; a save the browser's storage refuses is told as not saved;
a name typed with a dead key and an input method; the About box; F3 asks before the program
ends, a click behind the question sounds the alarm, and Cancel keeps the program running; the
wheel and a click; the screen at a device pixel ratio of 2, as the page is resized and on a
page smaller than the least screen; F3 and OK end the program. No request leaves the page's
own server.

    web_page_test.py PAGE_DIR PROGRAM [CHROMIUM]

PAGE_DIR holds index.html; PROGRAM is the native build's vexolan, which draws the reference
frame on its headless raster device. Exits 77 (skipped) with one line when Chromium or Python's
websocket module is missing."""
import functools
import http.server
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

SKIP = 77
PACKAGES = "chromium python3-websocket (tools/install-deps.sh --test)"


def skip(why):
    print("web page test skipped: %s; install %s" % (why, PACKAGES))
    sys.exit(SKIP)


try:
    import cdp
except ImportError:
    skip("Python has no websocket module")

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from png_probe import read_png  # noqa: E402


class Page:
    """The page in the browser, its canvas read back as rows of (r, g, b)."""

    def __init__(self, browser, url):
        self.b = browser
        self.url = url

    def load(self, reload=False):
        if reload:
            self.b.send("Page.reload", ignoreCache=False)
        else:
            self.b.navigate(self.url)
        self.b.wait_for("document.readyState === 'complete' && window.Module && Module.vxPage && "
                        "Module.vxPage.stats.frames > 0", what="the first frame")
        self.settle()

    def frames(self):
        return self.b.evaluate("Module.vxPage.stats.frames")

    def settle(self):
        """Waits until the program has taken every event and waits for the next, twice in a
        row, so that a wake that was already due has had its turn."""
        calm = 0
        deadline = time.monotonic() + 30
        while calm < 2:
            calm = calm + 1 if self.b.evaluate("Module.vxPage.idle()") else 0
            if time.monotonic() > deadline:
                raise cdp.CdpError("the program did not come to wait for input")
            time.sleep(0.05)

    def key(self, name, modifiers=0):
        self.b.key(name, modifiers)
        self.settle()

    def pixels(self):
        text = self.b.evaluate(
            "(() => { const c = document.getElementById('screen');"
            " const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;"
            " let s = ''; for (let i = 0; i < d.length; i += 4)"
            " s += String.fromCharCode(d[i], d[i + 1], d[i + 2]);"
            " return [c.width, c.height, btoa(s)]; })()")
        import base64
        w, h, data = text[0], text[1], base64.b64decode(text[2])
        return [[tuple(data[(y * w + x) * 3:(y * w + x) * 3 + 3]) for x in range(w)] for y in range(h)]


def differing(a, b):
    return sum(1 for ra, rb in zip(a, b) for pa, pb in zip(ra, rb) if pa != pb) + \
        abs(len(a) - len(b)) * (len(a[0]) if a else 0)


def changed_rows(a, b):
    return [y for y, (ra, rb) in enumerate(zip(a, b)) if ra != rb]


def scrolled_by(before, after, top, bottom, left=8, right=600):
    """The height of the lines by which the table's rows [top, bottom) moved up, or 0; the
    columns [left, right) hold the table, without its scroll bar, whose thumb moves too."""
    def band(rows, y):
        return rows[y][left:right]
    if band(after, top) == band(before, top):
        return 0
    for h in range(8, 200):
        if all(band(after, y) == band(before, y + h) for y in range(top, bottom - h)):
            return h
    return 0


def serve(folder):
    """A static server of `folder` on a free port of the loopback; the paths it was asked for."""
    asked = []

    class Handler(http.server.SimpleHTTPRequestHandler):
        def log_message(self, *args):
            asked.append(self.path)

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Handler, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, asked


def reference_frame(program, work):
    """The window device's first frame at 640x480, drawn by the native program on its headless
    raster device: the window's own surface, look and font module, without the window."""
    shot = os.path.join(work, "reference.png")
    env = dict(os.environ, PM_DISPLAY="headless", PM_SCREEN="640x480", PM_SCREENSHOT=shot,
               PM_BENCH_FIRST_FRAME="1", XDG_CACHE_HOME=os.path.join(work, "cache"),
               PM_DRIVES="C=" + work)
    env.pop("PM_FONT", None)
    subprocess.run([program], env=env, cwd=work, check=True, timeout=60, stdin=subprocess.DEVNULL)
    w, h, channels, rows = read_png(shot)
    return [[tuple(row[x * channels:x * channels + 3]) for x in range(w)] for row in rows]


def check(condition, what):
    if not condition:
        raise AssertionError(what)
    print("ok: " + what)


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    folder, program = sys.argv[1], os.path.abspath(sys.argv[2])
    chromium = sys.argv[3] if len(sys.argv) > 3 and os.path.exists(sys.argv[3]) else shutil.which("chromium")
    if not chromium:
        skip("no chromium")
    work = tempfile.mkdtemp(prefix="vx-web-test-")
    downloads = os.path.join(work, "downloads")
    os.makedirs(downloads)
    server, asked = serve(folder)
    origin = "http://127.0.0.1:%d" % server.server_address[1]
    browser = cdp.Browser(chromium, 900, 700, log=open(os.path.join(work, "chromium.log"), "w"))
    try:
        browser.send("Network.enable")
        browser.send("Browser.setDownloadBehavior", behavior="allow", downloadPath=downloads)
        page = Page(browser, origin + "/index.html?screen=640x480")
        page.load()

        # The first frame is the window device's own, pixel for pixel: both draw with the same
        # coverage of the same glyphs and the same integer blending, and the canvas takes the
        # pixels unchanged; so no pixel may differ.
        first = page.pixels()
        check(len(first) == 480 and len(first[0]) == 640, "the canvas holds a 640x480 screen")
        check(len(set(p for row in first[100:400] for p in row[20:600])) > 8,
              "the table is drawn: the client has text in many shades")
        reference = reference_frame(program, work)
        check(differing(first, reference) == 0, "the first frame is the window device's first frame")

        # Down moves the table up by one line; the frame and menu stay.
        page.key("Down")
        down = page.pixels()
        rows = changed_rows(first, down)
        check(rows and rows[0] > 40, "Down changed the table alone")
        line = scrolled_by(first, down, rows[0], rows[-1] + 1)
        check(line > 0, "Down scrolled the table by one line of %d pixels" % line)

        # File, Save As a new name.
        page.key("f", browser.MODIFIERS["Alt"])
        page.key("a")
        dialog = page.pixels()
        check(differing(dialog, down) > 5000, "Save As shows the file dialog")
        # The tab stops: Save, Esc=Cancel, the file name.
        page.key("Tab")
        page.key("Tab")
        browser.type_text("WEBTEST.VXN")
        page.key("Enter")
        saved = browser.wait_for("(() => { try { return FS.readFile('/c/WEBTEST.VXN', {encoding: 'utf8'}); }"
                                 " catch (e) { return ''; } })()", what="the saved file on C:")
        lines = saved.split("\r\n")
        check(len(lines) == 49 and lines[7] == "500", "the settings file has 48 lines, the cursor rate 500")
        check(differing(page.pixels(), down) < differing(dialog, down), "the dialog closed")

        # Downloaded through the page's control, changed, and brought back through the import.
        browser.evaluate("(() => { const l = document.getElementById('export-file');"
                         " l.dispatchEvent(new Event('focus')); l.value = 'WEBTEST.VXN';"
                         " document.getElementById('export').click(); })()")
        exported = os.path.join(downloads, "WEBTEST.VXN")
        for _ in range(200):
            if os.path.exists(exported):
                break
            time.sleep(0.05)
        with open(exported, "rb") as f:
            check(f.read().decode() == saved, "the download is the saved file")
        lines[7] = "250"
        changed = os.path.join(work, "WEBTEST.VXN")
        with open(changed, "wb") as f:
            f.write("\r\n".join(lines).encode())
        document = browser.send("DOM.getDocument")["root"]["nodeId"]
        picker = browser.send("DOM.querySelector", nodeId=document, selector="#import-file")["nodeId"]
        browser.send("DOM.setFileInputFiles", nodeId=picker, files=[changed])
        browser.wait_for("document.getElementById('status').textContent.startsWith('Imported')",
                         what="the import")

        # After a reload, File, Open that name: the changed value shows in its row alone.
        page.load(reload=True)
        before = page.pixels()
        check(differing(before, first) == 0, "the reloaded page starts as the first did")
        page.key("f", browser.MODIFIERS["Alt"])
        page.key("o")
        page.key("Tab")
        page.key("Tab")
        browser.type_text("WEBTEST.VXN")
        page.key("Enter")
        opened = page.pixels()
        rows = [y for y in changed_rows(before, opened) if y > 60]
        check(rows and rows[-1] - rows[0] < 30, "Open changed one row of the table, the cursor rate's")
        check(browser.evaluate("document.title").endswith("WEBTEST.VXN"), "the title names the file")

        # A save the browser's storage refuses is told as not saved: IndexedDB refuses writes
        # as a full storage does, with a QuotaExceededError, either every write or only those
        # after the new text is kept under its temporary name, when the rename is recorded.
        refusals = [("every write", "true"), ("the rename", "!String(key).includes('/.vx-save-')")]
        for what, refused in refusals:
            browser.evaluate("window.vxPut = window.vxPut || IDBObjectStore.prototype.put;"
                             " IDBObjectStore.prototype.put = function (value, key) { if (%s)"
                             " throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');"
                             " return window.vxPut.call(this, value, key); }" % refused)
            page.key("F3", browser.MODIFIERS["Shift"])
            check(differing(page.pixels(), opened) > 2000, "a save is told as not saved when the storage refuses %s" % what)
            browser.evaluate("IDBObjectStore.prototype.put = window.vxPut")
            page.key("Enter")
            check(differing(page.pixels(), opened) == 0, "the message closed")
        page.key("F3", browser.MODIFIERS["Shift"])
        check(differing(page.pixels(), opened) == 0, "a save the storage takes shows nothing")

        # Characters beyond ASCII reach the program in code page 850: é as a key gives it after
        # a dead key, ü as an input method commits it; the name is kept on C: in Unicode.
        page.key("f", browser.MODIFIERS["Alt"])
        page.key("a")
        page.key("Tab")
        page.key("Tab")
        browser.key("é")
        browser.send("Input.insertText", text="ü")
        browser.type_text(".VXN")
        page.key("Enter")
        names = browser.wait_for("(() => { const n = FS.readdir('/c').filter(n => n.toUpperCase() === 'ÉÜ.VXN');"
                                 " return n.length && n; })()", what="the file ÉÜ.VXN on C:")
        check(names, "a name typed with a dead key and an input method is saved as %s" % names[0])

        # Ctrl with a letter is the program's accelerator: Ctrl+B a black background, Ctrl+D
        # the dark gray it had.
        before = page.pixels()
        page.key("b", browser.MODIFIERS["Control"])
        black = page.pixels()
        check(sum(row.count((0, 0, 0)) for row in black) > sum(row.count((0, 0, 0)) for row in before) + 50000,
              "Ctrl+B makes the background black")
        page.key("d", browser.MODIFIERS["Control"])
        check(differing(page.pixels(), before) == 0, "Ctrl+D makes it dark gray again")

        # File, About opens the About box; Enter closes it and leaves the screen as it was.
        calm = page.pixels()
        page.key("f", browser.MODIFIERS["Alt"])
        page.key("b")
        check(differing(page.pixels(), calm) > 2000, "File, About shows the About box")
        page.key("Enter")
        check(differing(page.pixels(), calm) == 0, "Enter closes the About box")

        # F3 asks before the program ends; Cancel keeps it running.
        page.key("F3")
        check(differing(page.pixels(), calm) > 2000, "F3 shows the quit confirmation")
        # A click on the window the message box holds off sounds the warning alarm, a tone of
        # its frequency and length through the browser's audio.
        browser.evaluate("window.vxTones = []; const start = OscillatorNode.prototype.start,"
                         " stop = OscillatorNode.prototype.stop;"
                         " OscillatorNode.prototype.start = function (t) { this.vxStart = t; return start.call(this, t); };"
                         " OscillatorNode.prototype.stop = function (t) { window.vxTones.push("
                         "[this.frequency.value, Math.round((t - this.vxStart) * 1000)]); return stop.call(this, t); }")
        table = browser.evaluate("(() => { const r = document.getElementById('screen').getBoundingClientRect();"
                                 " return [r.left + 60, r.top + 100]; })()")
        browser.mouse("mousePressed", table[0], table[1])
        browser.mouse("mouseReleased", table[0], table[1])
        tones = browser.wait_for("window.vxTones.length && window.vxTones", what="the alarm")
        check(tones == [[1000, 50]], "the warning alarm sounds at 1000 Hz for 50 ms (%s)" % tones)
        page.key("Escape")
        check(differing(page.pixels(), calm) == 0, "Cancel closes it")
        page.key("Down")
        check(differing(page.pixels(), calm) > 0, "the program still runs: Down scrolls")
        check(not browser.evaluate("document.getElementById('status').textContent.includes('ended')"),
              "the program has not ended")

        # The wheel over the table scrolls it as the keys do; a click on the canvas goes to the
        # window under it (the menu bar's File).
        canvas = browser.evaluate("(() => { const r = document.getElementById('screen').getBoundingClientRect();"
                                  " return [r.left, r.top]; })()")
        before = page.pixels()
        browser.wheel(canvas[0] + 320, canvas[1] + 240, 100)
        page.settle()
        wheeled = page.pixels()
        rows = changed_rows(before, wheeled)
        check(rows and scrolled_by(before, wheeled, rows[0], rows[-1] + 1) > 0,
              "the wheel scrolled the table (rows %s)" % (rows[:1] + rows[-1:]))
        browser.mouse("mousePressed", canvas[0] + 22, canvas[1] + 35)
        browser.mouse("mouseReleased", canvas[0] + 22, canvas[1] + 35)
        page.settle()
        check(differing(page.pixels(), wheeled) > 2000, "a click on File opened its menu")
        page.key("Escape")
        page.key("Escape")

        # Without a screen asked for, the page's room is the screen, in whole device pixels per
        # screen pixel: at a device pixel ratio of 2, a screen pixel is 2 by 2 of them.
        browser.send("Emulation.setDeviceMetricsOverride", width=800, height=600, deviceScaleFactor=2, mobile=False)
        page.url = origin + "/index.html"
        page.load()
        size = browser.evaluate("(() => { const c = document.getElementById('screen'), a = c.parentElement,"
                                " r = c.getBoundingClientRect();"
                                " return [c.width, c.height, a.clientWidth, a.clientHeight, r.width, r.height]; })()")
        check(size[0] == size[2] and size[1] == size[3] and size[4] == size[0] and size[5] == size[1],
              "at a ratio of 2 the screen is the page's room in CSS pixels, each 2 by 2 device pixels (%s)" % size)
        browser.send("Emulation.setDeviceMetricsOverride", width=700, height=500, deviceScaleFactor=2, mobile=False)
        resized = browser.wait_for("(() => { const c = document.getElementById('screen');"
                                   " return c.width === c.parentElement.clientWidth &&"
                                   " c.height === c.parentElement.clientHeight && [c.width, c.height]; })()",
                                   what="the screen to follow the page")
        check(resized[0] < size[0] and resized[1] < size[1], "the screen follows the page's size (%s)" % resized)
        # A page with less room than the least screen keeps that screen and scrolls to it.
        browser.send("Emulation.setDeviceMetricsOverride", width=300, height=200, deviceScaleFactor=1, mobile=False)
        least = browser.wait_for("(() => { const c = document.getElementById('screen');"
                                 " return c.width === 320 && c.height === 240 &&"
                                 " getComputedStyle(c.parentElement).overflow === 'auto' && [c.width, c.height]; })()",
                                 what="the least screen on a small page")
        check(least == [320, 240], "a page smaller than 320x240 keeps a 320x240 screen and scrolls (%s)" % least)
        browser.send("Emulation.clearDeviceMetricsOverride")

        # F3 and OK end the program; the page says so.
        page.key("F3")
        browser.key("Enter")
        browser.wait_for("document.getElementById('status').textContent.includes('ended')",
                         what="the page to tell that the program ended")
        print("ok: F3 and OK end the program, and the page tells it")

        urls = [e["params"]["request"]["url"] for e in browser.events
                if e.get("method") == "Network.requestWillBeSent"]
        foreign = [u for u in urls if not u.startswith(origin + "/") and not u.startswith(("blob:", "data:"))]
        check(not foreign, "the page asked only its own server (%d requests)" % len(urls))
        print("web page test: %d requests to the page's server: %s" % (len(asked), " ".join(sorted(set(asked)))))
        return 0
    except Exception:
        # What the page showed when it failed, kept in the folder the test ran in.
        with open("web_page_failure.png", "wb") as f:
            f.write(browser.screenshot_png())
        print("web page test: the page as it was is in %s" % os.path.abspath("web_page_failure.png"))
        raise
    finally:
        browser.close()
        server.shutdown()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
