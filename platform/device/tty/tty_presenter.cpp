#include "tty_presenter.h"

#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <wchar.h>

#include "cell_surface.h"
#include "tty_curses.h"
#include "tty_glyphs.h"
#include "tty_terminal.h"

namespace vx {

namespace {

constexpr int kEscapeDelayMs = 25;
// ncurses reads past its buffers when it updates a terminal one column wide: narrower than
// this, nothing is shown until the terminal grows again.
constexpr int kNarrowestShown = 2;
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

bool isBlank(const Cell& cell) { return cell.ch == U' ' && !cell.underline; }

// A blank shows only its background, so it may be written with the foreground of the cell
// before it on the same background: ncurses writes left to right, and text with gaps then
// costs one colour change instead of two at every gap. Not in mono, where the foreground
// decides reverse video.
bool takesForegroundFromLeft(TtyColourMode mode, const Cell* row, int x) {
    return mode != TtyColourMode::Mono && x > 0 && isBlank(row[x]) && row[x - 1].bg == row[x].bg;
}

// The foreground of a cell that does not take it from its left. A blank that starts a run of
// its background takes that of the text after it on the same background, so that the gap
// before a word costs no colour change of its own either.
Rgb ownForeground(TtyColourMode mode, const Cell* row, int width, int x) {
    if (mode == TtyColourMode::Mono || !isBlank(row[x])) return row[x].fg;
    for (int i = x + 1; i < width && row[i].bg == row[x].bg; ++i)
        if (!isBlank(row[i])) return row[i].fg;
    return row[x].fg;
}

// The foreground cell x is written with: the own foreground of the first cell to its left,
// itself included, that does not take it from its left.
Rgb shownForeground(TtyColourMode mode, const Cell* row, int width, int x) {
    while (takesForegroundFromLeft(mode, row, x)) --x;
    return ownForeground(mode, row, width, x);
}

bool showsItself(char32_t ch) {
    if (ch >= 0x20 && ch < 0x7F) return true;
    return ch <= 0x10FFFF && ::wcwidth(wchar_t(ch)) == 1;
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
    if (getmaxx(stdscr) >= kNarrowestShown) {
        wnoutrefresh(stdscr);
        doupdate();
    }
    // ncurses asks only for presses and releases; dragging needs every motion.
    if (mouse && xtermLike) writeAll(STDOUT_FILENO, "\033[?1003h");
    guard->setReset(terminalResetSequence(mouse && xtermLike));
    auto presenter = std::make_unique<TtyPresenter>(Token{}, terminal, std::move(guard), saved, mode, xtermLike,
                                                    mouse);
    presenter->registerExtraKeys();
    presenter->underlines_ = terminalUnderlines(mode != TtyColourMode::Mono);
    return presenter;
}

TtyPresenter::TtyPresenter(Token, screen* terminal, std::unique_ptr<TtySignalGuard> guard, const termios& saved,
                           TtyColourMode mode, bool xtermLike, bool mouse)
    : terminal_(terminal),
      guard_(std::move(guard)),
      saved_(saved),
      styles_(mode),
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

void TtyPresenter::putCell(int x, int y, const Cell& cell, Rgb fg) {
    TtyCellStyle style = styles_.style(fg, cell.bg);
    attr_t attrs = style.attrs;
    if (cell.underline && underlines_) {
        attrs |= A_UNDERLINE;
    } else if (cell.underline) {
        // A mnemonic letter must stand out from its word somehow: in bold, else in a
        // colour of its own.
        if (!(attrs & A_BOLD)) {
            attrs |= A_BOLD;
        } else if (styles_.mode() == TtyColourMode::Mono) {
            attrs ^= A_REVERSE;
        } else {
            style = styles_.style(fg == kMarkColour ? kOtherMarkColour : kMarkColour, cell.bg);
            attrs = style.attrs;
        }
    }
    wchar_t text[2] = {wchar_t(cell.ch), 0};
    if (!showsItself(cell.ch)) {
        char standIn = acsStandIn(cell.ch);
        if (standIn) {
            chtype acs = NCURSES_ACS(standIn);
            text[0] = wchar_t(acs & A_CHARTEXT);
            attrs |= acs & A_ATTRIBUTES & ~A_COLOR;
        } else {
            text[0] = L'?';
        }
    }
    cchar_t c;
    int pair = style.pair;
    setcchar(&c, text, attrs, 0, &pair);
    // The bottom right cell reports an error (the cursor cannot move past it) but is set.
    mvwadd_wch(stdscr, y, x, &c);
}

// A vertical move becomes a scroll of the terminal's region, which spans whole rows: the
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
    int beside = shadow_.differencesAfterScroll(cells, 0, source.x0, dest.y0, dest.y1, move.dy) +
                 shadow_.differencesAfterScroll(cells, source.x1, screen.w, dest.y0, dest.y1, move.dy) +
                 std::abs(move.dy) * (screen.w - source.width());
    if (beside * 2 > int(dest.area())) {
        unsure_.add(dest);
        return;
    }
    scrollok(stdscr, TRUE);
    wsetscrreg(stdscr, top, bottom - 1);
    wscrl(stdscr, -move.dy);
    wsetscrreg(stdscr, 0, screen.h - 1);
    scrollok(stdscr, FALSE);
    shadow_.scroll(top, bottom, move.dy);
    // What was unsure in the scrolled rows is unsure where it went.
    const Rect rows{0, top, screen.w, bottom};
    scratch_ = unsure_;
    scratch_.intersect(rows);
    unsure_.subtract(rows);
    scratch_.translate(0, move.dy);
    scratch_.intersect(rows);
    unsure_.add(scratch_);
    Rect left = move.dy > 0 ? Rect{0, top, screen.w, dest.y0} : Rect{0, dest.y1, screen.w, bottom};
    unsure_.add(left);
    unsure_.add({0, dest.y0, dest.x0, dest.y1});
    unsure_.add({dest.x1, dest.y0, screen.w, dest.y1});
}

void TtyPresenter::handOver(const CellSurface& cells, const Rect& r) {
    for (int y = r.y0; y < r.y1; ++y) {
        const Cell* row = &cells.at(0, y);
        // Worked out once where the rectangle starts, then carried along the row.
        Rgb fg = shownForeground(styles_.mode(), row, cells.size().w, r.x0);
        for (int x = r.x0; x < r.x1; ++x) {
            if (x > r.x0 && !takesForegroundFromLeft(styles_.mode(), row, x))
                fg = ownForeground(styles_.mode(), row, cells.size().w, x);
            if (shadow_.holds(x, y, row[x], fg)) continue;
            putCell(x, y, row[x], fg);
            shadow_.set(x, y, row[x], fg);
        }
    }
}

void TtyPresenter::present(const Surface& surface, const Region& damage) {
    if (!terminal_ || surface.kind() != Surface::Kind::Cells) return;
    const auto& cells = static_cast<const CellSurface&>(surface);
    Size screenSize = size();
    if (screenSize.w < kNarrowestShown) return;
    if (shadow_.size() != screenSize) shadow_.reset(screenSize);
    Rect limit = cells.bounds().intersect({0, 0, screenSize.w, screenSize.h});
    // Moves are replayed only onto a terminal of the surface's size, and only when the whole
    // damage is to be shown: otherwise the damage, which covers them, is all there is to go by.
    bool replay = cells.size() == screenSize && !surface.moves().empty() && &damage == &surface.damaged();
    if (replay) {
        unsure_.clear();
        for (const SurfaceMove& move : surface.moves()) replayMove(cells, move);
        for (const Rect& drawn : surface.drawnAfterMoves().rects()) handOver(cells, drawn.intersect(limit));
        for (const Rect& unsure : unsure_.rects()) handOver(cells, unsure.intersect(limit));
    } else {
        for (const Rect& damaged : damage.rects()) handOver(cells, damaged.intersect(limit));
    }
    wnoutrefresh(stdscr);
    doupdate();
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

void TtyPresenter::restore() {
    if (!terminal_) return;
    if (mouse_ && xtermLike_) writeAll(STDOUT_FILENO, "\033[?1003l");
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
