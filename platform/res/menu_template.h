#pragma once
// Menu templates as a plain tree: parse what the window system loads, build what the compiler
// writes. The binary layout is in menu_format.h.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "menu_format.h"
#include "resource_types.h"
#include "result.h"

namespace vx::res {

struct MenuItemData {
    std::uint16_t style = 0;
    std::uint16_t attribute = 0;
    std::uint16_t id = 0;
    std::string text;  // code page 850; "~" marks the mnemonic, a tab starts the shortcut column
    std::vector<MenuItemData> submenu;  // filled for items with MIS_SUBMENU

    bool operator==(const MenuItemData&) const = default;
};

struct MenuTemplate {
    std::uint16_t codepage = kCodePage850;
    std::vector<MenuItemData> items;
};

Result<MenuTemplate> parseMenuTemplate(std::span<const std::uint8_t> bytes);

// Fails when a template would pass 64 KiB, an item without text is given one, or an item
// has submenu items without MIS_SUBMENU.
Result<std::vector<std::uint8_t>> buildMenuTemplate(const MenuTemplate& menu);

}  // namespace vx::res
