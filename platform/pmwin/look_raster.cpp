// The look on a raster screen: bevelled controls in grays with a navy active title.
#include "desktop.h"

namespace vx {

namespace {

constexpr Rgb kDesktop = 0x008080;
constexpr Rgb kFace = 0xC0C0C0;
constexpr Rgb kLight = 0xFFFFFF;
constexpr Rgb kShadow = 0x808080;
constexpr Rgb kDark = 0x000000;
constexpr Rgb kActiveTitle = 0x000080;
constexpr Rgb kInactiveTitle = 0x808080;
constexpr Rgb kMenuShadow = 0x404040;

// Shared by buttons, scroll arrows and sliders. The bevel lies one pixel inside the black frame,
// and `pressed` inverts its raised flag, so one routine draws both states.
void raisedBox(Painter& p, const Rect& r, bool pressed) {
    p.fill(r, kFace);
    p.frame(r, kDark);
    Rect in{r.x0 + 1, r.y0 + 1, r.x1 - 1, r.y1 - 1};
    p.bevel(in, !pressed, kLight, kShadow);
}

// A filled triangle pointing in one of four directions, centred in r.
void arrow(Painter& p, const Rect& r, int dir, Rgb c) {
    // A quarter of the shorter side, at least 2 so that a tiny box still shows a shape. A 16 by 16
    // box gives 4 steps, and step i is 2 * i + 1 pixels across: 1, 3, 5, 7.
    int size = std::max(2, std::min(r.width(), r.height()) / 4);
    int cx = r.x0 + r.width() / 2, cy = r.y0 + r.height() / 2;
    for (int i = 0; i < size; ++i) {
        // Each step is a strip one pixel thick, counted from the tip towards the base. Callers
        // pass `dir` as a bare number, so the numbering here must stay in line with them.
        switch (dir) {
            case 0: p.fill({cx - i, cy - size / 2 + i, cx + i + 1, cy - size / 2 + i + 1}, c); break;  // up
            case 1: p.fill({cx - i, cy + size / 2 - i, cx + i + 1, cy + size / 2 - i + 1}, c); break;  // down
            case 2: p.fill({cx - size / 2 + i, cy - i, cx - size / 2 + i + 1, cy + i + 1}, c); break;  // left
            default: p.fill({cx + size / 2 - i, cy - i, cx + size / 2 - i + 1, cy + i + 1}, c); break; // right
        }
    }
}

// A tick, two strokes two pixels thick, centred in r.
void checkMark(Painter& p, const Rect& r, Rgb c) {
    // The tick is nine columns wide, three falling and six rising. Around the middle row it
    // reaches from five rows above to two below, hence the start one row above the middle.
    int x = r.x0 + (r.width() - 9) / 2, y = r.y0 + r.height() / 2 - 1;
    for (int i = 0; i < 3; ++i) p.fill({x + i, y + i, x + i + 1, y + i + 2}, c);
    // The long stroke starts one column right of the short one and climbs a row per column, from y
    // + 1 up to y - 4.
    for (int i = 0; i < 6; ++i) p.fill({x + 3 + i, y + 1 - i, x + 4 + i, y + 3 - i}, c);
}

class RasterLook final : public Look {
public:
    Rgb desktopColour() const override { return kDesktop; }
    Rgb dialogColour() const override { return kFace; }
    Rgb dialogTextColour() const override { return kDark; }

    void drawFrameBorder(Painter& p, const Rect& inner, bool active, bool sizing) const override {
        Rect b = p.bounds();
        Rgb band = active ? 0xA0A0C0 : kFace;
        // Top and bottom strips run the full width and the side strips only fill the height
        // between them, so the corners are painted once and `inner` is left untouched.
        p.fill({b.x0, b.y0, b.x1, inner.y0}, band);
        p.fill({b.x0, inner.y1, b.x1, b.y1}, band);
        p.fill({b.x0, inner.y0, inner.x0, inner.y1}, band);
        p.fill({inner.x1, inner.y0, b.x1, inner.y1}, band);
        // A border without width gets no outline, which would otherwise fall on the contents. The
        // sizing bevel needs more than two pixels, since the black frame already takes the
        // outermost one.
        if (inner.x0 > 0) {
            p.frame(b, kDark);
            if (sizing && inner.x0 > 2) p.bevel({b.x0 + 1, b.y0 + 1, b.x1 - 1, b.y1 - 1}, true, kLight, kShadow);
        }
    }

    void drawTitleBar(Painter& p, std::string_view title, bool active) const override {
        Rect b = p.bounds();
        p.fill(b, active ? kActiveTitle : kInactiveTitle);
        int w = p.textWidth(title);
        // A title wider than the bar would start left of it: 120 pixels of text in a width of 100
        // gives -10. The floor of 2 keeps its beginning in view and lets the end run out.
        p.textInBand(std::max(2, (b.width() - w) / 2), 0, b.height(), title, active ? kLight : kFace);
    }

    void drawSysMenuButton(Painter& p, bool, bool pressed) const override { raisedBox(p, p.bounds(), pressed); }

    void drawFrameButton(Painter& p, const Rect& r, FrameButton kind, bool pressed) const override {
        raisedBox(p, r, pressed);
        // Three pixels in on each side, so that the arrow is sized and centred clear of the frame
        // and bevel.
        Rect in{r.x0 + 3, r.y0 + 3, r.x1 - 3, r.y1 - 3};
        if (kind == FrameButton::Minimize) {
            arrow(p, in, 1, kDark);
        } else if (kind == FrameButton::Maximize) {
            arrow(p, in, 0, kDark);
        } else {
            // Any other kind gets two arrows, up in the upper half and down in the lower. Each is
            // sized from its own half, so they come out smaller than a single arrow may.
            arrow(p, {in.x0, in.y0, in.x1, in.y0 + in.height() / 2}, 0, kDark);
            arrow(p, {in.x0, in.y0 + in.height() / 2, in.x1, in.y1}, 1, kDark);
        }
    }

    void drawScrollBar(Painter& p, const ScrollBarLook& s) const override {
        Rect b = p.bounds();
        p.fill(b, 0xE0E0E0);
        p.frame(b, kShadow);
        Rgb ink = s.enabled ? kDark : kShadow;
        // Both arrow boxes take `arrowLength` along the bar and its full thickness across; the
        // second is measured back from the far end.
        int a = s.arrowLength;
        Rect first = s.vertical ? Rect{b.x0, b.y0, b.x1, b.y0 + a} : Rect{b.x0, b.y0, b.x0 + a, b.y1};
        Rect second = s.vertical ? Rect{b.x0, b.y1 - a, b.x1, b.y1} : Rect{b.x1 - a, b.y0, b.x1, b.y1};
        // pressedPart numbers the parts: 1 is the arrow box at the top or left, 2 the one at the
        // bottom or right, 3 the slider.
        raisedBox(p, first, s.pressedPart == 1);
        raisedBox(p, second, s.pressedPart == 2);
        arrow(p, first, s.vertical ? 0 : 2, ink);
        arrow(p, second, s.vertical ? 1 : 3, ink);
        // A length of zero means no slider. sliderStart is a position in the painter's
        // coordinates, not a distance from the first arrow box.
        if (s.sliderLength > 0) {
            Rect sl = s.vertical ? Rect{b.x0, s.sliderStart, b.x1, s.sliderStart + s.sliderLength}
                                 : Rect{s.sliderStart, b.y0, s.sliderStart + s.sliderLength, b.y1};
            raisedBox(p, sl, s.pressedPart == 3);
        }
    }

    void drawPushButton(Painter& p, const ButtonLook& b) const override {
        Rect r = p.bounds();
        raisedBox(p, r, b.pressed);
        // The second frame lies one pixel in, over the outer edge of the bevel, so a default
        // button shows a black border two pixels thick.
        if (b.isDefault) p.frame(r, kDark), p.frame({r.x0 + 1, r.y0 + 1, r.x1 - 1, r.y1 - 1}, kDark);
        int w = p.textWidth(b.text, true);
        // A pressed button moves its label one pixel right and down, along with the inverted
        // bevel.
        int shift = b.pressed ? 1 : 0;
        p.textInBand((r.width() - w) / 2 + shift, shift, r.height(), b.text, b.enabled ? kDark : kShadow, true);
        if (b.focused) {
            Rect f{r.x0 + 4, r.y0 + 4, r.x1 - 4, r.y1 - 4};
            // The focus mark is dotted: every second pixel along a rectangle four pixels inside
            // the button, top and bottom together, then both sides.
            for (int x = f.x0; x < f.x1; x += 2) {
                p.fill({x, f.y0, x + 1, f.y0 + 1}, kDark);
                p.fill({x, f.y1 - 1, x + 1, f.y1}, kDark);
            }
            for (int y = f.y0; y < f.y1; y += 2) {
                p.fill({f.x0, y, f.x0 + 1, y + 1}, kDark);
                p.fill({f.x1 - 1, y, f.x1, y + 1}, kDark);
            }
        }
    }

    // Layout works from these numbers while the drawing methods below repeat some of them: the
    // shadow of 2 in drawPulldownFrame and the arrow width of 12 in drawPulldownItem. Change them
    // together.
    MenuMetrics menuMetrics(const FontInfo& font, int cyMenu) const override {
        MenuMetrics m;
        int em = std::max(4, font.aveCharWidth);
        m.barPad = em;
        m.barSeparator = 2 * em;
        m.border = 1;
        m.shadow = 2;
        m.inset = 2;
        m.itemHeight = std::max(cyMenu, font.maxBaselineExt + 4);
        m.separatorHeight = 6;
        m.checkWidth = std::max(16, 2 * em);
        m.shortcutGap = 3 * em;
        m.arrowWidth = 12;
        m.rightPad = em;
        return m;
    }

    void drawMenuBar(Painter& p) const override {
        Rect b = p.bounds();
        p.fill(b, kFace);
        // The dividing line is the bar's own last row, so it takes a pixel from the items' height
        // and none from the window below.
        p.fill({b.x0, b.y1 - 1, b.x1, b.y1}, kShadow);
    }

    void drawMenuBarItem(Painter& p, const Rect& r, const MenuItemLook& item) const override {
        if (item.highlighted) p.fill(r, kActiveTitle);
        Rgb ink = !item.enabled ? kShadow : item.highlighted ? kLight : kDark;
        p.textInBand(r.x0 + item.labelX, r.y0, r.height(), item.label, ink, true);
    }

    void drawMenuBarSeparator(Painter& p, const Rect& r) const override {
        int x = r.x0 + r.width() / 2 - 1;
        p.fill({x, r.y0 + 3, x + 1, r.y1 - 3}, kShadow);
        p.fill({x + 1, r.y0 + 3, x + 2, r.y1 - 3}, kLight);
    }

    void drawPulldownFrame(Painter& p, const Rect& box) const override {
        constexpr int shadow = 2;
        p.fill(box, kFace);
        p.frame(box, kDark);
        // The shadow falls outside `box`, so the painter must extend two pixels beyond its right
        // and bottom edges.
        p.fill({box.x0 + shadow, box.y1, box.x1 + shadow, box.y1 + shadow}, kMenuShadow);
        p.fill({box.x1, box.y0 + shadow, box.x1 + shadow, box.y1}, kMenuShadow);
    }

    void drawPulldownItem(Painter& p, const Rect& r, const MenuItemLook& item) const override {
        p.fill(r, item.highlighted ? kActiveTitle : kFace);
        // Disabled text on the navy highlight takes a lighter gray than on the plain face, where
        // kShadow is used.
        Rgb ink = !item.enabled ? (item.highlighted ? 0xA0A0A0 : kShadow) : item.highlighted ? kLight : kDark;
        // The tick is centred in the column left of the label, whose width is labelX.
        if (item.checked) checkMark(p, {r.x0, r.y0, r.x0 + item.labelX, r.y1}, ink);
        p.textInBand(r.x0 + item.labelX, r.y0, r.height(), item.label, ink, true);
        // shortcutRight is where the text ends, measured from the row's left edge; subtracting the
        // text's width aligns shortcuts of different lengths on the right.
        if (!item.shortcut.empty())
            p.textInBand(r.x0 + item.shortcutRight - p.textWidth(item.shortcut), r.y0, r.height(), item.shortcut, ink);
        if (item.cascade) arrow(p, {r.x1 - 12, r.y0, r.x1, r.y1}, 3, ink);
    }

    void drawPulldownSeparator(Painter& p, const Rect& r) const override {
        int y = r.y0 + r.height() / 2 - 1;
        p.fill({r.x0 + 3, y, r.x1 - 3, y + 1}, kShadow);
        p.fill({r.x0 + 3, y + 1, r.x1 - 3, y + 2}, kLight);
    }

    void drawMessageIcon(Painter& p, const Rect& r, MessageIcon icon) const override {
        if (icon == MessageIcon::None) return;
        Rgb bg = icon == MessageIcon::Warning ? 0xFFFF00 : icon == MessageIcon::Error ? 0xC00000 : 0x0000C0;
        Rgb fg = icon == MessageIcon::Warning ? kDark : kLight;
        // A disc with its mark.
        int n = std::min(r.width(), r.height());
        // The disc is fitted to the shorter side and placed at the top left of `r`, so only a
        // square rectangle has it centred.
        int cx = r.x0 + n / 2, cy = r.y0 + n / 2, rad = n / 2;
        for (int y = -rad; y < rad; ++y)
            for (int x = -rad; x < rad; ++x)
                if (x * x + y * y < rad * rad) p.fill({cx + x, cy + y, cx + x + 1, cy + y + 1}, bg);
        const char* mark = icon == MessageIcon::Question ? "?" : icon == MessageIcon::Warning ? "!"
                           : icon == MessageIcon::Information ? "i" : "X";
        int w = p.textWidth(mark);
        p.textInBand(cx - w / 2, r.y0, n, mark, fg);
    }
};

}  // namespace

std::unique_ptr<Look> makeRasterLook() { return std::make_unique<RasterLook>(); }

}  // namespace vx
