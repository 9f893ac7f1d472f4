#pragma once
// The platform's binary menu template (resource type 3), little-endian, no padding.
//
// A template is a 10-byte header followed by its items:
//   offset 0  u16 cb         size of this template in bytes, its submenus' templates included
//          2  u16 version    0
//          4  u16 codepage   code page of the texts, 850
//          6  u16 offItems   offset of the first item from the template's start, 10
//          8  u16 count      number of items at this level
// Each item:
//          u16 style, u16 attribute, u16 id
//          the text, zero-terminated, unless the style marks an item without text
//            (MIS_SEPARATOR, MIS_BITMAP, MIS_OWNERDRAW): those store no byte at all
//          when the style has MIS_SUBMENU, the submenu's whole template follows at once
//
// So a template's size is 10 + 6 per item + its texts with their zeros + its submenus' cb.
// The program's menu bar: 5 items, texts "~File" 6, "~Background" 12, "~Forground" 11,
// "E~xit" 6, "F1=Help" 8 bytes: 10 + 30 + 43 = 83, plus the submenus
// File 105 (10 + 36 + 59), Background 118 (10 + 30 + 78), Foreground 83 (10 + 30 + 43) and
// Exit 58 (10 + 12 + 36): 83 + 364 = 447.
#include <cstdint>

namespace vx::res {

inline constexpr std::size_t kMenuHeaderSize = 10;
inline constexpr std::size_t kMenuItemFixedSize = 6;
inline constexpr std::uint16_t kMenuTemplateVersion = 0;

// Style bits that decide the layout; the others are the menu control's business.
inline constexpr std::uint16_t kMenuStyleBitmap = 0x0002;
inline constexpr std::uint16_t kMenuStyleSeparator = 0x0004;
inline constexpr std::uint16_t kMenuStyleOwnerDraw = 0x0008;
inline constexpr std::uint16_t kMenuStyleSubmenu = 0x0010;

// Every item other than a separator, bitmap or owner-drawn item is a text item, whether or
// not its style carries MIS_TEXT.
constexpr bool menuItemHasText(std::uint16_t style) {
    return (style & (kMenuStyleSeparator | kMenuStyleBitmap | kMenuStyleOwnerDraw)) == 0;
}

}  // namespace vx::res
