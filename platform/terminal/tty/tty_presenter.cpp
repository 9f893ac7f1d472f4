#include "tty_presenter.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <langinfo.h>
#include <wchar.h>

#include "cell_surface.h"
#include "cp850.h"
#include "tty_curses.h"
#include "tty_glyphs.h"
#include "tty_terminal.h"

namespace vx {

namespace {

constexpr int kEscapeDelayMs = 25;
// ncurses reads past its buffers when it updates a terminal one column wide: narrower than
// this, nothing is shown until the terminal grows again.
constexpr int kNarrowestShown = 2;
// Longer runs of cells already shown are passed over with a cursor move, which is cheaper.
constexpr int kLongestGapRewritten = 3;
// Mnemonic letters where the terminal cannot underline them and bold is taken.
constexpr Rgb kMarkColour = 0xFFFF00;
constexpr Rgb kOtherMarkColour = 0x00FFFF;

void writeAll(int fd, std::string_view s) {
    while (!s.empty()) {
        ssize_t n = ::write(fd, s.data(), s.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        s.remove_prefix(std::size_t(n));
    }
}

TtyColourMode colourModeOfTerminal() {
    if (!has_colors() || start_color() != OK) return TtyColourMode::Mono;
    // Cells are always written with pairs of their own; pair 0 as the terminal's own
    // colours only makes the reset that ends each update shorter.
    use_default_colors();
    if (terminalHasDirectColour()) return TtyColourMode::Direct;
    if (COLORS >= 256) return TtyColourMode::Palette256;
    if (COLORS >= 16) return TtyColourMode::Ansi16;
    if (COLORS >= 8) return TtyColourMode::Ansi8;
    return TtyColourMode::Mono;
}

bool showsItself(char32_t ch) {
    if (ch >= 0x20 && ch < 0x7F) return true;
    return ch <= 0x10FFFF && ::wcwidth(wchar_t(ch)) == 1;
}

// Cells that putCell writes alike, but for their characters.
bool sameColours(const Cell& a, const Cell& b) {
    return a.fg == b.fg && a.bg == b.bg && a.underline == b.underline && (a.ch == U' ') == (b.ch == U' ');
}

// A row's most common background: what a scroll should leave where that row comes in.
Rgb commonBackground(const Cell* row, int width) {
    constexpr int kKinds = 4;
    Rgb kinds[kKinds] = {};
    int counts[kKinds] = {};
    int used = 0, last = 0;
    for (int x = 0; x < width; ++x) {
        // Runs of one background are the rule: the kind of the cell before is tried first.
        if (used > 0 && kinds[last] == row[x].bg) {
            ++counts[last];
            continue;
        }
        int i = 0;
        while (i < used && kinds[i] != row[x].bg) ++i;
        if (i == used) {
            if (used == kKinds) continue;
            kinds[used++] = row[x].bg;
        }
        ++counts[i];
        last = i;
    }
    int best = 0;
    for (int i = 1; i < used; ++i)
        if (counts[i] > counts[best]) best = i;
    return kinds[best];
}

}  // namespace

std::unique_ptr<TtyPresenter> TtyPresenter::open(std::string& error) {
    if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) {
        error = "tty: standard input and output must be a terminal";
        return nullptr;
    }
    // Only the character type: the program's number formatting must not change with
    // the user's locale.
    std::setlocale(LC_CTYPE, "");
    termios saved{};
    if (::tcgetattr(STDIN_FILENO, &saved) != 0) {
        error = std::string("tty: cannot read the terminal's modes: ") + std::strerror(errno);
        return nullptr;
    }
    std::string type = chooseTerminalType();
    if (type.empty()) {
        error = "tty: TERM is not set; try TERM=xterm-256color";
        return nullptr;
    }
    if (error = terminalTypeProblem(type); !error.empty()) return nullptr;
    // Armed before ncurses starts, so that ncurses leaves these signals to us.
    auto guard = TtySignalGuard::arm(STDOUT_FILENO, saved, error);
    if (!guard) return nullptr;
    SCREEN* terminal = newterm(type.c_str(), stdout, stdin);
    if (!terminal) {
        error = "tty: unknown terminal type '" + type + "' (TERM); try TERM=xterm-256color";
        return nullptr;
    }
    set_term(terminal);
    raw();  // Ctrl+C, Ctrl+Z, Ctrl+S arrive as keys
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    nodelay(stdscr, TRUE);
    set_escdelay(kEscapeDelayMs);
    typeahead(-1);  // finish every update, even with keys waiting
    curs_set(0);
    // The cursor is hidden: moving it back after each update would only cost bytes.
    leaveok(stdscr, TRUE);
    // ncurses moves rows that come back shifted with the terminal's scrolling region by
    // itself. idlok is left off: it adds insert and delete line for terminals without a
    // region, whose descriptions (ansi, cons25, sun) wrap at once past the last column,
    // while the emulators that run under those names wrap late, and rows moved that way
    // come out with wrong cells.
    TtyColourMode mode = colourModeOfTerminal();
    bool xtermLike = isXtermLike(type);
    mouseinterval(0);  // presses and releases as they come, no click detection
    bool mouse = mousemask(ALL_MOUSE_EVENTS | REPORT_MOUSE_POSITION, nullptr) != 0;
    // ncurses' one update clears the screen and sends what it has collected for setting the
    // terminal up; the screen is written without it from then on.
    bool setUp = getmaxx(stdscr) >= kNarrowestShown;
    if (setUp) {
        wnoutrefresh(stdscr);
        doupdate();
    } else {
        // Left touched, the screen would be updated by the next read of a key.
        untouchwin(stdscr);
    }
    // ncurses asks only for presses and releases; dragging needs every motion.
    if (mouse && xtermLike) writeAll(STDOUT_FILENO, "\033[?1003h");
    // Pasted text comes bracketed, to be told from typing: a line end in it is no Enter.
    bool pastes = terminalBracketsPastes(xtermLike);
    if (pastes) writeAll(STDOUT_FILENO, "\033[?2004h");
    guard->setReset(terminalResetSequence(mouse && xtermLike, pastes));
    auto presenter = std::make_unique<TtyPresenter>(Token{}, terminal, std::move(guard), saved, mode, xtermLike,
                                                    mouse, TtyCapabilities::ofCurrentTerminal());
    presenter->setUp_ = setUp;
    presenter->pastes_ = pastes;
    presenter->copiesOut_ = terminalTakesClipboard();
    presenter->underlines_ = terminalUnderlines(mode != TtyColourMode::Mono);
    return presenter;
}

TtyPresenter::TtyPresenter(Token, screen* terminal, std::unique_ptr<TtySignalGuard> guard, const termios& saved,
                           TtyColourMode mode, bool xtermLike, bool mouse, TtyCapabilities capabilities)
    : terminal_(terminal),
      guard_(std::move(guard)),
      saved_(saved),
      capabilities_(std::move(capabilities)),
      styles_(mode, capabilities_),
      writer_(capabilities_),
      utf8_(std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0),
      xtermLike_(xtermLike),
      mouse_(mouse),
      lastSize_(size()) {}

TtyPresenter::~TtyPresenter() { restore(); }

void TtyPresenter::registerExtraKeys() {
    // Cursor keys as terminals send them outside application mode, for those that ignore
    // the keypad switch.
    static constexpr std::pair<const char*, int> kPlainCursorKeys[] = {
        {"\033[A", KEY_UP}, {"\033[B", KEY_DOWN}, {"\033[C", KEY_RIGHT},
        {"\033[D", KEY_LEFT}, {"\033[H", KEY_HOME}, {"\033[F", KEY_END},
    };
    for (auto [sequence, code] : kPlainCursorKeys)
        if (key_defined(sequence) == 0) define_key(sequence, code);
    // The marks around a bracketed paste.
    define_key("\033[200~", kPasteStartCode);
    define_key("\033[201~", kPasteEndCode);
    // xterm's modified cursor keys (kUP5 is Ctrl+Up; Shift alone has no digit) get their
    // codes only at run time.
    struct Name {
        const char* cap;
        Key key;
    };
    static constexpr Name kNames[] = {
        {"kUP", Key::Up},     {"kDN", Key::Down},     {"kLFT", Key::Left}, {"kRIT", Key::Right},
        {"kHOM", Key::Home},  {"kEND", Key::End},     {"kPRV", Key::PageUp}, {"kNXT", Key::PageDown},
        {"kIC", Key::Insert}, {"kDC", Key::Delete},
    };
    for (const Name& n : kNames)
        for (int parameter = 2; parameter <= 8; ++parameter) {
            char cap[8];
            if (parameter == 2)
                std::snprintf(cap, sizeof cap, "%s", n.cap);
            else
                std::snprintf(cap, sizeof cap, "%s%d", n.cap, parameter);
            char* sequence = tigetstr(cap);
            if (sequence == nullptr || sequence == reinterpret_cast<char*>(-1)) continue;
            int code = key_defined(sequence);
            if (code > 0) inputMap_.addKeyCode(code, n.key, xtermModifiers(parameter));
        }
    registerModifiedKeys();
}

// xterm's modified function and cursor keys ("ESC [ 1 ; 2 R" is Shift+F3), which many
// terminals send although their descriptions (screen, tmux) leave them out. Those ncurses
// does not know get codes of our own, above any it hands out.
void TtyPresenter::registerModifiedKeys() {
    struct Form {
        const char* prefix;
        char final;
        Key key;
    };
    static constexpr Form kForms[] = {
        {"1", 'P', Key::F1},   {"1", 'Q', Key::F2},   {"1", 'R', Key::F3},   {"1", 'S', Key::F4},
        {"15", '~', Key::F5},  {"17", '~', Key::F6},  {"18", '~', Key::F7},  {"19", '~', Key::F8},
        {"20", '~', Key::F9},  {"21", '~', Key::F10}, {"23", '~', Key::F11}, {"24", '~', Key::F12},
        {"1", 'A', Key::Up},   {"1", 'B', Key::Down}, {"1", 'C', Key::Right}, {"1", 'D', Key::Left},
        {"1", 'H', Key::Home}, {"1", 'F', Key::End},  {"2", '~', Key::Insert}, {"3", '~', Key::Delete},
        {"5", '~', Key::PageUp}, {"6", '~', Key::PageDown},
    };
    constexpr int kFirstOwnCode = 0x4000;
    int next = kFirstOwnCode;
    for (const Form& f : kForms)
        for (int parameter = 2; parameter <= 8; ++parameter) {
            char sequence[16];
            std::snprintf(sequence, sizeof sequence, "\033[%s;%d%c", f.prefix, parameter, f.final);
            if (key_defined(sequence) != 0) continue;  // known already, or in the way of a known one
            if (define_key(sequence, next) == OK) inputMap_.addKeyCode(next++, f.key, xtermModifiers(parameter));
        }
}

Size TtyPresenter::size() const {
    if (!terminal_) return lastSize_;
    return {getmaxx(stdscr), getmaxy(stdscr)};
}

TtyGlyph TtyPresenter::glyphOf(char32_t ch) {
    TtyGlyph g;
    if (ch >= 0x20 && ch < 0x7F) {
        g.bytes[0] = char(ch);
        g.length = 1;
        return g;
    }
    if (ch == lastGlyphOf_) return lastGlyph_;
    if (showsItself(ch)) {
        if (utf8_) {
            g.length = std::uint8_t(encodeUtf8(ch, g.bytes));
        } else {
            char multibyte[MB_LEN_MAX];
            std::mbstate_t state{};
            std::size_t n = std::wcrtomb(multibyte, wchar_t(ch), &state);
            if (n != std::size_t(-1) && n <= sizeof g.bytes) {
                std::memcpy(g.bytes, multibyte, n);
                g.length = std::uint8_t(n);
            }
        }
    }
    if (g.length == 0) {
        // The terminal's line-drawing set, where it has one; ncurses' table falls back to
        // plain characters (+ - |) where it has not.
        char standIn = acsStandIn(ch);
        chtype acs = standIn ? NCURSES_ACS(standIn) : chtype('?');
        g.bytes[0] = char(acs & A_CHARTEXT);
        if (g.bytes[0] == 0) g.bytes[0] = '?';
        g.length = 1;
        g.altCharset = (acs & A_ALTCHARSET) != 0;
    }
    lastGlyphOf_ = ch;
    lastGlyph_ = g;
    return g;
}

TtyPresenter::CellLook TtyPresenter::lookOf(const Cell& cell) {
    const TtyCellStyle* style = &styles_.style(cell.fg, cell.bg);
    std::uint8_t attrs = style->attrs;
    bool mono = styles_.mode() == TtyColourMode::Mono;
    if (cell.underline && underlines_) {
        attrs |= TtyUnderline;
    } else if (cell.underline) {
        // A mnemonic letter must stand out from its word somehow: in bold, else in a
        // colour of its own.
        if (!(attrs & TtyBold)) {
            attrs |= TtyBold;
        } else if (mono) {
            attrs ^= TtyReverse;
        } else {
            style = &styles_.style(cell.fg == kMarkColour ? kOtherMarkColour : kMarkColour, cell.bg);
            attrs = style->attrs;
        }
    }
    return {style, attrs, !mono && cell.ch == U' ' && !cell.underline};
}

void TtyPresenter::putCell(int x, int y, const Cell& cell, bool inserting) {
    CellLook look = lookOf(cell);
    writer_.put(x, y, *look.style, look.attrs, glyphOf(cell.ch), look.blank, inserting);
}

// A short run of cells the terminal already shows, between cells to be written, costs fewer
// bytes written again than a move of the cursor over it, where it needs no other colour or
// attribute than those in force.
void TtyPresenter::rewriteGap(const Cell* row, int from, int to, int y) {
    if (to - from > kLongestGapRewritten || !writer_.standsAt(from, y)) return;
    for (int x = from; x < to; ++x) {
        if (row[x].ch < 0x20 || row[x].ch >= 0x7F) return;
        CellLook look = lookOf(row[x]);
        if (!writer_.continuesWith(*look.style, look.attrs, look.blank)) return;
    }
    for (int x = from; x < to; ++x) writer_.putNext(char(row[x].ch));
}

// A vertical move becomes a scroll of the terminal's region. Where the terminal has side
// margins the region is the move's own columns; otherwise it spans whole rows, and the
// columns beside the move scroll along and are handed over again where they then differ.
// That pays where those columns look alike from row to row (a frame's sides, a scroll bar),
// and is left to the cells otherwise.
void TtyPresenter::replayMove(const CellSurface& cells, const SurfaceMove& move) {
    Size screen = shadow_.size();
    Rect source = move.source.intersect({0, 0, screen.w, screen.h});
    Rect dest = source.translated(move.dx, move.dy).intersect({0, 0, screen.w, screen.h});
    if (dest.empty()) return;
    if (move.dx != 0 || move.dy == 0) {
        unsure_.add(dest);
        return;
    }
    int top = std::min(source.y0, dest.y0), bottom = std::max(source.y1, dest.y1);
    int left = 0, right = screen.w;
    if (writer_.hasSideMargins()) {
        left = dest.x0;
        right = dest.x1;
    } else {
        // The columns beside can differ in every row the scroll covers; only where that many
        // could tip the balance are they counted.
        int besideWidth = screen.w - source.width();
        int rowsTouched = dest.height() + std::abs(move.dy);
        if (besideWidth * rowsTouched * 2 > int(dest.area())) {
            int beside = shadow_.differencesAfterScroll(cells, 0, source.x0, dest.y0, dest.y1, move.dy) +
                         shadow_.differencesAfterScroll(cells, source.x1, screen.w, dest.y0, dest.y1, move.dy) +
                         std::abs(move.dy) * besideWidth;
            if (beside * 2 > int(dest.area())) {
                unsure_.add(dest);
                return;
            }
        }
    }
    // Where the terminal fills the rows it scrolls in with the current background, that of
    // the row to come there saves writing its blanks.
    int firstExposed = move.dy > 0 ? top : bottom - 1;
    Cell exposed{U' ', 0, 0, false};
    bool exposedKnown = false;
    if (writer_.erasesInBackground()) {
        exposed.bg = commonBackground(&cells.at(left, firstExposed), right - left);
        exposedKnown = writer_.setErasingBackground(styles_.style(exposed.bg, exposed.bg));
    }
    if (!writer_.scroll(top, bottom, left, right, move.dy)) {
        unsure_.add(dest);
        return;
    }
    shadow_.scroll(top, bottom, left, right, move.dy, exposedKnown ? &exposed : nullptr);
    // What was unsure in the scrolled part is unsure where it went.
    const Rect region{left, top, right, bottom};
    if (unsure_.intersects(region)) {
        scratch_ = unsure_;
        scratch_.intersect(region);
        unsure_.subtract(region);
        scratch_.translate(0, move.dy);
        scratch_.intersect(region);
        unsure_.add(scratch_);
    }
    Rect leftBehind = move.dy > 0 ? Rect{left, top, right, dest.y0} : Rect{left, dest.y1, right, bottom};
    unsure_.add(leftBehind);
    unsure_.add({left, dest.y0, dest.x0, dest.y1});
    unsure_.add({dest.x1, dest.y0, right, dest.y1});
}

// The region's cells in screen order, row by row across its rectangles, gathered into runs
// of one look, which go out in the order the run order plans: the cursor goes down the screen
// rather than back and forth, and a look's colours are set again only where that pays.
void TtyPresenter::handOver(const CellSurface& cells, const Region& region, const Rect& limit) {
    runOrder_.clear();
    // The rectangles from left to right, so that each row meets its spans in order: they are
    // disjoint.
    byLeft_.clear();
    int top = limit.y1, bottom = limit.y0;
    for (const Rect& r : region.rects()) {
        Rect c = r.intersect(limit);
        if (c.empty()) continue;
        byLeft_.push_back(c);
        for (std::size_t i = byLeft_.size() - 1; i > 0 && byLeft_[i - 1].x0 > c.x0; --i)
            std::swap(byLeft_[i - 1], byLeft_[i]);
        top = std::min(top, c.y0);
        bottom = std::max(bottom, c.y1);
    }
    for (int y = top; y < bottom; ++y)
        for (const Rect& r : byLeft_)
            if (r.y0 <= y && y < r.y1) gatherRuns(cells, y, r.x0, r.x1);
    runOrder_.plan(writer_, shadow_.size().w);
    for (int i = runOrder_.first(); i >= 0; i = runOrder_.run(i).next) {
        const TtyRunOrder::Run& r = runOrder_.run(i);
        handOverSpan(cells, r.y, r.x0, r.x1 + 1);
    }
}

// A run takes the cells to be written that its look allows: blanks show only their background,
// so they join a run of any foreground and boldness, and a run of blanks takes the first cell
// that shows its foreground. Cells already shown between them stay in the run.
void TtyPresenter::gatherRuns(const CellSurface& cells, int y, int x0, int x1) {
    constexpr std::uint8_t kBlankAttrs = TtyUnderline | TtyReverse;
    const Cell* row = &cells.at(0, y);
    const Cell* shown = shadow_.row(y);
    int start = -1, end = -1;
    Cell last, shows;  // the run's last cell, and the one whose look it has
    int fg = 0, bg = 0;
    std::uint8_t attrs = 0;
    bool blank = false;
    for (int x = x0; x < x1; ++x) {
        const Cell& c = row[x];
        if (shadow_.looksLike(shown[x], c)) continue;
        if (start >= 0 && (sameColours(c, last) || sameColours(c, shows))) {
            end = x;
            continue;
        }
        CellLook look = lookOf(c);
        bool fits = start >= 0 && look.style->bg.value == bg && (look.attrs & kBlankAttrs) == (attrs & kBlankAttrs) &&
                    (look.blank || blank || (look.style->fg.value == fg && look.attrs == attrs));
        if (fits) {
            end = x;
            last = c;
            if (blank && !look.blank) {
                shows = c;
                fg = look.style->fg.value;
                attrs = look.attrs;
                blank = false;
            }
            continue;
        }
        if (start >= 0) addRun(y, start, end, shows);
        start = end = x;
        last = shows = c;
        fg = look.style->fg.value;
        bg = look.style->bg.value;
        attrs = look.attrs;
        blank = look.blank;
    }
    if (start >= 0) addRun(y, start, end, shows);
}

void TtyPresenter::addRun(int y, int x0, int x1, const Cell& looksLike) {
    CellLook look = lookOf(looksLike);
    runOrder_.add(y, x0, x1, runOrder_.look(*look.style, look.attrs, look.blank));
}

void TtyPresenter::handOverSpan(const CellSurface& cells, int y, int x0, int x1) {
    Size screen = shadow_.size();
    const Cell* row = &cells.at(0, y);
    Cell* shown = shadow_.row(y);
    int gap = -1;  // the first cell passed over since the last one written
    // The last character written that shows its foreground, whose look is in force, and the
    // last cell whose writing took only its character while that look stays: a cell of
    // either's colours that follows needs only its character.
    const Cell* shows = nullptr;
    const Cell* passes = nullptr;
    for (int x = x0; x < x1; ++x) {
        const Cell& c = row[x];
        if (shadow_.looksLike(shown[x], c)) {
            if (gap < 0) gap = x;
            continue;
        }
        if (gap >= 0) rewriteGap(row, gap, x, y);
        gap = -1;
        bool ascii = c.ch >= 0x20 && c.ch < 0x7F;
        if (x == screen.w - 1 && y == screen.h - 1 && writer_.lastCellScrolls()) {
            // Writing the bottom right cell would scroll the screen: it is written one
            // cell left, and its neighbour inserted before it. Without insertion it stays
            // unwritten.
            shows = passes = nullptr;
            if (!writer_.canInsert()) continue;
            putCell(x - 1, y, c);
            putCell(x - 1, y, row[x - 1], true);
            shown[x - 1] = row[x - 1];
        } else if (ascii && ((shows && sameColours(c, *shows)) || (passes && sameColours(c, *passes))) &&
                   writer_.standsAt(x, y)) {
            writer_.putNext(char(c.ch));
        } else {
            std::size_t before = writer_.written();
            putCell(x, y, c);
            bool onlyCharacter = ascii && writer_.written() - before == 1;
            if (!onlyCharacter) shows = passes = nullptr;
            if (ascii && c.ch != U' ')
                shows = &c;
            else if (onlyCharacter)
                passes = &c;
        }
        shown[x] = c;
    }
}

void TtyPresenter::present(const Surface& surface, const Region& damage) {
    if (!terminal_ || surface.kind() != Surface::Kind::Cells) return;
    const auto& cells = static_cast<const CellSurface&>(surface);
    Size screenSize = size();
    if (screenSize.w < kNarrowestShown) return;
    if (!setUp_) {
        // Opened narrower than shown: ncurses' update, safe at this width, sets the terminal up.
        wnoutrefresh(stdscr);
        doupdate();
        setUp_ = true;
        shadow_.reset(screenSize, styles_.mode() != TtyColourMode::Mono);
        writer_.resize(screenSize);
    }
    if (shadow_.size() != screenSize) {
        // A fresh start: whatever the terminal kept is cleared, so that no cell outside the
        // damage shows what was there before.
        bool cleared = shadow_.size().w == 0 && shadow_.size().h == 0 && !resizedSinceClear_;
        shadow_.reset(screenSize, styles_.mode() != TtyColourMode::Mono);
        writer_.resize(screenSize);
        writer_.forget();
        if (!cleared) writer_.clearScreen();
        resizedSinceClear_ = false;
    }
    Rect limit = cells.bounds().intersect({0, 0, screenSize.w, screenSize.h});
    // Moves are replayed only onto a terminal of the surface's size, and only when the whole
    // damage is to be shown: otherwise the damage, which covers them, is all there is to go by.
    bool replay = cells.size() == screenSize && !surface.moves().empty() && &damage == &surface.damaged();
    if (replay) {
        unsure_.clear();
        for (const SurfaceMove& move : surface.moves()) replayMove(cells, move);
        // What was drawn after the moves and what they left unsure, together.
        unsure_.add(surface.drawnAfterMoves());
        handOver(cells, unsure_, limit);
    } else {
        handOver(cells, damage, limit);
    }
    if (!writer_.flush(STDOUT_FILENO)) {
        // Part of it never reached the terminal: nothing it shows is known any more, and the
        // next present clears it and writes every cell.
        shadow_.reset({0, 0}, false);
        resizedSinceClear_ = true;
    }
}

void TtyPresenter::setTitle(std::string_view title) {
    if (!terminal_ || !xtermLike_) return;
    char buffer[256];
    std::size_t n = 0;
    for (const char* prefix = "\033]0;"; *prefix;) buffer[n++] = *prefix++;
    // Control characters would end the sequence early and let the title run commands.
    for (std::size_t i = 0; i < title.size() && n + 2 < sizeof buffer; ++i) {
        auto u = static_cast<unsigned char>(title[i]);
        bool c1 = u == 0xC2 && i + 1 < title.size() && (static_cast<unsigned char>(title[i + 1]) & 0xE0) == 0x80;
        if (c1)
            ++i;
        else if (u >= 0x20 && u != 0x7F)
            buffer[n++] = title[i];
    }
    buffer[n++] = '\a';
    writeAll(STDOUT_FILENO, {buffer, n});
}

void TtyPresenter::alarm(int, int) {
    if (terminal_) beep();
}

std::size_t TtyPresenter::clipboardText(char* utf8, std::size_t size) { return clipboard_.text(utf8, size); }

void TtyPresenter::setClipboardText(std::string_view utf8) {
    clipboard_.set(utf8);
    if (!terminal_ || !copiesOut_ || utf8.size() > kClipboardBytes) return;
    // "c" is the clipboard, as against the primary selection.
    constexpr std::string_view kStart = "\033]52;c;";
    std::array<char, kStart.size() + (kClipboardBytes + 2) / 3 * 4 + 1> out;
    std::size_t n = kStart.copy(out.data(), kStart.size());
    n += base64(utf8, out.data() + n);
    out[n++] = '\a';
    writeAll(STDOUT_FILENO, {out.data(), n});
}

void TtyPresenter::restore() {
    if (!terminal_) return;
    if (setUp_) {
        writer_.finish();
        writer_.flush(STDOUT_FILENO);
    }
    if (mouse_ && xtermLike_) writeAll(STDOUT_FILENO, "\033[?1003l");
    if (pastes_) writeAll(STDOUT_FILENO, "\033[?2004l");
    // ncurses undoes the rest: its mouse mode, attributes, cursor, keypad, screen, modes.
    endwin();
    ::tcsetattr(STDIN_FILENO, TCSANOW, &saved_);
    guard_->disarm();
    delscreen(terminal_);
    terminal_ = nullptr;
    guard_.reset();
}

std::unique_ptr<Device> openTtyDevice(std::string& error) {
    auto presenter = TtyPresenter::open(error);
    if (!presenter) return nullptr;
    auto device = std::make_unique<Device>();
    device->name = "tty";
    device->surface = std::make_unique<CellSurface>(presenter->size());
    device->presenter = std::move(presenter);
    return device;
}

}  // namespace vx
