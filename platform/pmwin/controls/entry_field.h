#pragma once
// The entry field control: one line of text the user types, with a text limit, a cursor, a
// selection, the clipboard, and horizontal scrolling that keeps the cursor in sight. Its text
// is the window's text.
#include <algorithm>

#include "desktop.h"

namespace vx {

struct EntryFieldData final : ControlData {
    int limit = 32;        // the most characters the field holds
    int cursor = 0;        // insertion point, 0 to the text's length
    int anchor = 0;        // the selection runs from here to the cursor; empty when they meet
    int first = 0;         // first character in sight
    bool changed = false;  // since EM_QUERYCHANGED last asked
    bool tracking = false; // the mouse drags the selection
    int selFirst() const { return std::min(anchor, cursor); }
    int selLast() const { return std::max(anchor, cursor); }
};

// The text row of the field, in its top-left coordinates.
Rect entryTextArea(Desktop& d, const Window& w);
// Moves the first character in sight so that the cursor shows (ES_AUTOSCROLL), and shows as
// much of the text as fits when the end of it is in sight.
void keepCursorInSight(Desktop& d, const Window& w, EntryFieldData& e);
// The insertion point nearest to x, in the field's coordinates; left of the text area, the one
// before the first character in sight, so that a drag there scrolls.
int insertionPointAt(Desktop& d, const Window& w, const EntryFieldData& e, int x);
// Puts the text cursor at the insertion point, making it first when `create` is set.
void placeTextCursor(Desktop& d, const Window& w, const EntryFieldData& e, bool create);
// Whether one more character of that advance fits in sight (what a field without
// ES_AUTOSCROLL needs before it takes a character).
bool fitsInSight(Desktop& d, const Window& w, int extraAdvance);
void paintEntryField(Desktop& d, Window& w, const EntryFieldData& e);

// WM_CHAR: editing keys and characters; everything else goes on to WinDefWindowProc.
MRESULT entryFieldKey(Desktop& d, Window& w, EntryFieldData& e, MPARAM mp1, MPARAM mp2);
// Selects from `anchor` to `cursor`, each held to the text, and shows it.
void selectEntryText(Desktop& d, Window& w, EntryFieldData& e, int anchor, int cursor);
// After any change of the text: sight, paint, cursor, and EN_CHANGE to the owner.
void entryTextChanged(Desktop& d, Window& w, EntryFieldData& e);
void notifyEntryOwner(Desktop& d, const Window& w, USHORT code);

}  // namespace vx
