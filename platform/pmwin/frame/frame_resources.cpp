// A frame's menu, accelerator table and icon, from the resources of the program's module.
#include "accel_table.h"
#include "frame.h"
#include "icon_image.h"
#include "menu_template.h"
#include "module_resources.h"
#include "resource_file.h"

namespace vx {

namespace {

// Submenus are converted by the same function, level by level, until one has no items.
std::vector<MenuItem> toMenuItems(const std::vector<res::MenuItemData>& data) {
    std::vector<MenuItem> items;
    items.reserve(data.size());
    for (const res::MenuItemData& d : data) {
        MenuItem m;
        m.style = d.style;
        m.attribute = d.attribute;
        m.id = d.id;
        m.text = d.text;
        m.submenu = toMenuItems(d.submenu);
        items.push_back(std::move(m));
    }
    return items;
}

// The outputs are written after the checks have passed, so a failure leaves them as they were.
bool loadIcon(const res::ResourceFile& file, USHORT id, std::vector<std::uint32_t>& argb,
              std::vector<std::uint8_t>& invert, int& size) {
    auto bytes = file.find(res::ResourceType::pointer, id);
    if (!bytes) return false;
    auto icon = res::parseIcon(*bytes);
    // FrameData keeps a single side for its icon, so an image that is not square is refused.
    if (!icon.ok() || icon.value().width != icon.value().height) return false;
    const res::IconImage& img = icon.value();
    size = img.width;
    argb = img.argb();
    invert.assign(argb.size(), 0);
    // The flags share the row by row order of argb: in an icon 32 wide, the pixel at x = 3, y = 2
    // is entry 67.
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            invert[std::size_t(y) * img.width + x] = img.pixel(x, y) == res::IconPixel::inverted;
    return true;
}

}  // namespace

bool loadModuleIcon(HMODULE hmod, USHORT id, std::vector<std::uint32_t>& argb, std::vector<std::uint8_t>& invert,
                    int& size) {
    if (hmod != 0) return false;
    auto file = res::ResourceFile::parse(res::moduleResources());
    return file.ok() && loadIcon(file.value(), id, argb, invert, size);
}

bool loadFrameResources(Desktop&, FrameData& fd, ULONG flags, HMODULE hmod, USHORT id, std::vector<MenuItem>& menu) {
    // With nothing asked for this succeeds before the module or its resources are looked at.
    if (!(flags & (FCF_MENU | FCF_ACCELTABLE | FCF_ICON))) return true;
    // Module 0 is the program's own; the platform loads no other modules.
    if (hmod != 0) return false;
    auto file = res::ResourceFile::parse(res::moduleResources());
    // The result speaks for the menu alone: unreadable resources are a failure only if a menu was
    // wanted.
    if (!file.ok()) return !(flags & FCF_MENU);
    bool menuFound = true;
    if (flags & FCF_MENU) {
        // Turns true once a menu has been both found and parsed, so a damaged template counts as
        // missing.
        menuFound = false;
        if (auto bytes = file.value().find(res::ResourceType::menu, id))
            if (auto parsed = res::parseMenuTemplate(*bytes); parsed.ok()) {
                menu = toMenuItems(parsed.value().items);
                menuFound = true;
            }
    }
    if (flags & FCF_ACCELTABLE)
        if (auto bytes = file.value().find(res::ResourceType::acceleratorTable, id))
            if (auto parsed = res::parseAccelTable(*bytes); parsed.ok())
                for (const res::AccelEntry& a : parsed.value().entries) fd.accels.push_back({a.flags, a.key, a.command});
    // The result is dropped on purpose: a missing icon leaves the fields as they were and does not
    // affect the menu's answer.
    if (flags & FCF_ICON) loadIcon(file.value(), id, fd.iconArgb, fd.iconInvert, fd.iconSize);
    return menuFound;
}

}  // namespace vx
