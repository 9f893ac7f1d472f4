#!/usr/bin/python3
"""The X clipboard for the end-to-end tests, as another program on the desktop holds it.
'set TEXT' owns the CLIPBOARD selection and hands TEXT (UTF-8) to whoever asks, until another
client takes the selection or 30 seconds have passed; 'get' prints what the clipboard's owner
gives as UTF-8, and fails when no one owns it."""
import sys
import time

from Xlib import X, Xatom, display, protocol


def serve(d, text):
    w = d.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
    clipboard, utf8, targets = d.intern_atom("CLIPBOARD"), d.intern_atom("UTF8_STRING"), d.intern_atom("TARGETS")
    w.set_selection_owner(clipboard, X.CurrentTime)
    d.sync()
    if d.get_selection_owner(clipboard) != w:
        sys.exit("x_clipboard: could not own the clipboard")
    print("owned", flush=True)
    deadline = time.time() + 30
    while time.time() < deadline:
        if not d.pending_events():
            time.sleep(0.02)
            continue
        e = d.next_event()
        if e.type == X.SelectionClear:
            return
        if e.type != X.SelectionRequest:
            continue
        prop = e.property or e.target
        if e.target == targets:
            e.requestor.change_property(prop, Xatom.ATOM, 32, [targets, utf8, Xatom.STRING])
        elif e.target in (utf8, Xatom.STRING):
            e.requestor.change_property(prop, e.target, 8, text.encode("utf-8"))
        else:
            prop = X.NONE
        note = protocol.event.SelectionNotify(time=e.time, requestor=e.requestor, selection=e.selection,
                                              target=e.target, property=prop)
        e.requestor.send_event(note)
        d.flush()


def fetch(d):
    w = d.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
    clipboard, utf8 = d.intern_atom("CLIPBOARD"), d.intern_atom("UTF8_STRING")
    into = d.intern_atom("VX_CLIPBOARD")
    w.convert_selection(clipboard, utf8, into, X.CurrentTime)
    deadline = time.time() + 5
    while time.time() < deadline:
        if not d.pending_events():
            time.sleep(0.02)
            continue
        e = d.next_event()
        if e.type == X.SelectionNotify:
            if e.property == X.NONE:
                sys.exit("x_clipboard: the clipboard holds no text")
            value = w.get_full_property(into, X.AnyPropertyType)
            sys.stdout.write(value.value.decode("utf-8") if value else "")
            return
    sys.exit("x_clipboard: no answer from the clipboard's owner")


def main():
    d = display.Display()
    if sys.argv[1] == "set":
        serve(d, sys.argv[2])
    else:
        fetch(d)


main()
