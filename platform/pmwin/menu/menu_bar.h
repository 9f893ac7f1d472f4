#pragma once
// The menu bar window's own state.
#include <vector>

#include "desktop.h"
#include "menu_layout.h"

namespace vx {

class MenuSession;

struct MenuBarData final : ControlData {
    std::vector<MenuItem> items;
    BarLayout layout;
    int layoutWidth = -1;
    int layoutRowHeight = -1;
    bool layoutStale = true;
    MenuSession* session = nullptr;  // while the user is in menu mode
};

MenuBarData* menuBarData(Desktop& d, HWND bar);
// The bar's layout at a width, kept until the width, the row height or the items change.
const BarLayout& barLayout(Desktop& d, MenuBarData& m, int width);

}  // namespace vx
