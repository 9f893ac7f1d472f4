// The list box's window procedure and its LM_ messages.
#include <algorithm>
#include <cstring>

#include "list_box.h"
#include "system_classes.h"

namespace vx {

namespace {

// Each message looks up the window and its ListBoxData afresh and hands both to a handler.
// WM_CREATE attaches that data, so it is answered before the data is asked for; without data a
// message gets the default treatment. Handlers that change the items correct the selection first,
// then call updateListScrollBar, and invalidate last, because the rows to repaint are worked out
// from the top index and the width which that call settles. Owners hear of events through
// notifyListOwner, which runs their code before it returns.
constexpr USHORT kScrollBarId = 0xFFF0;

void repaint(Desktop& d, Window& w) { d.invalidate(w, Region(Rect{0, 0, w.cx, w.cy}), false); }

// ListItems::insert answers -1 for an unknown place and -2 for a full list or a text too long, and
// these become LIT_ERROR and LIT_MEMERROR. The index returned is where a sorted insert really
// went.
MRESULT insertItem(Desktop& d, Window& w, ListBoxData& b, SHORT where, const char* text) {
    if (!text) return MRFROMSHORT(LIT_ERROR);
    int index = b.items.insert(where, text);
    if (index == -1) return MRFROMSHORT(LIT_ERROR);
    if (index < 0) return MRFROMSHORT(LIT_MEMERROR);
    // An item put at or above the selected one pushes it down: with 3 selected, an insert at 3
    // makes it 4. LIT_NONE is below any index and stays.
    if (b.selected >= index) ++b.selected;
    updateListScrollBar(d, w, b);
    invalidateListFrom(d, w, b, index);
    return MRFROMSHORT(index);
}

// An index out of range changes nothing and returns the unchanged count.
MRESULT deleteItem(Desktop& d, Window& w, ListBoxData& b, SHORT index) {
    if (!b.items.remove(index)) return MRFROMSHORT(b.items.count());
    // Deleting the selected item leaves none selected and sends no LN_SELECT. Deleting one above
    // it moves the index along: with 5 selected, deleting 2 makes it 4.
    if (b.selected == index)
        b.selected = LIT_NONE;
    else if (b.selected > index)
        --b.selected;
    updateListScrollBar(d, w, b);
    invalidateListFrom(d, w, b, index);
    return MRFROMSHORT(b.items.count());
}

MRESULT deleteAll(Desktop& d, Window& w, ListBoxData& b) {
    b.items.clear();
    b.selected = LIT_NONE;
    // Reset here because updateListScrollBar leaves the top alone when the scroll bar's window is
    // gone.
    b.top = 0;
    updateListScrollBar(d, w, b);
    repaint(d, w);
    return MRFROMSHORT(TRUE);
}

// mp1: the index in its low 16 bits, the buffer's size in its high 16 bits. The text is
// cut to the buffer and always ends with a zero there.
MRESULT queryItemText(const ListBoxData& b, MPARAM mp1, MPARAM mp2) {
    SHORT index = SHORT(SHORT1FROMMP(mp1));
    USHORT size = SHORT2FROMMP(mp1);
    char* buffer = static_cast<char*>(PVOIDFROMMP(mp2));
    if (!buffer || size == 0) return 0;
    // An index out of range gives an empty text, so the buffer then receives just its zero and the
    // result is 0.
    std::string_view t = b.items.text(index);
    // One byte is kept for the zero, and the check for size 0 above keeps the subtraction from
    // wrapping. A buffer of 5 takes "Prin" from "Printer" and returns 4.
    std::size_t n = std::min<std::size_t>(t.size(), std::size_t(size) - 1);
    std::memcpy(buffer, t.data(), n);
    buffer[n] = 0;
    return MRFROMSHORT(n);
}

MRESULT selectItem(Desktop& d, Window& w, ListBoxData& b, SHORT index, bool select) {
    // Kept because the owner may destroy the box during the notification, after which w and b must
    // not be touched.
    HWND hwnd = w.hwnd;
    if (select) {
        if (index < 0 || index >= b.items.count()) return FALSE;
        selectListItem(d, w, b, index);
        notifyListOwner(d, w, LN_SELECT);
        return d.find(hwnd) ? TRUE : FALSE;
    }
    // Deselecting an item that is not selected keeps the selection and reports whether the item
    // exists: with 4 selected among 10, index 2 gives TRUE and 12 gives FALSE. LIT_NONE clears
    // whatever is selected.
    if (index != LIT_NONE && index != b.selected) return index >= 0 && index < b.items.count() ? TRUE : FALSE;
    selectListItem(d, w, b, LIT_NONE);
    return TRUE;
}

MRESULT setTopIndex(Desktop& d, Window& w, ListBoxData& b, SHORT index) {
    if (index < 0 || index >= b.items.count()) return FALSE;
    // The top is clamped, so an index near the end succeeds without becoming the first row: with
    // 10 items and 4 rows, 8 gives a top of 6.
    scrollListTo(d, w, b, index);
    return TRUE;
}

MRESULT scrolled(Desktop& d, Window& w, ListBoxData& b, MPARAM mp2) {
    ListBoxLayout l = listBoxLayout(d, w, b);
    // At least one, so that paging still moves in a box too low for a whole row. The sums below
    // may pass either end, as scrollListTo clamps them.
    int page = std::max(1, l.rows);
    SHORT pos = SHORT(SHORT1FROMMP(mp2));
    switch (SHORT2FROMMP(mp2)) {
        case SB_LINEUP: scrollListTo(d, w, b, b.top - 1); break;
        case SB_LINEDOWN: scrollListTo(d, w, b, b.top + 1); break;
        case SB_PAGEUP: scrollListTo(d, w, b, b.top - page); break;
        case SB_PAGEDOWN: scrollListTo(d, w, b, b.top + page); break;
        case SB_SLIDERTRACK:
        case SB_SLIDERPOSITION: scrollListTo(d, w, b, pos); break;
        default: break;
    }
    return 0;
}

MRESULT create(Desktop& d, Window& w) {
    auto data = std::make_unique<ListBoxData>();
    ListBoxData& b = *data;
    // The move hands over ownership but leaves the object where it is, so b stays valid.
    w.control = std::move(data);
    // Made once and shown only when needed, so that filling the box creates no windows.
    b.scrollBar = d.createWindow(w.hwnd, "#scrollbar", "", SBS_VERT, 0, 0, 0, 0, w.hwnd, HWND_TOP, kScrollBarId,
                                 nullptr);
    // A nonzero answer to WM_CREATE makes the creation of the list box fail.
    return b.scrollBar ? 0 : 1;
}

MRESULT focusChanged(Desktop& d, Window& w, ListBoxData& b, bool gained) {
    // With nothing selected the first row carries the cursor, so that is the row whose look
    // changes with the focus.
    invalidateListItem(d, w, b, b.selected != LIT_NONE ? b.selected : b.top);
    notifyListOwner(d, w, gained ? LN_SETFOCUS : LN_KILLFOCUS);
    return 0;
}

}  // namespace

void notifyListOwner(Desktop& d, const Window& w, USHORT code) {
    HWND to = w.owner ? w.owner : w.parent;
    d.send(to, WM_CONTROL, MPFROM2SHORT(w.id, code), MPFROMHWND(w.hwnd));
}

// Sends no notification; callers decide whether the owner is told.
void selectListItem(Desktop& d, Window& w, ListBoxData& b, int index) {
    if (index != b.selected) {
        // The old row has to be invalidated before b.selected changes, since its index is lost
        // afterwards.
        invalidateListItem(d, w, b, b.selected != LIT_NONE ? b.selected : b.top);
        b.selected = index;
        invalidateListItem(d, w, b, index);
    }
    // Done even when the selection stays the same, so that a selected item scrolled out of sight
    // comes back. LIT_NONE scrolls nothing.
    scrollListIntoView(d, w, b, index);
}

MRESULT EXPENTRY listBoxWindowProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    Desktop& d = *Desktop::get();
    Window* w = d.find(hwnd);
    if (!w) return 0;
    if (msg == WM_CREATE) return create(d, *w);
    auto* b = w->controlAs<ListBoxData>();
    if (!b) return WinDefWindowProc(hwnd, msg, mp1, mp2);
    switch (msg) {
        case WM_PAINT:
            paintListBox(d, *w, *b);
            return 0;
        case WM_SIZE:
            updateListScrollBar(d, *w, *b);
            return 0;
        case WM_SETFOCUS:
            return focusChanged(d, *w, *b, SHORT1FROMMP(mp2) != 0);
        case WM_ENABLE:
            repaint(d, *w);
            return 0;
        case WM_QUERYDLGCODE:
            return 0;
        case WM_VSCROLL:
            return scrolled(d, *w, *b, mp2);
        case LM_QUERYITEMCOUNT:
            return MRFROMSHORT(b->items.count());
        case LM_INSERTITEM:
            return insertItem(d, *w, *b, SHORT(SHORT1FROMMP(mp1)), static_cast<const char*>(PVOIDFROMMP(mp2)));
        case LM_DELETEITEM:
            return deleteItem(d, *w, *b, SHORT(SHORT1FROMMP(mp1)));
        case LM_DELETEALL:
            return deleteAll(d, *w, *b);
        case LM_SELECTITEM:
            return selectItem(d, *w, *b, SHORT(SHORT1FROMMP(mp1)), SHORT1FROMMP(mp2) != 0);
        case LM_QUERYSELECTION:
            // A box of single selection has one selected item at most, wherever the search starts.
            return MRFROMSHORT(b->selected);
        case LM_QUERYITEMTEXT:
            return queryItemText(*b, mp1, mp2);
        case LM_QUERYITEMTEXTLENGTH: {
            SHORT index = SHORT(SHORT1FROMMP(mp1));
            // Tells a missing item from an empty text, whose length is 0.
            if (index < 0 || index >= b->items.count()) return MRFROMSHORT(LIT_ERROR);
            return MRFROMSHORT(b->items.text(index).size());
        }
        case LM_SETITEMTEXT: {
            SHORT index = SHORT(SHORT1FROMMP(mp1));
            const char* text = static_cast<const char*>(PVOIDFROMMP(mp2));
            // The text is replaced in place, so a sorted list is not sorted again. A refused text
            // leaves the item as it was.
            if (!text || !b->items.setText(index, text)) return FALSE;
            invalidateListItem(d, *w, *b, index);
            return TRUE;
        }
        case LM_QUERYTOPINDEX:
            // An empty list keeps a top of 0 inside but reports LIT_NONE, as there is no item
            // there.
            return MRFROMSHORT(b->items.count() ? b->top : LIT_NONE);
        case LM_SETTOPINDEX:
            return setTopIndex(d, *w, *b, SHORT(SHORT1FROMMP(mp1)));
        case WM_CHAR:
            return listBoxKey(d, *w, *b, mp1, mp2);
        case WM_BUTTON1DOWN:
        case WM_BUTTON1DBLCLK:
        case WM_BUTTON1UP:
        case WM_MOUSEMOVE:
        case WM_MOUSEWHEEL:
            return listBoxMouse(d, *w, *b, msg, mp1, mp2);
        default:
            return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
}

}  // namespace vx
