// The entry field's window procedure: its messages, focus and mouse.
#include <algorithm>

#include "entry_field.h"
#include "system_classes.h"

namespace vx {

namespace {

void repaint(Desktop& d, Window& w) { d.invalidate(w, Region(Rect{0, 0, w.cx, w.cy}), false); }

// The text never holds more than the limit; the room for it is taken once, so that typing
// does not allocate.
void applyLimit(Window& w, EntryFieldData& e) {
    w.text.reserve(std::size_t(e.limit));
    if (w.text.size() > std::size_t(e.limit)) w.text.resize(std::size_t(e.limit));
}

MRESULT setTextLimit(Desktop& d, Window& w, EntryFieldData& e, SHORT limit) {
    if (limit < 0) return FALSE;
    std::size_t before = w.text.size();
    e.limit = limit;
    applyLimit(w, e);
    // Only a text that was really cut counts as a change: with 20 characters, a limit of 25 tells
    // the owner nothing, while a limit of 10 trims the text and sends EN_CHANGE. The cursor and
    // anchor are pulled back inside the text on the way.
    if (w.text.size() != before) entryTextChanged(d, w, e);
    return TRUE;
}

// A press puts the cursor there, and with Shift takes the selection to it; the drag that
// follows moves that end of the selection.
MRESULT press(Desktop& d, Window& w, SHORT x, bool extend) {
    // The handle is copied first, because w may no longer exist once WinSetFocus returns.
    HWND hwnd = w.hwnd;
    if (!w.enabled()) return TRUE;
    if (d.focus() != hwnd) WinSetFocus(HWND_DESKTOP, hwnd);
    // Taking the focus tells the owner, which may do anything with the field.
    Window* now = d.find(hwnd);
    auto* en = now ? now->controlAs<EntryFieldData>() : nullptr;
    if (!en) return TRUE;
    int at = insertionPointAt(d, *now, *en, x);
    selectEntryText(d, *now, *en, extend ? en->anchor : at, at);
    en->tracking = true;
    // With the capture, mouse moves and the release keep coming here even when the pointer leaves
    // the field.
    d.setCapture(hwnd);
    return TRUE;
}

MRESULT drag(Desktop& d, Window& w, EntryFieldData& e, MPARAM mp1, MPARAM mp2) {
    if (!e.tracking) return WinDefWindowProc(w.hwnd, WM_MOUSEMOVE, mp1, mp2);
    int at = insertionPointAt(d, w, e, SHORT(SHORT1FROMMP(mp1)));
    // Moves within the same insertion point cost no repaint. Left of the text, the point is one
    // before the first character in sight, so each such move scrolls an ES_AUTOSCROLL field by one
    // character.
    if (at != e.cursor) selectEntryText(d, w, e, e.anchor, at);
    return TRUE;
}

MRESULT release(Desktop& d, Window& w, EntryFieldData& e) {
    if (!e.tracking) return FALSE;
    e.tracking = false;
    // Another window may have taken the capture since the press; it must not lose it here.
    if (d.capture() == w.hwnd) d.setCapture(0);
    return TRUE;
}

MRESULT focusChanged(Desktop& d, Window& w, EntryFieldData& e, bool gained) {
    if (gained) {
        placeTextCursor(d, w, e, true);
    } else {
        d.cursor().destroy(d, w.hwnd);
        // A drag cannot outlive the focus: without this, tracking would stay set and later mouse
        // moves would go on selecting.
        release(d, w, e);
    }
    // The selection shows only while the field has the focus.
    if (e.anchor != e.cursor) repaint(d, w);
    // Comes last because the owner may destroy the field while handling it; neither w nor e is
    // touched afterwards.
    notifyEntryOwner(d, w, gained ? EN_SETFOCUS : EN_KILLFOCUS);
    return 0;
}

MRESULT setSelection(Desktop& d, Window& w, EntryFieldData& e, MPARAM mp1) {
    // The halves are read as signed and clamped later, so with a text of 5 characters, 0 and 32767
    // select all of it, and -1 counts as 0.
    selectEntryText(d, w, e, SHORT(SHORT1FROMMP(mp1)), SHORT(SHORT2FROMMP(mp1)));
    return TRUE;
}

}  // namespace

void notifyEntryOwner(Desktop& d, const Window& w, USHORT code) {
    HWND to = w.owner ? w.owner : w.parent;
    d.send(to, WM_CONTROL, MPFROM2SHORT(w.id, code), MPFROMHWND(w.hwnd));
}

void selectEntryText(Desktop& d, Window& w, EntryFieldData& e, int anchor, int cursor) {
    int size = int(w.text.size());
    e.anchor = std::clamp(anchor, 0, size);
    e.cursor = std::clamp(cursor, 0, size);
    // Must come before placeTextCursor, which measures from the first character in sight, and this
    // call may change that.
    keepCursorInSight(d, w, e);
    repaint(d, w);
    placeTextCursor(d, w, e, false);
}

void entryTextChanged(Desktop& d, Window& w, EntryFieldData& e) {
    e.changed = true;
    keepCursorInSight(d, w, e);
    repaint(d, w);
    placeTextCursor(d, w, e, false);
    notifyEntryOwner(d, w, EN_CHANGE);
}

MRESULT EXPENTRY entryFieldWindowProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    Desktop& d = *Desktop::get();
    Window* w = d.find(hwnd);
    if (!w) return 0;
    auto* e = w->controlAs<EntryFieldData>();
    if (msg == WM_CREATE) {
        auto data = std::make_unique<EntryFieldData>();
        applyLimit(*w, *data);
        w->control = std::move(data);
        return 0;
    }
    // Until WM_CREATE has attached the data there is no field state, so messages go to the default
    // procedure.
    if (!e) return WinDefWindowProc(hwnd, msg, mp1, mp2);
    switch (msg) {
        case WM_PAINT:
            paintEntryField(d, *w, *e);
            return 0;
        case WM_SIZE:
            keepCursorInSight(d, *w, *e);
            // Made anew instead of moved, because the text area's height may have changed and a
            // move only sets the position.
            if (d.cursor().window() == hwnd) placeTextCursor(d, *w, *e, true);
            return 0;
        case WM_SETFOCUS:
            return focusChanged(d, *w, *e, SHORT1FROMMP(mp2) != 0);
        case WM_ENABLE:
            repaint(d, *w);
            return 0;
        case WM_SETWINDOWPARAMS:
            // WinSetWindowText has put a new text in: the cursor goes to its end.
            applyLimit(*w, *e);
            // Set after the trim, so that both stand at the end of the text that was kept, with
            // nothing selected.
            e->cursor = e->anchor = int(w->text.size());
            entryTextChanged(d, *w, *e);
            return TRUE;
        case WM_QUERYDLGCODE:
            return MRFROMSHORT(DLGC_ENTRYFIELD);
        case EM_SETTEXTLIMIT:
            return setTextLimit(d, *w, *e, SHORT(SHORT1FROMMP(mp1)));
        case EM_QUERYSEL:
            return MRFROM2SHORT(e->selFirst(), e->selLast());
        case EM_SETSEL:
            return setSelection(d, *w, *e, mp1);
        case EM_QUERYCHANGED: {
            bool changed = e->changed;
            // Asking clears the flag, so a second query answers FALSE until the text changes
            // again.
            e->changed = false;
            return MRFROMSHORT(changed ? TRUE : FALSE);
        }
        case WM_BUTTON1DOWN:
        case WM_BUTTON1DBLCLK:
            return press(d, *w, SHORT(SHORT1FROMMP(mp1)), (SHORT2FROMMP(mp2) & KC_SHIFT) != 0);
        case WM_MOUSEMOVE:
            return drag(d, *w, *e, mp1, mp2);
        case WM_BUTTON1UP:
            if (!e->tracking) return WinDefWindowProc(hwnd, msg, mp1, mp2);
            return release(d, *w, *e);
        case WM_CHAR:
            return entryFieldKey(d, *w, *e, mp1, mp2);
        default:
            return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
}

}  // namespace vx
