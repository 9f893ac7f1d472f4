// The look on a grid of character cells: box drawing and block characters.
#include <algorithm>

#include "cell_surface.h"
#include "device_values.h"
#include "look.h"

namespace vx {

namespace {

constexpr Rgb kDesktop = 0x008080;
constexpr Rgb kDialog = 0xC0C0C0;
constexpr Rgb kText = 0x000000;
constexpr Rgb kActiveTitle = 0x000080;
constexpr Rgb kInactiveTitle = 0x808080;
constexpr Rgb kWhite = 0xFFFFFF;
constexpr Rgb kDisabled = 0x808080;
// Fields the user types into and lists stand out from the dialog's gray.
constexpr Rgb kField = 0x0000AA;
constexpr Rgb kFieldDisabledText = 0xAAAAAA;
constexpr Rgb kList = 0x00AAAA;
// Selected text in a field: dark on light, as the cursor's inverted cell is not.
constexpr Rgb kSelection = 0xAAAAAA;

// A character with its background in one cell, and the underline of one: what only a grid of
// cells has. The cell look draws on nothing else.
CellSurface* cellSurfaceOf(Painter& p) {
    // The kind test is what makes the cast valid. On any other surface the result is null, and the
    // helpers below then draw nothing.
    Surface& s = p.ps().surface();
    return s.kind() == Surface::Kind::Cells ? static_cast<CellSurface*>(&s) : nullptr;
}

// A cell on a surface already known to be of cells, for a look that draws many at once.
void cellOn(CellSurface& cells, Painter& p, int x, int y, char32_t ch, Rgb fg, Rgb bg) {
    // putCell writes to the surface itself, so the move from the painter's coordinates and the
    // clip test both have to happen here.
    const Point at = p.onSurface(x, y);
    if (!p.clipped(at)) cells.putCell(at, ch, fg, bg);
}

void cell(Painter& p, int x, int y, char32_t ch, Rgb fg, Rgb bg) {
    if (CellSurface* cells = cellSurfaceOf(p)) cellOn(*cells, p, x, y, ch, fg, bg);
}

void underlineCell(Painter& p, int x, int y) {
    const Point at = p.onSurface(x, y);
    if (CellSurface* cells = cellSurfaceOf(p); cells && !p.clipped(at)) cells->underlineCell(at);
}

// Plain division rounds toward zero, which would pull edges left of or below the dialog's origin
// inward: -24 / 64 gives 0, but the floor is -1. The correction applies only when there is a
// remainder and the signs differ.
int floorDiv(long a, long b) { return int(a / b - ((a % b != 0) && ((a < 0) != (b < 0)))); }

// A dialog edge moves on to the next cell once it is three eighths of the way into it, not
// half: templates put an entry field one unit (an eighth of a row) below the label beside it,
// and from three eighths such a pair shares its row, while items half a unit from the
// dialog's edge still clear its border.
int cellEdge(int units, int perChar, int charSize) {
    // This is units * charSize / perChar + 5/8, rounded down, in whole numbers. With 8 units to a
    // row one cell high, 2 units give (16 + 40) / 64 = 0 and 3 units give (24 + 40) / 64 = 1.
    return floorDiv(8L * units * charSize + 5L * perChar, 8L * perChar);
}

// Keeps no state: each method works from its arguments and the painter alone, with one unit being
// one cell. Rectangles exclude their right and bottom edges, so the last column is x1 - 1. Text is
// placed by the lower edge of its row, so text for row y is drawn at y + 1, while cell() takes y
// itself.
class CellLook final : public Look {
public:
    Rgb desktopColour() const override { return kDesktop; }
    Rgb dialogColour() const override { return kDialog; }
    Rgb dialogTextColour() const override { return kText; }

    void drawFrameBorder(Painter& p, const Rect& inner, bool active, bool, Size) const override {
        Rect b = p.bounds();
        // An inner area that starts at the frame's own corner leaves no band to draw in.
        if (inner.x0 <= 0 && inner.y0 <= 0) return;
        // The order is fixed by the indexes below: four corners (top left, top right, bottom left,
        // bottom right), then the horizontal and the vertical line.
        const char32_t* set = active ? U"╔╗╚╝═║" : U"┌┐└┘─│";
        Rgb fg = active ? kWhite : kText, bg = active ? kActiveTitle : kDialog;
        for (int x = b.x0 + 1; x < b.x1 - 1; ++x) {
            cell(p, x, b.y0, set[4], fg, bg);
            cell(p, x, b.y1 - 1, set[4], fg, bg);
        }
        for (int y = b.y0 + 1; y < b.y1 - 1; ++y) {
            cell(p, b.x0, y, set[5], fg, bg);
            cell(p, b.x1 - 1, y, set[5], fg, bg);
        }
        cell(p, b.x0, b.y0, set[0], fg, bg);
        cell(p, b.x1 - 1, b.y0, set[1], fg, bg);
        cell(p, b.x0, b.y1 - 1, set[2], fg, bg);
        cell(p, b.x1 - 1, b.y1 - 1, set[3], fg, bg);
    }

    void drawTitleBar(Painter& p, std::string_view title, bool active) const override {
        Rect b = p.bounds();
        p.fill(b, active ? kActiveTitle : kInactiveTitle);
        int w = p.textWidth(title);
        // A title of 8 cells in a bar of 20 starts at 6; one wider than the bar starts at 0, so
        // that its beginning is what shows.
        int x = std::max(0, (b.width() - w) / 2);
        p.text(x, 1, title, kWhite);
    }

    // The pressed state makes no difference here. The three cells drawn must agree with the width
    // sysMenuWidth() gives.
    void drawSysMenuButton(Painter& p, bool active, bool) const override {
        Rgb bg = active ? kActiveTitle : kInactiveTitle;
        cell(p, 0, 0, U'[', kWhite, bg);
        cell(p, 1, 0, U'■', kWhite, bg);
        cell(p, 2, 0, U']', kWhite, bg);
    }

    void drawFrameButton(Painter& p, const Rect& r, FrameButton kind, bool pressed) const override {
        Rgb bg = pressed ? kWhite : kDialog, fg = pressed ? kActiveTitle : kText;
        char32_t mark = kind == FrameButton::Minimize ? U'▼' : kind == FrameButton::Maximize ? U'▲' : U'↕';
        p.fill(r, bg);
        // In a button 3 cells wide the middle is cell 1 and the brackets take cells 0 and 2, which
        // fills it exactly; wider ones keep blank cells at the sides.
        int mid = r.x0 + r.width() / 2;
        cell(p, mid - 1, r.y0, U'[', fg, bg);
        cell(p, mid, r.y0, mark, fg, bg);
        cell(p, mid + 1, r.y0, U']', fg, bg);
    }

    void drawScrollBar(Painter& p, const ScrollBarLook& s) const override {
        // Looked up once for the whole bar, where cell() would look it up again for each
        // character.
        CellSurface* cells = cellSurfaceOf(p);
        if (cells == nullptr) return;
        Rect b = p.bounds();
        Rgb track = 0x808080, fg = s.enabled ? kText : 0x808080;
        int len = s.vertical ? b.height() : b.width();
        for (int i = 0; i < len; ++i) {
            char32_t ch = U'░';
            Rgb cfg = fg, cbg = kDialog;
            // The arrows are tested before the slider, so they win where the two would overlap. In
            // a bar of 10 with arrows of 1, cell 0 and cell 9 are arrows; a slider at 3 with
            // length 2 takes cells 3 and 4, and the rest is track.
            if (i < s.arrowLength) {
                ch = s.vertical ? U'▲' : U'◄';
                if (s.pressedPart == 1) std::swap(cfg, cbg);
            } else if (i >= len - s.arrowLength) {
                ch = s.vertical ? U'▼' : U'►';
                if (s.pressedPart == 2) std::swap(cfg, cbg);
            } else if (s.sliderLength && i >= s.sliderStart && i < s.sliderStart + s.sliderLength) {
                ch = U'█';
                cfg = s.pressedPart == 3 ? kActiveTitle : kText;
            } else {
                cfg = track;
            }
            // Each step along the bar is repeated across its thickness, so a bar 2 cells wide
            // shows its arrows and slider doubled.
            for (int j = 0; j < (s.vertical ? b.width() : b.height()); ++j) {
                if (s.vertical)
                    cellOn(*cells, p, j, i, ch, cfg, cbg);
                else
                    cellOn(*cells, p, i, j, ch, cfg, cbg);
            }
        }
    }

    // Every slider cell is the same full block, so its ends look no different from its middle.
    int sliderEndDepth() const override { return 0; }

    void drawPushButton(Painter& p, const ButtonLook& b) const override {
        Rect r = p.bounds();
        Rgb bg = b.focused ? kActiveTitle : kDialog;
        Rgb fg = !b.enabled ? 0x808080 : b.focused ? kWhite : kText;
        // Swapped after focus and enabling have chosen the colours, so a press reverses whatever
        // the button showed: a focused one turns from white on blue to blue on white.
        if (b.pressed) std::swap(bg, fg);
        p.fill(r, bg);
        int w = p.textWidth(b.text, true);
        int x = std::max(0, (r.width() - w) / 2);
        int y = r.height() / 2;
        // The end marks go in before the text, so a label that fills the button writes over them.
        cell(p, 0, y, b.isDefault ? U'►' : U'[', fg, bg);
        cell(p, r.width() - 1, y, b.isDefault ? U'◄' : U']', fg, bg);
        p.text(x, y + 1, b.text, fg, true);
    }

    void drawMessageIcon(Painter& p, const Rect& r, MessageIcon icon) const override {
        char32_t ch = U' ';
        Rgb fg = kWhite, bg = kDialog;
        switch (icon) {
            case MessageIcon::Question: ch = U'?'; bg = 0x0000AA; break;
            case MessageIcon::Warning: ch = U'!'; fg = kText; bg = 0xFFFF00; break;
            case MessageIcon::Information: ch = U'i'; bg = 0x0000AA; break;
            case MessageIcon::Error: ch = U'X'; bg = 0xAA0000; break;
            // Returns before anything is painted, leaving the background as it was. The other
            // kinds fill three cells, the iconWidth of messageBoxMetrics().
            case MessageIcon::None: return;
        }
        cell(p, r.x0, r.y0, U' ', fg, bg);
        cell(p, r.x0 + 1, r.y0, ch, fg, bg);
        cell(p, r.x0 + 2, r.y0, U' ', fg, bg);
    }

    MenuMetrics menuMetrics(const FontInfo&, int) const override {
        // Shadow and inset are not set and stay 0: the first item lies directly under the frame
        // line, and nothing is drawn outside the box.
        MenuMetrics m;
        m.barPad = 1;
        m.barSeparator = 1;
        m.border = 1;
        m.itemHeight = 1;
        m.separatorHeight = 1;
        m.checkWidth = 2;
        m.shortcutGap = 2;
        m.arrowWidth = 1;
        m.rightPad = 1;
        return m;
    }

    void drawMenuBar(Painter& p) const override { p.fill(p.bounds(), kDialog); }

    void drawMenuBarItem(Painter& p, const Rect& r, const MenuItemLook& item) const override {
        // Reverse colours mark the highlighted item.
        Rgb bg = item.highlighted ? kText : kDialog;
        // Disabled is tested first, so a disabled item stays gray even while highlighted, now on
        // black.
        Rgb fg = !item.enabled ? kDisabled : item.highlighted ? kDialog : kText;
        p.fill(r, bg);
        p.textInBand(r.x0 + item.labelX, r.y0, r.height(), item.label, fg, true);
    }

    void drawMenuBarSeparator(Painter& p, const Rect& r) const override {
        for (int y = r.y0; y < r.y1; ++y) cell(p, r.x0 + r.width() / 2, y, U'│', kText, kDialog);
    }

    void drawPulldownFrame(Painter& p, const Rect& box) const override {
        // The fill covers the interior too, so the frame has to be drawn before the items and
        // separators, or it would wipe them out.
        p.fill(box, kDialog);
        for (int x = box.x0 + 1; x < box.x1 - 1; ++x) {
            cell(p, x, box.y0, U'─', kText, kDialog);
            cell(p, x, box.y1 - 1, U'─', kText, kDialog);
        }
        for (int y = box.y0 + 1; y < box.y1 - 1; ++y) {
            cell(p, box.x0, y, U'│', kText, kDialog);
            cell(p, box.x1 - 1, y, U'│', kText, kDialog);
        }
        cell(p, box.x0, box.y0, U'┌', kText, kDialog);
        cell(p, box.x1 - 1, box.y0, U'┐', kText, kDialog);
        cell(p, box.x0, box.y1 - 1, U'└', kText, kDialog);
        cell(p, box.x1 - 1, box.y1 - 1, U'┘', kText, kDialog);
    }

    void drawPulldownItem(Painter& p, const Rect& r, const MenuItemLook& item) const override {
        Rgb bg = item.highlighted ? kText : kDialog;
        Rgb fg = !item.enabled ? kDisabled : item.highlighted ? kDialog : kText;
        p.fill(r, bg);
        // The mark takes the first cell of the check column; that column is 2 wide, which leaves a
        // blank before the label.
        if (item.checked) cell(p, r.x0, r.y0, U'√', fg, bg);
        p.textInBand(r.x0 + item.labelX, r.y0, r.height(), item.label, fg, true);
        // Right-aligned by its own width: a shortcut of 6 cells with shortcutRight at 20 starts at
        // cell 14.
        if (!item.shortcut.empty())
            p.textInBand(r.x0 + item.shortcutRight - p.textWidth(item.shortcut), r.y0, r.height(), item.shortcut, fg);
        if (item.cascade) cell(p, r.x1 - 1, r.y0, U'►', fg, bg);
    }

    void drawPulldownSeparator(Painter& p, const Rect& r) const override {
        for (int x = r.x0 + 1; x < r.x1 - 1; ++x) cell(p, x, r.y0, U'─', kText, kDialog);
        // The rectangle spans the whole frame, so these two cells replace the frame's side lines
        // with tees.
        cell(p, r.x0, r.y0, U'├', kText, kDialog);
        cell(p, r.x1 - 1, r.y0, U'┤', kText, kDialog);
    }

    int minMaxWidth(int buttonWidth) const override { return 2 * buttonWidth; }

    Rect placeDialogItem(const Rect& u, Size box, const Rect& inside) const override {
        // Both edges are rounded by the same rule, so items that touch in the template still touch
        // here. With a character box one cell high, a label at 13 to 21 and a field at 12 to 20
        // both land on row 2.
        Rect r{cellEdge(u.x0, 4, box.w), cellEdge(u.y0, 8, box.h), cellEdge(u.x1, 4, box.w), cellEdge(u.y1, 8, box.h)};
        // Whatever has a size keeps at least one cell of it.
        if (u.x1 > u.x0 && r.x1 <= r.x0) r.x1 = r.x0 + 1;
        // A height from 3 to 5 units puts both edges on 1, so the end moves to 2. Bounding comes
        // last, because this growth may cross the dialog's border.
        if (u.y1 > u.y0 && r.y1 <= r.y0) r.y1 = r.y0 + 1;
        return keepInside(r, inside);
    }

    // A monitor on its base, in two cells, centred in the control.
    void drawIcon(Painter& p, const Rect& r, const IconPixels& icon) const override {
        if (!icon.size || r.empty()) return;
        // In a control of 6 by 3 cells the picture starts at column 2 of the middle row.
        int x = r.x0 + std::max(0, (r.width() - 2) / 2), y = r.y0 + (r.height() - 1) / 2;
        cell(p, x, y, U'▛', kWhite, kActiveTitle);
        cell(p, x + 1, y, U'▜', kWhite, kActiveTitle);
    }

    // The margin is a cell at each end, where arrows tell of text scrolled out of sight.
    Rect entryFieldTextArea(const Rect& b, const FontInfo&, bool margin) const override {
        // With an even height this takes the upper of the two middle rows: row 0 of 2, row 1 of 3.
        int row = b.y0 + (b.height() - 1) / 2;
        // A field of 2 cells or fewer gives up its margin, as the arrows' cells would leave no
        // room for text.
        int inset = margin && b.width() > 2 ? 1 : 0;
        return {b.x0 + inset, row, b.x1 - inset, row + 1};
    }

    void drawEntryField(Painter& p, const EntryFieldLook& e) const override {
        Rect b = p.bounds();
        p.fill(b, kField);
        Rect area = entryFieldTextArea(b, p.font(), e.margin);
        std::string_view shown = p.fitting(e.text, area.width());
        // The selection may run past the part that fits, so both ends are cut to it before substr,
        // which throws on a start beyond the end.
        std::size_t from = std::min(e.selFirst, shown.size()), to = std::min(e.selLast, shown.size());
        Rgb fg = e.enabled ? kWhite : kFieldDisabledText;
        // Three pieces are drawn left to right, each starting where the last one ended: in
        // "abcdef" with selection 2 to 4, "ab", then "cd" on the selection colour, then "ef". They
        // join up as long as selFirst is not past selLast.
        int x = area.x0 + p.text(area.x0, area.y1, shown.substr(0, from), fg);
        if (to > from) {
            std::string_view selected = shown.substr(from, to - from);
            p.fill({x, area.y0, x + p.textWidth(selected), area.y1}, kSelection);
            x += p.text(x, area.y1, selected, kText);
        }
        p.text(x, area.y1, shown.substr(to), fg);
        // The arrows need the margin's cell: without an inset they would cover text, so none is
        // drawn.
        if (area.x0 > b.x0 && e.moreLeft) cell(p, b.x0, area.y0, U'◄', kWhite, kField);
        if (area.x1 < b.x1 && e.moreRight) cell(p, b.x1 - 1, area.y0, U'►', kWhite, kField);
    }

    // Goes with the empty drawListBoxFrame(): a border width other than 0 would need something
    // painted there.
    int listBoxBorder() const override { return 0; }
    void drawListBoxFrame(Painter&) const override {}
    void drawListBoxBackground(Painter& p, const Rect& r) const override { p.fill(r, kList); }

    // Column 0 carries the focus mark; the text follows it.
    void drawListBoxItem(Painter& p, const Rect& r, const ListItemLook& item) const override {
        Rgb bg = kList, fg = kText;
        if (item.selected) {
            // A selection stays visible without the focus, in gray instead of blue.
            bg = item.focused ? kActiveTitle : kDialog;
            fg = item.focused ? kWhite : kText;
        }
        p.fill(r, bg);
        if (item.cursored && item.focused) cell(p, r.x0, r.y0, U'►', fg, bg);
        p.text(r.x0 + 1, r.y1, p.fitting(item.text, r.width() - 1), fg);
    }
    int sysMenuWidth(int) const override { return 3; }  // "[■]"

    // The character itself is underlined: a cell has no room below it.
    void drawMnemonicMark(Painter& p, int x, int baseline, int, Rgb) const override {
        // The baseline is the lower edge of the text row, so the character's own cell is one row
        // up. Advance and colour have no use for an underline that belongs to the cell.
        underlineCell(p, x, baseline - 1);
    }

    // Goes with the empty drawScaledIcon() and with drawIconMark(), which stands in for the
    // picture on a minimized frame.
    bool showsIcons() const override { return false; }
    void drawScaledIcon(Painter&, const IconPixels&, Point, int) const override {}
    void drawIconMark(Painter& p, const Rect& r) const override {
        // In a frame 12 cells wide the two halves take cells 5 and 6.
        cell(p, r.x0 + r.width() / 2 - 1, r.y0, U'▛', kWhite, kActiveTitle);
        cell(p, r.x0 + r.width() / 2, r.y0, U'▜', kWhite, kActiveTitle);
    }

    MessageBoxMetrics messageBoxMetrics(const FontInfo&) const override {
        MessageBoxMetrics m;
        m.lineHeight = 1;
        m.margin = 1;
        // The icon takes cells 1 to 3. Text beside it starts at 2 + 5 = 7, three blank cells on;
        // without an icon it starts at 2.
        m.textLeft = 2;
        m.iconLeft = 1;
        m.iconWidth = 3;
        m.iconHeight = 1;
        m.iconAdvance = 5;
        m.minTextHeight = 1;
        m.textGap = 1;
        m.horizontalPad = 4;
        m.captionPad = 6;
        m.buttonWidth = 10;
        m.buttonHeight = 1;
        m.buttonGap = 2;
        return m;
    }
    // Only the icon's height counts: the default of 3 rows makes a frame of 12 by 4, one cell in
    // from the left edge of the desktop and on its bottom row.
    IconicFrame iconicFrame(Size icon, const FontInfo&) const override { return {{1, 0}, {12, icon.h + 1}}; }
    Size minTrackSize() const override { return {12, 4}; }
    int trackStep() const override { return 1; }

    // The screen's size does not matter to a cell font, and the error text is left untouched.
    std::unique_ptr<Font> openSystemFont(Size, std::string&) const override { return makeCellFont(); }
    // The span points at a constant table that lasts as long as the program, so callers may keep
    // it.
    std::span<const SysValueDefault> sysValueDefaults() const override { return cellSysValues(); }
};

}  // namespace

// CellLook is local to this source, so other code gets one only through here and works with it as
// a Look.
std::unique_ptr<Look> makeCellLook() { return std::make_unique<CellLook>(); }

}  // namespace vx
