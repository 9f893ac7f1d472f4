/*
 * Turns a cell surface into text row by row; an all-blank row leaves only its newline.
 */
#include "cell_dump.h"

namespace vx {

std::string cellDump(const CellSurface& surface) {
    std::string text;
    for (int y = 0; y < surface.size().h; ++y) {
        std::string row = surface.rowText(y);
        row.erase(row.find_last_not_of(' ') + 1);
        text += row;
        text += '\n';
    }
    return text;
}

}  // namespace vx
