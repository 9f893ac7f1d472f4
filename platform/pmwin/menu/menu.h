#pragma once
// The menu control: menu bars, pull-downs and pop-up menus.
#include <string>
#include <vector>

#include "geometry.h"
#include "pmwin.h"

namespace vx {

class Desktop;

struct MenuItem {
    USHORT style = 0;
    USHORT attribute = 0;
    USHORT id = 0;
    std::string text;  // code page 850; '~' marks the mnemonic, '\t' starts the shortcut column
    std::vector<MenuItem> submenu;
};

// A menu bar window (FID_MENU) for a frame, owned by the frame, holding `items`.
HWND createMenuBar(Desktop& d, HWND frame, std::vector<MenuItem> items);
// Shows a pop-up menu with its top left at a screen point and tracks it until the user
// chooses or backs out. The choice is posted to `owner` as WM_COMMAND, WM_SYSCOMMAND
// (MIS_SYSCOMMAND items) or WM_HELP (MIS_HELP items).
void trackPopupMenu(Desktop& d, HWND owner, const std::vector<MenuItem>& items, Point screenTopLeft);
// Height the menu bar needs at a width.
int menuBarHeight(Desktop& d, HWND menu, int width);
// Keyboard entry into a frame's menu bar: F10 or Alt alone (mnemonic 0), or Alt plus a
// mnemonic. True when the menu took the key.
bool menuBarKey(Desktop& d, HWND menu, USHORT mnemonic);

}  // namespace vx
