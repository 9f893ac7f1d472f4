#pragma once
// The platform's dialog template (resource type 4), little-endian, no padding.
//
//   offset 0  u16 cb             size of the whole template
//          2  u16 type           0
//          4  u16 codepage       850
//          6  u16 offItems       offset of the first item, 14
//          8  u16 status         1
//         10  u16 focusItem      index of the item that takes the focus, 0xFFFF for none
//         12  u16 offPresParams  0: no presentation parameters
//         14  the items, 30 bytes each, depth first: the dialog window, then each child
//             followed at once by its own children
//               u16 status        0
//               u16 children      number of direct children
//               u16 classLength   length of the class name, 0 for a predefined class
//               u16 classOffset   offset of the zero-terminated class name, or the number of
//                                 the predefined class (WC_FRAME 1, WC_BUTTON 3, ...)
//               u16 textLength    length of the text without its zero
//               u16 textOffset    offset of the zero-terminated text, 0 when it is empty
//               u32 style
//               i16 x, y, cx, cy  dialog units, lower-left corner, y counting upward
//               u16 id
//               u16 offPresParams 0: none
//               u16 offCtlData    0: none; else a u16 byte count and that many bytes
//             then the names, texts and control data the items point to, in item order.
// Offsets count from the template's start.
#include <cstdint>

namespace vx::res {

inline constexpr std::size_t kDialogHeaderSize = 14;
inline constexpr std::size_t kDialogItemSize = 30;
inline constexpr std::uint16_t kDialogNoFocus = 0xFFFF;

}  // namespace vx::res
