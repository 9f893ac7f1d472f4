/*
 * Parses a binary menu template into a tree of items. readTemplate() handles one level and calls
 * itself for a submenu, confining it to its parent's byte range; positions count from the start of
 * the whole resource throughout. The first failure is recorded with its byte offset in error_ and
 * handed up unchanged, and parseMenuTemplate() turns it into the result.
 */
#include <string>

#include "byte_reader.h"
#include "menu_template.h"

namespace vx::res {

namespace {

// Deeper nesting than any menu needs is taken for a damaged template.
constexpr int kMaxMenuDepth = 16;

class MenuReader {
public:
    explicit MenuReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // Reads the template that starts at `start` and must end by `limit`.
    bool readTemplate(std::size_t start, std::size_t limit, int depth, std::uint16_t& codepage,
                      std::vector<MenuItemData>& items) {
        // The outermost template is depth 0, so up to 16 levels of submenus below it are accepted.
        if (depth > kMaxMenuDepth) return failAt(start, "submenus nested too deeply");
        ByteReader in(bytes_.first(limit));
        std::uint16_t cb = 0, version = 0, offItems = 0, count = 0;
        if (!in.seek(start) || !in.u16(cb) || !in.u16(version) || !in.u16(codepage) || !in.u16(offItems) ||
            !in.u16(count))
            return failAt(start, "menu header cut short");
        const std::size_t end = start + cb;
        // Only an overrun is refused: the outermost template may be shorter than the resource.
        if (cb < kMenuHeaderSize || end > limit) return failAt(start, "menu size " + std::to_string(cb) + " does not fit");
        if (offItems < kMenuHeaderSize || offItems > cb) return failAt(start, "menu item offset out of range");

        in = ByteReader(bytes_.first(end));
        // From here the reader is bounded by this template's own end. A gap between header and
        // items is skipped.
        in.seek(start + offItems);
        items.reserve(count);
        for (std::uint16_t i = 0; i < count; ++i) {
            MenuItemData item;
            const std::size_t itemStart = in.position();
            if (!in.u16(item.style) || !in.u16(item.attribute) || !in.u16(item.id))
                return failAt(itemStart, "menu item cut short");
            if (menuItemHasText(item.style) && !in.cstring(item.text))
                return failAt(itemStart, "menu item text has no terminating zero");
            if (item.style & kMenuStyleSubmenu) {
                const std::size_t subStart = in.position();
                std::uint16_t subCodepage = 0;
                if (!readTemplate(subStart, end, depth + 1, subCodepage, item.submenu)) return false;
                // The nested call used a reader of its own, so this one must be moved past the
                // submenu: after one at byte 50 with size 30 it resumes at 80. That call has
                // already checked the size.
                in.seek(subStart + submenuSize(subStart));
            }
            items.push_back(std::move(item));
        }
        // The items and their submenus must fill cb exactly; leftover bytes are an error.
        if (in.position() != end)
            return failAt(start, "menu size " + std::to_string(cb) + " disagrees with its items");
        return true;
    }

    const std::string& error() const { return error_; }

private:
    std::uint16_t submenuSize(std::size_t at) const {
        return static_cast<std::uint16_t>(bytes_[at] | bytes_[at + 1] << 8);
    }
    bool failAt(std::size_t offset, std::string message) {
        error_ = message + " (at byte " + std::to_string(offset) + ")";
        return false;
    }

    std::span<const std::uint8_t> bytes_;
    std::string error_;
};

}  // namespace

Result<MenuTemplate> parseMenuTemplate(std::span<const std::uint8_t> bytes) {
    MenuTemplate menu;
    MenuReader reader(bytes);
    if (!reader.readTemplate(0, bytes.size(), 0, menu.codepage, menu.items)) return fail(reader.error());
    return menu;
}

}  // namespace vx::res
