/*
 * Answers questions about menu items for the bar and its sessions: how a text divides, which items
 * can be chosen, and which one a key or an id means. The functions keep no state and build on each
 * other: key lookup takes the label before the tab, finds its mnemonic and compares it in lower
 * case. That folding covers A to Z only.
 */
#include "menu_items.h"

#include "font.h"

namespace vx {

MenuText splitMenuText(std::string_view text) {
    auto tab = text.find('\t');
    if (tab == std::string_view::npos) return {text, {}};
    return {text.substr(0, tab), text.substr(tab + 1)};
}

bool isSeparator(const MenuItem& item) { return (item.style & MIS_SEPARATOR) != 0; }

bool showsText(const MenuItem& item) { return !(item.style & (MIS_SEPARATOR | MIS_BITMAP | MIS_OWNERDRAW)); }

bool opensSubmenu(const MenuItem& item) { return (item.style & MIS_SUBMENU) || !item.submenu.empty(); }

bool canChoose(const MenuItem& item) {
    return !(item.style & (MIS_SEPARATOR | MIS_STATIC)) && !(item.attribute & MIA_DISABLED);
}

unsigned char foldCase(unsigned char ch) { return ch >= 'A' && ch <= 'Z' ? (unsigned char)(ch - 'A' + 'a') : ch; }

unsigned char mnemonicOf(const MenuItem& item) {
    if (!showsText(item)) return 0;
    std::string_view label = splitMenuText(item.text).label;
    auto mark = label.find('~');
    // A '~' at the very end marks nothing.
    if (mark == std::string_view::npos || mark + 1 >= label.size()) return 0;
    return foldCase((unsigned char)label[mark + 1]);
}

int itemWithMnemonic(const std::vector<MenuItem>& items, unsigned char ch) {
    ch = foldCase(ch);
    for (std::size_t i = 0; i < items.size(); ++i)
        if (canChoose(items[i]) && mnemonicOf(items[i]) == ch) return int(i);
    return -1;
}

int nextChoosable(const std::vector<MenuItem>& items, int from, int step) {
    const int n = int(items.size());
    if (from < 0) from = step > 0 ? -1 : n;
    for (int k = 1; k <= n; ++k) {
        // The second modulo keeps the index positive when stepping back: from 0 of 4 items, -1
        // becomes 3. The last round returns to `from` itself.
        int i = ((from + step * k) % n + n) % n;
        if (canChoose(items[std::size_t(i)])) return i;
    }
    return -1;
}

MenuItem* findMenuItem(std::vector<MenuItem>& items, USHORT id, bool includeSubmenus) {
    // This whole level is searched before any submenu, so an outer item wins over a nested one
    // with the same id.
    for (MenuItem& item : items)
        if (item.id == id) return &item;
    if (!includeSubmenus) return nullptr;
    for (MenuItem& item : items)
        if (MenuItem* found = findMenuItem(item.submenu, id, true)) return found;
    return nullptr;
}

int menuTextWidth(const Font& font, std::string_view text, bool mnemonics) {
    int w = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (mnemonics && text[i] == '~' && i + 1 < text.size()) continue;
        w += font.advance((unsigned char)text[i]);
    }
    return w;
}

}  // namespace vx
