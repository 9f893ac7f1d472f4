/*
 * Provides the font of a cell surface, where a character is one cell wide and one high. Widths are
 * therefore plain character counts. Drawing cuts the run to what is visible, then converts each
 * remaining byte to Unicode and puts it in its cell.
 */
#include "cell_surface.h"
#include "cp850.h"
#include "font.h"

namespace vx {

namespace {

class CellFont final : public Font {
public:
    CellFont() {
        info_.family = info_.face = "System";
        info_.emHeight = info_.xHeight = info_.ascender = info_.lowerCaseAscent = 1;
        info_.aveCharWidth = info_.maxCharInc = info_.emInc = info_.maxBaselineExt = 1;
        info_.underscoreSize = 0;
        info_.underscorePosition = 0;
        info_.strikeoutSize = 0;
        info_.nominalPointSize = 100;
        info_.fixedPitch = true;
    }
    const FontInfo& info() const override { return info_; }
    int advance(unsigned char) const override { return 1; }
    int textWidth(const unsigned char*, int count) const override { return count > 0 ? count : 0; }
    void draw(Surface& surface, int x, int baseline, const unsigned char* text, int count, Rgb colour,
              const Rect& clip) const override {
        if (surface.kind() != Surface::Kind::Cells) return;
        auto& cells = static_cast<CellSurface&>(surface);
        // The one row of ascent lies above the baseline: text on baseline 5 fills row 4.
        int y = baseline - 1;
        // Starting from x to x + count keeps cx - x a valid index into the text however much is
        // cut: with x = 3 and a clip from 5, the first byte read is text[2].
        Rect run = Rect{x, y, x + count, y + 1}.intersect(clip).intersect(surface.bounds());
        if (run.empty()) return;
        for (int cx = run.x0; cx < run.x1; ++cx) {
            char32_t ch = cp850ToUnicode(text[cx - x]);
            // A control code still takes its cell, as a space, because the width counts it.
            if (ch < 0x20 || ch == 0x7F) ch = U' ';
            cells.put(cx, y, ch, colour);
        }
        surface.damage(run);
    }

private:
    FontInfo info_;
};

}  // namespace

std::unique_ptr<Font> makeCellFont() { return std::make_unique<CellFont>(); }

}  // namespace vx
