#!/usr/bin/python3
"""Small X11 chores for the end-to-end tests: find a window by title, ask it to close, or send
it a stray drop: the drag messages of a source window that does not exist."""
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


def stray_drop(d, w):
    # The window takes drops once it says so; only then does it answer the source.
    aware = d.intern_atom("XdndAware")
    deadline = time.time() + 5
    while w.get_full_property(aware, X.AnyPropertyType) is None and time.time() < deadline:
        time.sleep(0.05)
    gone = 0x7ffff0  # no client owns it: the server gives ids with its client number above
    atom = d.intern_atom
    for name, data in (("XdndEnter", [gone, 5 << 24, atom("text/uri-list"), 0, 0]),
                       ("XdndPosition", [gone, 0, (10 << 16) | 10, X.CurrentTime, atom("XdndActionCopy")]),
                       ("XdndDrop", [gone, 0, X.CurrentTime, 0, 0])):
        event = protocol.event.ClientMessage(window=w, client_type=atom(name), data=(32, data))
        w.send_event(event, event_mask=X.NoEventMask)
    d.sync()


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
    elif cmd == "stray-drop":
        stray_drop(d, w)
    return 0


if __name__ == "__main__":
    sys.exit(main())
