// The keys of the entry field: characters go in at the cursor; the arrows, Home and End move
// it; Backspace and Delete take a character out. Other keys go on to the field's parent.
#include <algorithm>

#include "entry_field.h"

namespace vx {

namespace {

enum class Edit { None, Insert, Left, Right, Home, End, Backspace, Delete };

Edit editOf(USHORT fs, USHORT ch, USHORT vk) {
    // Ctrl or Alt with a key is a command for someone else; both together are AltGr, which
    // types characters on many keyboards.
    bool ctrl = fs & KC_CTRL, alt = fs & KC_ALT;
    if (ctrl != alt) return Edit::None;
    if (fs & KC_VIRTUALKEY) {
        switch (vk) {
            case VK_LEFT: return Edit::Left;
            case VK_RIGHT: return Edit::Right;
            case VK_HOME: return Edit::Home;
            case VK_END: return Edit::End;
            case VK_BACKSPACE: return Edit::Backspace;
            case VK_DELETE: return Edit::Delete;
            case VK_NEWLINE:
            case VK_ENTER:
            case VK_TAB:
            case VK_BACKTAB:
            case VK_ESC: return Edit::None;
            default: break;
        }
    }
    unsigned char c = static_cast<unsigned char>(ch);
    if ((fs & KC_CHAR) && ch <= 0xFF && c >= 0x20 && c != 0x7F) return Edit::Insert;
    return Edit::None;
}

// False when the character cannot go in: the field is full.
bool insert(Desktop& d, Window& w, EntryFieldData& e, char c) {
    if (int(w.text.size()) >= e.limit) return false;
    if (!(w.style & ES_AUTOSCROLL) && !fitsInSight(d, w, d.font().advance(static_cast<unsigned char>(c))))
        return false;
    w.text.insert(std::size_t(e.cursor), 1, c);
    ++e.cursor;
    return true;
}

// Applies the edit; true when the text changed.
bool apply(Desktop& d, Window& w, EntryFieldData& e, Edit edit, char c) {
    int size = int(w.text.size());
    switch (edit) {
        case Edit::Insert: return insert(d, w, e, c);
        case Edit::Left: e.cursor = std::max(0, e.cursor - 1); return false;
        case Edit::Right: e.cursor = std::min(size, e.cursor + 1); return false;
        case Edit::Home: e.cursor = 0; return false;
        case Edit::End: e.cursor = size; return false;
        case Edit::Backspace:
            if (e.cursor == 0) return false;
            w.text.erase(std::size_t(--e.cursor), 1);
            return true;
        case Edit::Delete:
            if (e.cursor >= size) return false;
            w.text.erase(std::size_t(e.cursor), 1);
            return true;
        case Edit::None: return false;
    }
    return false;
}

}  // namespace

MRESULT entryFieldKey(Desktop& d, Window& w, EntryFieldData& e, MPARAM mp1, MPARAM mp2) {
    USHORT fs = SHORT1FROMMP(mp1), ch = SHORT1FROMMP(mp2), vk = SHORT2FROMMP(mp2);
    Edit edit = editOf(fs, ch, vk);
    if (edit == Edit::None) return WinDefWindowProc(w.hwnd, WM_CHAR, mp1, mp2);
    // The release of a key the field uses is the field's too.
    if (fs & KC_KEYUP) return TRUE;
    int first = e.first;
    if (apply(d, w, e, edit, static_cast<char>(ch))) {
        entryTextChanged(d, w, e);
        return TRUE;
    }
    keepCursorInSight(d, w, e);
    if (e.first != first) d.invalidate(w, Region(Rect{0, 0, w.cx, w.cy}), false);
    placeTextCursor(d, w, e, false);
    return TRUE;
}

}  // namespace vx
