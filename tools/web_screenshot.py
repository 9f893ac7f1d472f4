#!/usr/bin/python3
"""The web page's picture for the README: the page in headless Chromium with a 640x480
screen, its controls above it.

    tools/web_screenshot.py PAGE_DIR OUT.png [CHROMIUM]"""
import os
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))

import cdp  # noqa: E402
from web_page_test import Page, serve  # noqa: E402


def main():
    folder, out = sys.argv[1], sys.argv[2]
    chromium = sys.argv[3] if len(sys.argv) > 3 else shutil.which("chromium")
    server, _ = serve(folder)
    browser = cdp.Browser(chromium, 800, 600)
    try:
        browser.send("Emulation.setDeviceMetricsOverride", width=656, height=520, deviceScaleFactor=1, mobile=False)
        Page(browser, "http://127.0.0.1:%d/index.html?screen=640x480" % server.server_address[1]).load()
        with open(out, "wb") as f:
            f.write(browser.screenshot_png())
    finally:
        browser.close()
        server.shutdown()


if __name__ == "__main__":
    main()
