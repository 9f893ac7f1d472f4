#!/usr/bin/python3
"""Small X11 chores for the end-to-end tests: find a window by title, ask it to close."""
import sys
import time

from Xlib import X, display, protocol


def windows(d):
    stack = [d.screen().root]
    while stack:
        w = stack.pop()
        yield w
        try:
            stack.extend(w.query_tree().children)
        except Exception:
            pass


def title_of(d, w):
    try:
        name = w.get_full_property(d.intern_atom("_NET_WM_NAME"), d.intern_atom("UTF8_STRING"))
        if name:
            return name.value.decode("utf-8", "replace")
        return w.get_wm_name() or ""
    except Exception:
        return ""


def find(d, title):
    for w in windows(d):
        if title_of(d, w) == title:
            return w
    return None


def main():
    cmd, title = sys.argv[1], sys.argv[2]
    d = display.Display()
    deadline = time.time() + 15
    w = find(d, title)
    while w is None and time.time() < deadline:
        time.sleep(0.1)
        w = find(d, title)
    if w is None:
        print("no window titled %r" % title, file=sys.stderr)
        return 1
    if cmd == "close":
        # What a window manager sends when the user closes the window.
        protocols = d.intern_atom("WM_PROTOCOLS")
        delete = d.intern_atom("WM_DELETE_WINDOW")
        event = protocol.event.ClientMessage(window=w, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        w.send_event(event, event_mask=X.NoEventMask)
        d.flush()
    return 0


if __name__ == "__main__":
    sys.exit(main())
