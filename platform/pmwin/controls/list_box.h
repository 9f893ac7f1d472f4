#pragma once
// The list box control: a column of texts, one of them selected, with its own vertical
// scroll bar when it holds more than it shows.
#include "desktop.h"
#include "list_items.h"

namespace vx {

struct ListBoxData final : ControlData {
    ListItems items;
    int selected = LIT_NONE;
    int top = 0;           // the item in the first row
    HWND scrollBar = 0;    // a child, shown only while there is something to scroll
    bool tracking = false; // the button went down on the box and has not come up
};

struct ListBoxLayout {
    Rect items;         // where the rows go, in the box's top-left coordinates
    int rowHeight = 1;
    int rows = 0;       // rows that show whole; only they show items
};

ListBoxLayout listBoxLayout(Desktop& d, const Window& w, const ListBoxData& b);
// The highest top index that still fills the box.
int maxTopIndex(const ListBoxData& b, const ListBoxLayout& l);
// The item under a point in the box's top-left coordinates; LIT_NONE off the items.
int listItemAt(Desktop& d, const Window& w, const ListBoxData& b, int x, int y);
// The row of one item, empty when it is out of sight.
Rect listItemRect(Desktop& d, const Window& w, const ListBoxData& b, int index);

// Places, shows or hides the scroll bar and sets its range from the items.
void updateListScrollBar(Desktop& d, Window& w, ListBoxData& b);
void scrollListTo(Desktop& d, Window& w, ListBoxData& b, int top);
void scrollListIntoView(Desktop& d, Window& w, ListBoxData& b, int index);
void invalidateListItem(Desktop& d, Window& w, ListBoxData& b, int index);
void invalidateListFrom(Desktop& d, Window& w, ListBoxData& b, int index);
void paintListBox(Desktop& d, Window& w, ListBoxData& b);

// Selects an item (or none), repaints what changed and brings it into sight.
void selectListItem(Desktop& d, Window& w, ListBoxData& b, int index);
void notifyListOwner(Desktop& d, const Window& w, USHORT code);

MRESULT listBoxKey(Desktop& d, Window& w, ListBoxData& b, MPARAM mp1, MPARAM mp2);
MRESULT listBoxMouse(Desktop& d, Window& w, ListBoxData& b, USHORT msg, MPARAM mp1, MPARAM mp2);

}  // namespace vx
