#pragma once
// Turns cells into the bytes a terminal needs, knowing where its cursor stands and what
// colours and attributes it writes with, so that each change costs the fewest bytes.
#include <string>

#include "geometry.h"
#include "tty_capabilities.h"
#include "tty_styles.h"

namespace vx {

// A cell's character as the terminal takes it: its bytes, maybe in the line-drawing set.
struct TtyGlyph {
    char bytes[8];
    std::uint8_t length = 0;
    bool altCharset = false;
};

// What the terminal writes with: its colours and attributes, as far as they are known.
struct TtyPen {
    int fg = -2, bg = -2;  // -2: not known
    std::uint8_t attrs = 0;
    bool attrsKnown = false;
};

class TtyWriter {
public:
    static constexpr int kUnknown = -2;

    explicit TtyWriter(const TtyCapabilities& capabilities);

    // The terminal's size, after which where the cursor stands is not known.
    void resize(Size size);
    // Where the cursor stands and how the terminal writes are no longer known.
    void forget();

    // Writes `glyph` at (x, y). A blank shows only its background: it is written with
    // whatever foreground and boldness the terminal has. Inserting pushes what stands at
    // (x, y) and beyond one column right.
    void put(int x, int y, const TtyCellStyle& style, std::uint8_t attrs, const TtyGlyph& glyph, bool blank,
             bool inserting = false);
    // Writes an ASCII character where the cursor stands, in the colours and attributes in
    // force: a cell that continues the one put before it.
    void putNext(char ch) {
        out_ += ch;
        cursorX_ = cursorX_ + 1 < size_.w ? cursorX_ + 1 : kUnknown;
        if (cursorX_ == kUnknown) cursorY_ = kUnknown;
    }
    // The bytes collected so far.
    std::size_t written() const { return out_.size(); }
    // Whether put can insert: how a terminal whose bottom right cell scrolls gets it written.
    bool canInsert() const;
    // What the terminal erases with (scrolled in rows, cleared screens) where it erases in
    // the current background; false where it erases in its own default colours.
    bool setErasingBackground(const TtyCellStyle& style);
    bool erasesInBackground() const { return capabilities_.erasesInBackground; }
    // Rows [top, bottom) move by dy, down when positive, between columns [left, right):
    // the whole width, or margins where the terminal has them; false, writing nothing,
    // where the terminal cannot scroll such a region. The margins are cleared again at once.
    bool scroll(int top, int bottom, int left, int right, int dy);
    bool hasSideMargins() const { return capabilities_.sideMargins.present(); }
    void clearScreen();
    // Leaves the terminal as found: plain attributes, the cursor at the bottom left.
    void finish();

    bool standsAt(int x, int y) const { return cursorX_ == x && cursorY_ == y; }
    int cursorX() const { return cursorX_; }
    int cursorY() const { return cursorY_; }
    TtyPen pen() const { return {fg_, bg_, attrs_, attrsKnown_}; }
    // What put would write to bring the cursor from (fromX, fromY), kUnknown for either where
    // it is not known, to (x, y); and to change `from` to what a cell of `style` needs, with
    // the pen that leaves. The line-drawing set is left out: few cells switch it.
    int moveCost(int fromX, int fromY, int x, int y) const;
    int penCost(const TtyPen& from, const TtyCellStyle& style, std::uint8_t attrs, bool blank) const;
    TtyPen penAfter(const TtyPen& from, const TtyCellStyle& style, std::uint8_t attrs, bool blank) const;
    // Whether put would write nothing but the glyph, the colours and attributes in force.
    bool continuesWith(const TtyCellStyle& style, std::uint8_t attrs, bool blank) const;
    bool lastCellScrolls() const { return capabilities_.lastCellScrolls; }
    // Writes what has collected to `fd`; false when the terminal took not all of it.
    bool flush(int fd);

private:
    enum class Way { None, Address, Column, Row, Right, Left, LeftAndRow };
    Way wayTo(int fromX, int fromY, int x, int y, int& cost) const;
    void moveTo(int x, int y);
    void setAttributes(std::uint8_t want, std::uint8_t relevant);
    void setColours(const TtyCellStyle& style, bool blank);
    void clearSideMargins();
    void plain();
    void plainForErasing();

    const TtyCapabilities& capabilities_;
    std::string out_;
    std::string wholeRegion_;  // the scrolling region set back to the whole screen
    // The last scroll and its bytes; a zero dy matches no scroll.
    struct ScrollKey {
        int top = 0, bottom = 0, left = 0, right = 0, dy = 0;
        friend bool operator==(const ScrollKey&, const ScrollKey&) = default;
    };
    ScrollKey lastScrollKey_;
    std::string lastScroll_;
    Size size_;
    int cursorX_ = kUnknown, cursorY_ = kUnknown;
    int fg_ = kUnknown, bg_ = kUnknown;
    std::uint8_t attrs_ = 0;
    bool attrsKnown_ = false;
    // The line-drawing set: on, off, or unknown after sgr0 once it has been used.
    int altCharset_ = 0;
    bool altCharsetUsed_ = false;
    bool sideMarginsUsed_ = false;
};

}  // namespace vx
