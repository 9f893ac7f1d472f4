// The static text control: its alignment flags on cells and on pixels, and a new text.
#include "dialog_fixture.h"
#include "raster_surface.h"

namespace {

using namespace vxtest;

constexpr ULONG kText = WS_VISIBLE | SS_TEXT;

// Three statics of 40 by 24 units, side by side, each aligned its own way.
std::vector<std::uint8_t> alignments() {
    return dlg::build(0, 0, 200, 40,
                      {dlg::item(dlg::kStatic, 1, kText | DT_LEFT | DT_TOP, 8, 8, 40, 24, "ab"),
                       dlg::item(dlg::kStatic, 2, kText | DT_CENTER | DT_VCENTER, 56, 8, 40, 24, "ab"),
                       dlg::item(dlg::kStatic, 3, kText | DT_RIGHT | DT_BOTTOM, 104, 8, 40, 24, "ab")},
                      WS_VISIBLE | FS_DLGBORDER);
}

using StaticCellsTest = DialogFixture;

TEST_F(StaticCellsTest, TextSitsWhereItsFlagsSayAndFollowsANewText) {
    HWND dlg = create(alignments());
    WinShowWindow(dlg, TRUE);
    hd.pump();
    SCOPED_TRACE(hd.screenText());
    // 40 by 24 units make 10 cells by 3 rows.
    struct Case {
        USHORT id;
        int col, row;
    } cases[] = {{1, 0, 0}, {2, 4, 1}, {3, 8, 2}};
    for (const Case& c : cases) {
        vx::Rect r = rect(WinWindowFromID(dlg, c.id));
        ASSERT_EQ(r.width(), 10);
        ASSERT_EQ(r.height(), 3);
        for (int row = 0; row < 3; ++row) {
            std::string want = row == c.row ? std::string(c.col, ' ') + "ab" + std::string(8 - c.col, ' ')
                                            : std::string(10, ' ');
            EXPECT_EQ(hd.text(r.x0, r.y0 + row, 10), want) << "static " << c.id << " row " << row;
        }
    }
    WinSetDlgItemText(dlg, 2, "wxyz");
    hd.pump();
    vx::Rect r = rect(WinWindowFromID(dlg, 2));
    EXPECT_EQ(hd.text(r.x0, r.y0 + 1, 10), "   wxyz   ");
    // A text wider than its static starts at the left and is cut at the right.
    WinSetDlgItemText(dlg, 2, "0123456789ABC");
    hd.pump();
    EXPECT_EQ(hd.text(r.x0, r.y0 + 1, 11), "0123456789 ");
    WinDestroyWindow(dlg);
}

class StaticPixelsTest : public DialogFixture {
protected:
    StaticPixelsTest() : DialogFixture(HeadlessDesktop::Kind::Raster, {640, 480}) {}
    vx::Rgb at(int x, int y) { return hd.raster().pixel(x, y); }
};

TEST_F(StaticPixelsTest, TextSitsWhereItsFlagsSay) {
    HWND dlg = create(alignments());
    WinShowWindow(dlg, TRUE);
    hd.pump();
    // The test font: 7 pixels a character, 16 a row, so 40 by 24 units are 70 by 48 pixels;
    // "ab" is 14 pixels wide, each glyph a block from 1 to 6 across and 10 rows high.
    constexpr vx::Rgb kFace = 0xC0C0C0, kInk = 0x000000;
    vx::Rect left = rect(WinWindowFromID(dlg, 1)), centre = rect(WinWindowFromID(dlg, 2)),
             right = rect(WinWindowFromID(dlg, 3));
    ASSERT_EQ(centre.width(), 70);
    ASSERT_EQ(centre.height(), 48);
    // Top left: baseline at the ascender, 12.
    EXPECT_EQ(at(left.x0 + 1, left.y0 + 2), kInk);
    EXPECT_EQ(at(left.x0 + 1, left.y0 + 1), kFace);
    EXPECT_EQ(at(left.x0, left.y0 + 2), kFace);
    // Centred both ways: from x 28, baseline 16 + 12 down.
    EXPECT_EQ(at(centre.x0 + 28, centre.y0 + 20), kFace);
    EXPECT_EQ(at(centre.x0 + 29, centre.y0 + 18), kInk);
    EXPECT_EQ(at(centre.x0 + 29, centre.y0 + 17), kFace);
    EXPECT_EQ(at(centre.x0 + 29, centre.y0 + 27), kInk);
    EXPECT_EQ(at(centre.x0 + 29, centre.y0 + 28), kFace);
    // Bottom right: the last glyph ends a pixel before the right edge, the baseline is the descender up.
    EXPECT_EQ(at(right.x1 - 2, right.y1 - 5), kInk);
    EXPECT_EQ(at(right.x1 - 1, right.y1 - 5), kFace);
    EXPECT_EQ(at(right.x1 - 2, right.y1 - 4), kFace);
    WinDestroyWindow(dlg);
}

}  // namespace
