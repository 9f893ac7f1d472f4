/*
 * Writes a menu tree as a binary template, depth first, into one shared ByteWriter. A template's
 * size is unknown until its items and their submenus are out, so writeTemplate() leaves a zero in
 * cb and patches it last. On failure the output is left half written; buildMenuTemplate() then
 * drops it and returns only the error.
 */
#include <string>

#include "byte_writer.h"
#include "menu_template.h"

namespace vx::res {

namespace {

bool writeTemplate(ByteWriter& out, std::uint16_t codepage, const std::vector<MenuItemData>& items,
                   std::string& error) {
    if (items.size() > 0xFFFF) {
        error = "too many menu items";
        return false;
    }
    const std::size_t start = out.size();
    out.u16(0);  // cb, known once the items are written
    out.u16(kMenuTemplateVersion);
    out.u16(codepage);
    out.u16(static_cast<std::uint16_t>(kMenuHeaderSize));
    out.u16(static_cast<std::uint16_t>(items.size()));
    for (const MenuItemData& item : items) {
        out.u16(item.style);
        out.u16(item.attribute);
        out.u16(item.id);
        if (menuItemHasText(item.style)) {
            out.cstring(item.text);
        } else if (!item.text.empty()) {
            error = "menu item " + std::to_string(item.id) + " has a style that stores no text";
            return false;
        }
        if (item.style & kMenuStyleSubmenu) {
            // The submenu takes over the code page and patches its own cb first; its bytes also
            // count towards this template's size.
            if (!writeTemplate(out, codepage, item.submenu, error)) return false;
        } else if (!item.submenu.empty()) {
            error = "menu item " + std::to_string(item.id) + " has submenu items but no MIS_SUBMENU style";
            return false;
        }
    }
    // A single text item "Quit" without a submenu gives 10 + 6 + 5 = 21.
    const std::size_t size = out.size() - start;
    if (size > 0xFFFF) {
        error = "menu template exceeds 65535 bytes";
        return false;
    }
    out.patchU16(start, static_cast<std::uint16_t>(size));
    return true;
}

}  // namespace

Result<std::vector<std::uint8_t>> buildMenuTemplate(const MenuTemplate& menu) {
    ByteWriter out;
    std::string error;
    if (!writeTemplate(out, menu.codepage, menu.items, error)) return fail(error);
    return out.take();
}

}  // namespace vx::res
