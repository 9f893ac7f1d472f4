/*
 * Parses a MENU statement into a tree of items and hands it to the template builder. menuItems
 * reads one BEGIN/END block and menuItem one entry, and the two call each other for submenus,
 * passing the depth along. Each returns false as soon as something fails, with the error already
 * recorded.
 */
#include "script_parser.h"

namespace vx::rc {

namespace {

constexpr std::uint16_t kMisText = 0x0001;
constexpr std::uint16_t kMiaDisabled = 0x4000;
constexpr std::uint16_t kSeparatorId = 0xFFFF;
// As deep as the window system's reader goes.
constexpr int kMaxMenuDepth = 16;

}  // namespace

bool ScriptParser::menuStatement() {
    std::uint16_t id = 0;
    SourceLocation where;
    res::MenuTemplate menu;
    if (!resourceId(id, where) || !menuItems(menu.items, 0)) return false;
    return addResource(res::ResourceType::menu, id, where, res::buildMenuTemplate(menu));
}

bool ScriptParser::menuItems(std::vector<res::MenuItemData>& items, int depth) {
    if (depth > kMaxMenuDepth) return fail(in_.where(), "submenus nested too deeply");
    if (!blockStart()) return false;
    while (!blockEnd()) {
        // Tested after blockEnd and before next, so that a missing END is reported instead of
        // reading past the last token.
        if (in_.atEnd()) return fail(in_.where(), "END of the menu expected");
        const Token& keyword = in_.next();
        res::MenuItemData item;
        if (keyword.isWord("MENUITEM")) {
            if (in_.take(in_.nextIsWord("SEPARATOR"))) {
                // A separator takes no text, id or style from the script, so its fields are filled
                // in here and menuItem is not called.
                item.style = res::kMenuStyleSeparator;
                item.attribute = kMiaDisabled;
                item.id = kSeparatorId;
            } else if (!menuItem(item, false, depth)) {
                return false;
            }
        } else if (keyword.isWord("SUBMENU")) {
            if (!menuItem(item, true, depth)) return false;
        } else {
            return fail(keyword.where, "MENUITEM or SUBMENU expected before '" + keyword.text + "'");
        }
        items.push_back(std::move(item));
    }
    return true;
}

bool ScriptParser::menuItem(res::MenuItemData& item, bool submenu, int depth) {
    const SourceLocation where = in_.where();
    // The default when the script gives no style; a written style replaces it and is not added to
    // it.
    item.style = kMisText;
    if (!string(item.text, "item text") || !comma() || !word(item.id, "item id")) return false;
    if (in_.take(in_.nextIsPunct(","))) {
        if (!word(item.style, "item style")) return false;
        // The attribute can follow only a style, so the second comma is looked for inside the
        // first one's branch.
        if (in_.take(in_.nextIsPunct(",")) && !word(item.attribute, "item attribute")) return false;
    }
    if (submenu) {
        // Set here whatever style was written, so the flag always agrees with the nested item
        // list.
        item.style |= res::kMenuStyleSubmenu;
        return menuItems(item.submenu, depth + 1);
    }
    if (item.style & res::kMenuStyleSubmenu) return fail(where, "an item with MIS_SUBMENU is written as SUBMENU");
    if (!res::menuItemHasText(item.style) && !item.text.empty())
        return fail(where, "this item's style stores no text; give it \"\"");
    return true;
}

}  // namespace vx::rc
