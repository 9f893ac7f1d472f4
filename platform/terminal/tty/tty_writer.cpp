/*
 * Turns cells, scrolls and erasures into the fewest terminal bytes it can find, gathered in out_
 * until flush writes them. It remembers the cursor, attributes, colours and character set that
 * those bytes leave behind, and writes only what has to change; whatever it cannot be sure of is
 * marked unknown and set again at the next need. penCost and penAfter repeat the decisions of
 * setAttributes and setColours without writing, so a change to one side must be made to the other.
 * resize has to come first, as put rejects cells outside the size.
 */
#include "tty_writer.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace vx {

namespace {

constexpr std::size_t kInitialCapacity = 1 << 16;
// Room for the bytes of a scroll by many rows, line feed by line feed, kept without growing.
constexpr std::size_t kLongestScrollKept = 256;
// The alternate character set is left out: put switches it by the glyph, not by the cell's
// attributes.
constexpr std::uint8_t kShownAttributes = TtyBold | TtyUnderline | TtyReverse;

}  // namespace

TtyWriter::TtyWriter(const TtyCapabilities& capabilities) : capabilities_(capabilities) {
    out_.reserve(kInitialCapacity);
    lastScroll_.reserve(kLongestScrollKept);
}

// A recorded scroll ends by restoring the full region and perhaps full-width margins, both of
// which depend on the size, so the record is dropped with the old size.
void TtyWriter::resize(Size size) {
    size_ = size;
    cursorX_ = cursorY_ = kUnknown;
    // What ends every scroll, the same for every scroll at this size.
    lastScrollKey_ = {};
    wholeRegion_.clear();
    if (size.h > 0) capabilities_.scrollRegion.append(wholeRegion_, 0, size.h - 1);
}

void TtyWriter::forget() {
    cursorX_ = cursorY_ = kUnknown;
    fg_ = bg_ = kUnknown;
    attrsKnown_ = false;
    // A terminal never sent the alternate set is taken to be in the ordinary one, which spares a
    // switch. Once it has been used, the next put states the set explicitly.
    altCharset_ = altCharsetUsed_ ? kUnknown : 0;
}

void TtyWriter::plain() {
    out_ += capabilities_.plain;
    attrs_ = 0;
    attrsKnown_ = true;
    // sgr0 resets the colours on most terminals, but terminfo does not promise it.
    fg_ = bg_ = kUnknown;
    if (altCharsetUsed_) altCharset_ = kUnknown;
}

// The cheapest way there from (fromX, fromY): an absolute address, or a column, a row, a few
// columns right or one left.
TtyWriter::Way TtyWriter::wayTo(int fromX, int fromY, int x, int y, int& cost) const {
    if (x == fromX && y == fromY) {
        cost = 0;
        return Way::None;
    }
    const TtyCapabilities& c = capabilities_;
    Way way = Way::Address;
    // The absolute address is the measure to beat. It is also the one way left when the starting
    // column or row is negative, since the branches below require both to be known.
    int best = c.cursorAddress.length(y, x);
    auto consider = [&](Way w, int n) {
        // A length of zero means the terminal lacks that way, so it must not win as the shortest.
        // On a tie the earlier candidate stays.
        if (n > 0 && n < best) {
            best = n;
            way = w;
        }
    };
    if (fromY == y && fromX >= 0) {
        if (c.column.present()) consider(Way::Column, c.column.length(x));
        if (x > fromX && c.right.present()) consider(Way::Right, c.right.length(x - fromX));
        if (x == fromX - 1) consider(Way::Left, int(c.left.size()));
    } else if (fromY >= 0 && fromX >= 0 && c.row.present()) {
        if (x == fromX) consider(Way::Row, c.row.length(y));
        // This serves vertical lines: after a glyph in column 10 the cursor is in column 11, and
        // the cell below is one left and one row on.
        if (x == fromX - 1 && !c.left.empty()) consider(Way::LeftAndRow, int(c.left.size()) + c.row.length(y));
    }
    cost = best;
    return way;
}

int TtyWriter::moveCost(int fromX, int fromY, int x, int y) const {
    int cost = 0;
    wayTo(fromX, fromY, x, y, cost);
    return cost;
}

void TtyWriter::moveTo(int x, int y) {
    if (x == cursorX_ && y == cursorY_) return;
    int cost = 0;
    const TtyCapabilities& c = capabilities_;
    // Each case must append exactly the bytes that wayTo counted, or moveCost no longer tells what
    // a move writes.
    switch (wayTo(cursorX_, cursorY_, x, y, cost)) {
        case Way::None: return;
        case Way::Address: c.cursorAddress.append(out_, y, x); break;
        case Way::Column: c.column.append(out_, x); break;
        case Way::Row: c.row.append(out_, y); break;
        case Way::Right: c.right.append(out_, x - cursorX_); break;
        case Way::Left: out_ += c.left; break;
        case Way::LeftAndRow:
            out_ += c.left;
            c.row.append(out_, y);
            break;
    }
    cursorX_ = x;
    cursorY_ = y;
}

// Attributes go on one by one; off, only underline can go alone, the rest through sgr0,
// and so does underline where rmul ends every attribute (vt100's "\E[m"): sgr0 then says
// what the terminal has left, and what the cell still needs is set again.
void TtyWriter::setAttributes(std::uint8_t want, std::uint8_t relevant) {
    const TtyCapabilities& c = capabilities_;
    if (!attrsKnown_) plain();
    // Only relevant attributes are turned off: before a blank, bold may stay. From bold and
    // reverse (5) to reverse (4), off is 1, so plain() clears everything and reverse is set again
    // below.
    std::uint8_t off = attrs_ & relevant & ~want;
    if (off == TtyUnderline && c.underlineEndsAlone) {
        out_ += c.noUnderline;
        attrs_ &= std::uint8_t(~TtyUnderline);
    } else if (off != 0) {
        plain();
    }
    std::uint8_t on = want & relevant & ~attrs_;
    if (on & TtyBold) out_ += c.bold;
    if (on & TtyUnderline) out_ += c.underline;
    if (on & TtyReverse) out_ += c.reverse;
    attrs_ |= on;
}

void TtyWriter::setColours(const TtyCellStyle& style, bool blank) {
    bool fg = !blank && style.fg.value != fg_, bg = style.bg.value != bg_;
    if (fg && bg && style.fg.joins && style.bg.joins) {
        // One sequence for both: "ESC [ 38;5;16 ; 48;5;250 m".
        out_.append(style.fg.sequence, style.fg.length - 1);
        // The first sequence loses its final m and the second its "ESC [", with a semicolon
        // between. "ESC[38;5;16m" (10 bytes) and "ESC[48;5;250m" (11) become 19 bytes, the sum
        // less 2 that penCost counts.
        out_ += ';';
        out_.append(style.bg.sequence + 2, style.bg.length - 2);
    } else {
        if (fg) out_.append(style.fg.sequence, style.fg.length);
        if (bg) out_.append(style.bg.sequence, style.bg.length);
    }
    if (fg) fg_ = style.fg.value;
    if (bg) bg_ = style.bg.value;
}

// As setAttributes and setColours go, counted rather than written.
int TtyWriter::penCost(const TtyPen& from, const TtyCellStyle& style, std::uint8_t attrs, bool blank) const {
    const TtyCapabilities& c = capabilities_;
    std::uint8_t relevant = blank ? std::uint8_t(TtyUnderline | TtyReverse) : kShownAttributes;
    int cost = 0, fg = from.fg, bg = from.bg;
    std::uint8_t have = from.attrs;
    // Mirrors plain(): the colours are forgotten too. Going from reverse to no attributes with the
    // same colours therefore costs the plain sequence and both colours again, or only the
    // background for a blank. The character set switch is not counted.
    auto plainCost = [&] {
        cost += int(c.plain.size());
        have = 0;
        fg = bg = kUnknown;
    };
    if (!from.attrsKnown) plainCost();
    std::uint8_t off = have & relevant & ~attrs;
    if (off == TtyUnderline && c.underlineEndsAlone) {
        cost += int(c.noUnderline.size());
        have &= std::uint8_t(~TtyUnderline);
    } else if (off != 0) {
        plainCost();
    }
    std::uint8_t on = attrs & relevant & ~have;
    if (on & TtyBold) cost += int(c.bold.size());
    if (on & TtyUnderline) cost += int(c.underline.size());
    if (on & TtyReverse) cost += int(c.reverse.size());
    bool needFg = !blank && style.fg.value != fg, needBg = style.bg.value != bg;
    if (needFg && needBg && style.fg.joins && style.bg.joins) return cost + style.fg.length + style.bg.length - 2;
    return cost + (needFg ? style.fg.length : 0) + (needBg ? style.bg.length : 0);
}

TtyPen TtyWriter::penAfter(const TtyPen& from, const TtyCellStyle& style, std::uint8_t attrs, bool blank) const {
    std::uint8_t relevant = blank ? std::uint8_t(TtyUnderline | TtyReverse) : kShownAttributes;
    TtyPen p = from;
    std::uint8_t off = from.attrs & relevant & ~attrs;
    // Plain is needed on the same terms as in setAttributes. Otherwise attributes and colours that
    // do not matter to a blank, bold and the foreground, carry over to the next run.
    if (!from.attrsKnown || (off != 0 && !(off == TtyUnderline && capabilities_.underlineEndsAlone))) {
        p.fg = p.bg = kUnknown;
        p.attrs = 0;
    } else {
        p.attrs &= std::uint8_t(~off);
    }
    p.attrs |= attrs & relevant;
    p.attrsKnown = true;
    if (!blank) p.fg = style.fg.value;
    p.bg = style.bg.value;
    return p;
}

// True when a glyph of the ordinary character set in this look needs no bytes for attributes,
// colours or character set. The cursor's position is not considered.
bool TtyWriter::continuesWith(const TtyCellStyle& style, std::uint8_t attrs, bool blank) const {
    std::uint8_t relevant = blank ? std::uint8_t(TtyUnderline | TtyReverse) : kShownAttributes;
    return attrsKnown_ && (attrs_ & relevant) == (attrs & relevant) && style.bg.value == bg_ &&
           (blank || style.fg.value == fg_) && altCharset_ == 0;
}

// To be asked before calling put with inserting set: with none of these capabilities put writes
// the glyph without making room, over the cell that is there.
bool TtyWriter::canInsert() const {
    const TtyCapabilities& c = capabilities_;
    return !c.insertCharacter.empty() || c.insertCharacters.present() || !c.insertMode.empty();
}

void TtyWriter::put(int x, int y, const TtyCellStyle& style, std::uint8_t attrs, const TtyGlyph& glyph, bool blank,
                    bool inserting) {
    if (x < 0 || y < 0 || x >= size_.w || y >= size_.h) return;
    moveTo(x, y);
    // Boldness changes no blank.
    setAttributes(attrs, blank ? std::uint8_t(TtyUnderline | TtyReverse) : kShownAttributes);
    // Colours follow attributes because setAttributes may go through plain(), which forgets both
    // colours; set earlier, they could be lost.
    setColours(style, blank);
    int wantAlt = glyph.altCharset ? 1 : 0;
    // Also after the attributes, as plain() can leave the set unknown. An unknown set matches
    // neither 0 nor 1, so the switch is then written either way.
    if (altCharset_ != wantAlt) {
        out_ += wantAlt ? capabilities_.altCharset : capabilities_.noAltCharset;
        altCharset_ = wantAlt;
        altCharsetUsed_ = altCharsetUsed_ || wantAlt;
    }
    const TtyCapabilities& c = capabilities_;
    bool insertMode = false;
    if (inserting) {
        if (!c.insertCharacter.empty())
            out_ += c.insertCharacter;
        else if (c.insertCharacters.present())
            c.insertCharacters.append(out_, 1);
        else
            insertMode = !c.insertMode.empty();
    }
    // Insert mode is on for this one glyph only, so that later glyphs overwrite cells instead of
    // pushing them right.
    if (insertMode) out_ += c.insertMode;
    out_.append(glyph.bytes, glyph.length);
    if (insertMode) out_ += c.noInsertMode;
    // Past the last column the cursor waits or wraps, as the terminal has it.
    cursorX_ = x + 1 < size_.w ? x + 1 : kUnknown;
    // With the column unknown the row is dropped too, as a wrap would change it. On a screen 80
    // wide, a glyph in column 79 makes the next move an absolute address.
    if (cursorX_ == kUnknown) cursorY_ = kUnknown;
}

// Some terminals erase with the underline and reverse in force, not only the colours.
void TtyWriter::plainForErasing() {
    constexpr std::uint8_t kErased = TtyUnderline | TtyReverse;
    // Bold alone is left in force and costs nothing here; unknown attributes go through plain().
    if (!attrsKnown_ || (attrs_ & kErased)) setAttributes(0, kErased);
}

// False, with nothing written, when the terminal does not erase in the background colour or the
// style has none (mono). The attributes are settled first because plain() would forget the
// background just set.
bool TtyWriter::setErasingBackground(const TtyCellStyle& style) {
    if (!capabilities_.erasesInBackground || style.bg.value < 0) return false;
    plainForErasing();
    if (style.bg.value != bg_) {
        out_.append(style.bg.sequence, style.bg.length);
        bg_ = style.bg.value;
    }
    return true;
}

bool TtyWriter::scroll(int top, int bottom, int left, int right, int dy) {
    const TtyCapabilities& c = capabilities_;
    int rows = std::abs(dy);
    bool sides = left > 0 || right < size_.w;
    // All refusals come before the first byte, so after false the caller can still write the rows
    // another way. A move that would leave no row of the region in place is refused as well.
    if (dy == 0 || top < 0 || bottom > size_.h || bottom - top <= rows || !c.scrollRegion.present()) return false;
    if (left < 0 || right > size_.w || left >= right || (sides && !c.sideMargins.present())) return false;
    bool up = dy < 0;
    const TtyParamString& many = up ? c.scrollUp : c.scrollDown;
    const std::string& one = up ? c.lineFeedAtBottom : c.reverseLineFeed;
    if (!many.present() && one.empty()) return false;
    // This depends on the attributes in force, so it stays outside the recorded bytes: it runs
    // before a replay too, and start is taken after it.
    plainForErasing();
    if (sides) sideMarginsUsed_ = true;
    // A reader's scrolling repeats one scroll; its bytes depend on nothing else.
    const ScrollKey key{top, bottom, left, right, dy};
    if (key == lastScrollKey_) {
        out_ += lastScroll_;
        cursorX_ = cursorY_ = kUnknown;
        return true;
    }
    const std::size_t start = out_.size();
    c.scrollRegion.append(out_, top, bottom - 1);
    if (sides) c.sideMargins.append(out_, left, right - 1);
    // The unknown cursor also makes the moveTo below use the absolute address, which lineFeeds
    // counts on and which keeps the recorded bytes independent of where the cursor was.
    cursorX_ = cursorY_ = kUnknown;  // where csr leaves it is the terminal's affair
    // One row by a line feed needs the cursor placed first, inside the margins.
    int lineFeeds = one.empty() ? -1 : c.cursorAddress.length(up ? bottom - 1 : top, left) + rows * int(one.size());
    // A tie goes to the single sequence. For 3 rows, "ESC[3S" takes 4 bytes, while "ESC[24;1H" and
    // three line feeds take 10.
    if (many.present() && (lineFeeds < 0 || many.length(rows) <= lineFeeds)) {
        many.append(out_, rows);
    } else {
        // A line feed scrolls only from the region's bottom row, and a reverse one only from its
        // top row.
        moveTo(left, up ? bottom - 1 : top);
        for (int i = 0; i < rows; ++i) out_ += one;
    }
    out_ += wholeRegion_;
    if (sides) clearSideMargins();
    cursorX_ = cursorY_ = kUnknown;
    lastScroll_.assign(out_, start);
    lastScrollKey_ = key;
    return true;
}

void TtyWriter::clearSideMargins() {
    // Without a sequence of its own for this, the terminal is given margins at the first and last
    // columns, which amounts to none.
    if (!capabilities_.clearMargins.empty())
        out_ += capabilities_.clearMargins;
    else
        capabilities_.sideMargins.append(out_, 0, size_.w - 1);
}

void TtyWriter::clearScreen() {
    plainForErasing();
    // A write cut short may have left a scroll between its region and margins.
    if (sideMarginsUsed_) {
        out_ += wholeRegion_;
        clearSideMargins();
    }
    // No background is chosen here; setErasingBackground does that beforehand where a particular
    // one is wanted.
    out_ += capabilities_.clearScreen;
    cursorX_ = cursorY_ = kUnknown;
}

void TtyWriter::finish() {
    // Plain comes before the character set: it can leave the set unknown, and the test below then
    // writes the switch back.
    if (!attrsKnown_ || attrs_ != 0 || fg_ != kUnknown || bg_ != kUnknown) plain();
    if (altCharset_ != 0) {
        out_ += capabilities_.noAltCharset;
        altCharset_ = 0;
    }
    if (sideMarginsUsed_) clearSideMargins();
    if (size_.h > 0) moveTo(0, size_.h - 1);
}

// Short writes are continued and interrupted ones repeated. Any other error, or a write that takes
// nothing, drops the rest and returns false; the remembered cursor and pen then describe bytes
// that never arrived, until forget() marks them unknown.
bool TtyWriter::flush(int fd) {
    std::string_view s = out_;
    bool whole = true;
    while (!s.empty()) {
        ssize_t n = ::write(fd, s.data(), s.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            whole = false;
            break;
        }
        s.remove_prefix(std::size_t(n));
    }
    out_.clear();
    return whole;
}

}  // namespace vx
