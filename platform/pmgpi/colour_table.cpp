/*
 * Turns a colour index into RGB: the named special values first, then the sixteen-entry table, and
 * the neutral entry for whatever is left, so no index goes without a colour.
 */
#include "colour_table.h"

namespace vx {

Rgb defaultColourRgb(LONG index) {
    static constexpr Rgb kTable[16] = {
        0xFFFFFF,  // CLR_BACKGROUND: the window background
        0x0000FF, 0xFF0000, 0xFF00FF, 0x00FF00, 0x00FFFF, 0xFFFF00,
        0x000000,  // CLR_NEUTRAL
        0x808080, 0x000080, 0x800000, 0x800080, 0x008000, 0x008080, 0x808000,
        0xCCCCCC,  // CLR_PALEGRAY
    };
    switch (index) {
        case CLR_WHITE: return 0xFFFFFF;
        case CLR_BLACK: return 0x000000;
        case CLR_DEFAULT: return kTable[CLR_NEUTRAL];
        case CLR_TRUE: return 0xFFFFFF;
        case CLR_FALSE: return 0x000000;
        default: break;
    }
    // Index 15 still reads the table's 0xCCCCCC; 16, or a negative value not named above, ends as
    // neutral black.
    if (index >= 0 && index < 16) return kTable[index];
    return kTable[CLR_NEUTRAL];
}

}  // namespace vx
