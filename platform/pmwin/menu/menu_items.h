#pragma once
// What the menu control asks of an item: how it shows, whether it can be chosen, its mnemonic.
#include <string_view>
#include <vector>

#include "menu.h"

namespace vx {

struct MenuText {
    std::string_view label;     // with its '~'
    std::string_view shortcut;  // after the tab
};

MenuText splitMenuText(std::string_view text);
// Every item that is not a separator, bitmap or owner-drawn item is a text item, whatever
// its style says.
bool showsText(const MenuItem& item);
bool isSeparator(const MenuItem& item);
bool opensSubmenu(const MenuItem& item);
// An item the user can choose or open: no separator or static text, not disabled.
bool canChoose(const MenuItem& item);
// The character after '~' in the label, folded to lower case; 0 when there is none.
unsigned char mnemonicOf(const MenuItem& item);
unsigned char foldCase(unsigned char ch);
// The first item that can be chosen and has this mnemonic, or -1.
int itemWithMnemonic(const std::vector<MenuItem>& items, unsigned char ch);
// The next item that can be chosen, from `from` in steps of +1 or -1, wrapping; -1 when none.
int nextChoosable(const std::vector<MenuItem>& items, int from, int step);
// The item with this id, in `items` or, when asked, in their submenus.
MenuItem* findMenuItem(std::vector<MenuItem>& items, USHORT id, bool includeSubmenus);
// Width of an item's label or shortcut in the font, '~' left out of labels.
int menuTextWidth(const class Font& font, std::string_view text, bool mnemonics);

}  // namespace vx
