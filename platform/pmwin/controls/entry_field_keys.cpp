// The keys of the entry field: characters go in at the cursor, in place of the selection; the
// arrows, Home and End move the cursor, with Shift the selection's end; Backspace and Delete
// take a character or the selection out; Shift+Delete, Ctrl+Insert and Shift+Insert (Ctrl+X,
// Ctrl+C and Ctrl+V as well) cut, copy and paste. Other keys go on to the field's parent.
#include <algorithm>

#include "entry_field.h"

namespace vx {

namespace {

enum class Edit { None, Insert, Left, Right, Home, End, Backspace, Delete, Cut, Copy, Paste };

Edit clipboardEdit(USHORT fs, USHORT ch, USHORT vk) {
    bool shift = fs & KC_SHIFT, ctrl = fs & KC_CTRL, alt = fs & KC_ALT;
    if (alt) return Edit::None;
    if ((fs & KC_VIRTUALKEY) && shift != ctrl) {
        if (vk == VK_INSERT) return shift ? Edit::Paste : Edit::Copy;
        if (vk == VK_DELETE && shift) return Edit::Cut;
    }
    if (ctrl && (fs & KC_CHAR)) {
        switch (ch) {
            case 'x': case 'X': return Edit::Cut;
            case 'c': case 'C': return Edit::Copy;
            case 'v': case 'V': return Edit::Paste;
            default: break;
        }
    }
    return Edit::None;
}

Edit editOf(USHORT fs, USHORT ch, USHORT vk) {
    if (Edit clip = clipboardEdit(fs, ch, vk); clip != Edit::None) return clip;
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

// Takes the selection out; false when there is none.
bool eraseSelection(Window& w, EntryFieldData& e) {
    if (e.anchor == e.cursor) return false;
    int from = e.selFirst();
    w.text.erase(std::size_t(from), std::size_t(e.selLast() - from));
    e.cursor = e.anchor = from;
    return true;
}

// Puts in at the cursor as much of `text` as the limit and, without ES_AUTOSCROLL, the field's
// width let in; returns how many characters went in.
std::size_t insertText(Desktop& d, Window& w, EntryFieldData& e, std::string_view text) {
    std::size_t room = std::size_t(std::max(0, e.limit - int(w.text.size())));
    std::size_t n = std::min(room, text.size());
    if (!(w.style & ES_AUTOSCROLL)) {
        int extra = 0;
        std::size_t fit = 0;
        while (fit < n) {
            extra += d.font().advance(static_cast<unsigned char>(text[fit]));
            if (!fitsInSight(d, w, extra)) break;
            ++fit;
        }
        n = fit;
    }
    w.text.insert(std::size_t(e.cursor), text.substr(0, n));
    e.cursor += int(n);
    e.anchor = e.cursor;
    return n;
}

bool copySelection(Desktop& d, const Window& w, const EntryFieldData& e) {
    if (e.anchor == e.cursor) return false;
    std::string_view selected = std::string_view(w.text).substr(std::size_t(e.selFirst()),
                                                                std::size_t(e.selLast() - e.selFirst()));
    if (d.clipboard().copy(d.presenter(), selected)) return true;
    d.alarm(WA_WARNING);
    return false;
}

// The pasted text replaces the selection; what the field cannot take is refused, whole
// characters at a time, with the warning alarm.
bool paste(Desktop& d, Window& w, EntryFieldData& e) {
    Clipboard::Pasted pasted = d.clipboard().paste(d.presenter());
    if (pasted.cp850.empty()) {
        if (pasted.lost) d.alarm(WA_WARNING);
        return false;
    }
    bool changed = eraseSelection(w, e);
    std::size_t taken = insertText(d, w, e, pasted.cp850);
    if (pasted.lost || taken < pasted.cp850.size()) d.alarm(WA_WARNING);
    return changed || taken > 0;
}

// Moves the cursor; with Shift the anchor stays, else the selection goes.
bool move(EntryFieldData& e, int to, bool extend) {
    bool hadSelection = e.anchor != e.cursor;
    e.cursor = to;
    if (!extend) e.anchor = to;
    // A selection that came or went must be drawn again.
    return hadSelection || e.anchor != e.cursor;
}

struct Applied {
    bool textChanged = false;
    bool repaint = false;
};

Applied apply(Desktop& d, Window& w, EntryFieldData& e, Edit edit, char c, bool shift) {
    int size = int(w.text.size());
    switch (edit) {
        case Edit::Insert: {
            bool erased = eraseSelection(w, e);
            return {insertText(d, w, e, std::string_view(&c, 1)) > 0 || erased, false};
        }
        case Edit::Left: return {false, move(e, std::max(0, e.cursor - 1), shift)};
        case Edit::Right: return {false, move(e, std::min(size, e.cursor + 1), shift)};
        case Edit::Home: return {false, move(e, 0, shift)};
        case Edit::End: return {false, move(e, size, shift)};
        case Edit::Backspace:
            if (eraseSelection(w, e)) return {true, false};
            if (e.cursor == 0) return {};
            w.text.erase(std::size_t(--e.cursor), 1);
            e.anchor = e.cursor;
            return {true, false};
        case Edit::Delete:
            if (eraseSelection(w, e)) return {true, false};
            if (e.cursor >= size) return {};
            w.text.erase(std::size_t(e.cursor), 1);
            return {true, false};
        case Edit::Cut: return {copySelection(d, w, e) && eraseSelection(w, e), false};
        case Edit::Copy: copySelection(d, w, e); return {};
        case Edit::Paste: return {paste(d, w, e), false};
        case Edit::None: return {};
    }
    return {};
}

}  // namespace

MRESULT entryFieldKey(Desktop& d, Window& w, EntryFieldData& e, MPARAM mp1, MPARAM mp2) {
    USHORT fs = SHORT1FROMMP(mp1), ch = SHORT1FROMMP(mp2), vk = SHORT2FROMMP(mp2);
    Edit edit = editOf(fs, ch, vk);
    if (edit == Edit::None) return WinDefWindowProc(w.hwnd, WM_CHAR, mp1, mp2);
    // The release of a key the field uses is the field's too.
    if (fs & KC_KEYUP) return TRUE;
    int first = e.first;
    Applied done = apply(d, w, e, edit, static_cast<char>(ch), (fs & KC_SHIFT) != 0);
    if (done.textChanged) {
        entryTextChanged(d, w, e);
        return TRUE;
    }
    keepCursorInSight(d, w, e);
    if (done.repaint || e.first != first) d.invalidate(w, Region(Rect{0, 0, w.cx, w.cy}), false);
    placeTextCursor(d, w, e, false);
    return TRUE;
}

}  // namespace vx
