#!/usr/bin/python3
"""Figures of the web page in headless Chromium: the size of its files (raw and gzip), the
time from navigation to the first frame (median of 11 loads, the browser's cache off), the
browser's task time for line steps against full repaints, and its CPU while the page is idle
for 10 s (the DevTools protocol's Performance metrics). It reports; it sets no limit.

    web_figures.py PAGE_DIR [CHROMIUM]"""
import gzip
import os
import shutil
import statistics
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "web"))

import cdp  # noqa: E402
from web_page_test import Page, serve  # noqa: E402


def task_seconds(browser):
    metrics = browser.send("Performance.getMetrics")["metrics"]
    return {m["name"]: m["value"] for m in metrics}["TaskDuration"]


def busy(browser, page, presses):
    """Browser task time and pixels put on the canvas per key of `presses` (name, modifiers),
    each waited for to be shown."""
    start = task_seconds(browser)
    pixels = browser.evaluate("Module.vxPage.stats.pixels")
    for name, modifiers in presses:
        frames = page.frames()
        browser.key(name, modifiers)
        browser.wait_for("Module.vxPage.stats.frames > %d" % frames, what="the frame of " + name)
    put = browser.evaluate("Module.vxPage.stats.pixels") - pixels
    return (task_seconds(browser) - start) / len(presses), put / len(presses)


def main():
    folder = sys.argv[1]
    chromium = sys.argv[2] if len(sys.argv) > 2 else shutil.which("chromium")
    print("page files            raw bytes   gzip -9 bytes")
    total = [0, 0]
    for name in ("index.html", "index.js", "index.wasm"):
        with open(os.path.join(folder, name), "rb") as f:
            data = f.read()
        packed = len(gzip.compress(data, 9))
        total = [total[0] + len(data), total[1] + packed]
        print("  %-18s %12d %15d" % (name, len(data), packed))
    print("  %-18s %12d %15d" % ("all", total[0], total[1]))

    server, _ = serve(folder)
    url = "http://127.0.0.1:%d/index.html?screen=640x480" % server.server_address[1]
    browser = cdp.Browser(chromium, 900, 700)
    try:
        browser.send("Network.enable")
        browser.send("Network.setCacheDisabled", cacheDisabled=True)
        browser.send("Performance.enable")
        page = Page(browser, url)
        firsts = []
        for _ in range(11):
            browser.navigate("about:blank")
            browser.wait_for("location.href === 'about:blank' && document.readyState === 'complete'")
            page.load()
            firsts.append(browser.evaluate("Module.vxPage.stats.firstFrame"))
        print("navigation to first frame at 640x480, median of 11: %.1f ms (least %.1f, most %.1f)"
              % (statistics.median(firsts), min(firsts), max(firsts)))

        line, line_pixels = busy(browser, page, [("Down", 0), ("Up", 0)] * 20)
        # Light and dark gray backgrounds in turn: each repaints the whole client.
        control = browser.MODIFIERS["Control"]
        full, full_pixels = busy(browser, page, [("l", control), ("d", control)] * 20)
        print("browser task time per line step %.2f ms, per full repaint %.2f ms, ratio %.3f"
              % (line * 1000, full * 1000, line / full))
        print("pixels put on the canvas per line step %.0f, per full repaint %.0f"
              % (line_pixels, full_pixels))

        page.settle()
        start = task_seconds(browser)
        frames = page.frames()
        time.sleep(10)
        idle = task_seconds(browser) - start
        print("idle for 10 s: %.1f ms of browser task time (%.3f%% of one core), %d frames"
              % (idle * 1000, idle * 10, page.frames() - frames))
    finally:
        browser.close()
        server.shutdown()


if __name__ == "__main__":
    main()
