"""A small client of the browser's DevTools protocol: starts headless Chromium on a profile
of its own, attaches to its page and sends commands, keys and mouse input to it."""
import base64
import json
import os
import shutil
import subprocess
import tempfile
import time
import urllib.request

import websocket


class CdpError(RuntimeError):
    pass


class Browser:
    """Headless Chromium with one page, driven over the DevTools protocol."""

    def __init__(self, chromium, width, height, log=None):
        self.profile = tempfile.mkdtemp(prefix="vx-chromium-")
        self.log = log or open(os.devnull, "w")
        self.process = subprocess.Popen(
            [chromium, "--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run",
             "--no-default-browser-check", "--disable-extensions", "--disable-background-networking",
             "--disable-component-update", "--disable-sync", "--metrics-recording-only",
             "--remote-debugging-port=0", "--remote-allow-origins=*", "--user-data-dir=" + self.profile,
             "--window-size=%d,%d" % (width, height), "about:blank"],
            stdout=self.log, stderr=self.log, stdin=subprocess.DEVNULL)
        port = self._port()
        pages = []
        for _ in range(100):
            with urllib.request.urlopen("http://127.0.0.1:%d/json/list" % port) as r:
                pages = [t for t in json.load(r) if t["type"] == "page"]
            if pages:
                break
            time.sleep(0.1)
        if not pages:
            raise CdpError("chromium opened no page")
        self.ws = websocket.create_connection(pages[0]["webSocketDebuggerUrl"], timeout=60)
        self.next_id = 0
        self.events = []
        self.send("Page.enable")
        self.send("Runtime.enable")

    def _port(self):
        marker = os.path.join(self.profile, "DevToolsActivePort")
        for _ in range(300):
            if self.process.poll() is not None:
                raise CdpError("chromium ended at start (status %d)" % self.process.returncode)
            try:
                with open(marker) as f:
                    return int(f.readline())
            except (OSError, ValueError):
                time.sleep(0.1)
        raise CdpError("chromium gave no DevTools port in 30 s")

    def close(self):
        try:
            self.ws.close()
        except Exception:
            pass
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)

    def send(self, method, **params):
        self.next_id += 1
        mine = self.next_id
        self.ws.send(json.dumps({"id": mine, "method": method, "params": params}))
        while True:
            message = json.loads(self.ws.recv())
            if message.get("id") == mine:
                if "error" in message:
                    raise CdpError("%s: %s" % (method, message["error"].get("message")))
                return message.get("result", {})
            if "method" in message:
                self.events.append(message)

    def evaluate(self, expression, await_promise=False):
        result = self.send("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=await_promise)
        if "exceptionDetails" in result:
            details = result["exceptionDetails"]
            text = details.get("exception", {}).get("description") or details.get("text")
            raise CdpError("page script failed: %s" % text)
        return result["result"].get("value")

    def wait_for(self, expression, timeout=30.0, what=None):
        """Polls `expression` until it is truthy; its value."""
        deadline = time.monotonic() + timeout
        while True:
            value = self.evaluate(expression)
            if value:
                return value
            if time.monotonic() > deadline:
                raise CdpError("timed out waiting for " + (what or expression))
            time.sleep(0.05)

    def navigate(self, url):
        self.send("Page.navigate", url=url)

    # Keys as the DevTools protocol types them: the DOM's key and code, and the Windows
    # virtual key code that Chromium wants for keys that type no text.
    KEYS = {
        "Enter": ("Enter", "Enter", 13, "\r"), "Escape": ("Escape", "Escape", 27, ""),
        "Tab": ("Tab", "Tab", 9, ""), "Backspace": ("Backspace", "Backspace", 8, ""),
        "Down": ("ArrowDown", "ArrowDown", 40, ""), "Up": ("ArrowUp", "ArrowUp", 38, ""),
        "Left": ("ArrowLeft", "ArrowLeft", 37, ""), "Right": ("ArrowRight", "ArrowRight", 39, ""),
        "Home": ("Home", "Home", 36, ""), "End": ("End", "End", 35, ""),
        "Alt": ("Alt", "AltLeft", 18, ""), "Shift": ("Shift", "ShiftLeft", 16, ""),
        "Control": ("Control", "ControlLeft", 17, ""),
    }
    MODIFIERS = {"Alt": 1, "Control": 2, "Shift": 8}

    def key(self, name, modifiers=0):
        if name in self.KEYS:
            key, code, vk, text = self.KEYS[name]
        elif name.startswith("F") and name[1:].isdigit():
            key, code, vk, text = name, name, 111 + int(name[1:]), ""
        else:
            key, text = name, name
            code = ("Key" + name.upper()) if name.isalpha() else ("Digit" + name if name.isdigit() else "")
            vk = ord(name.upper()) if name.isalnum() else 0
        if modifiers & (self.MODIFIERS["Control"] | self.MODIFIERS["Alt"]):
            text = ""
        down = {"type": "keyDown" if text else "rawKeyDown", "key": key, "code": code,
                "windowsVirtualKeyCode": vk, "modifiers": modifiers}
        if text:
            down["text"] = text
        self.send("Input.dispatchKeyEvent", **down)
        self.send("Input.dispatchKeyEvent", type="keyUp", key=key, code=code, windowsVirtualKeyCode=vk,
                  modifiers=modifiers)

    def type_text(self, text):
        for c in text:
            self.key(c)

    def mouse(self, kind, x, y, button="left", clicks=1):
        self.send("Input.dispatchMouseEvent", type=kind, x=x, y=y, button=button, clickCount=clicks)

    def wheel(self, x, y, delta_y):
        self.send("Input.dispatchMouseEvent", type="mouseWheel", x=x, y=y, deltaX=0, deltaY=delta_y)

    def screenshot_png(self):
        return base64.b64decode(self.send("Page.captureScreenshot", format="png")["data"])
