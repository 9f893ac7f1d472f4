// Text dumps of a cell screen.
#include <gtest/gtest.h>

#include "cell_dump.h"

namespace vx {
namespace {

TEST(CellDump, OneLinePerRowWithTrailingBlanksTrimmed) {
    CellSurface s({6, 4});
    s.put(0, 0, U'A', 0xFFFFFF);
    s.put(2, 0, U'B', 0xFFFFFF);
    s.put(5, 2, U'\u2502', 0xFFFFFF);  // a box line in the last column
    s.put(0, 3, U'\u00E9', 0xFFFFFF);
    s.put(1, 3, U'\u00A0', 0xFFFFFF);  // a no-break space is not a blank to trim
    EXPECT_EQ(cellDump(s), "A B\n\n     \u2502\n\u00E9\u00A0\n");
}

TEST(CellDump, EmptyScreenIsEmptyText) {
    CellSurface s({0, 0});
    EXPECT_EQ(cellDump(s), "");
}

}  // namespace
}  // namespace vx
