// The terminal presenter replays the surface's moves as scrolls of the terminal and hands
// over only what then differs from what it gave before: whatever the mix of moves and
// drawing, the terminal must end up showing exactly the surface.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "cell_surface.h"
#include "tty_palette.h"
#include "tty_presenter.h"
#include "tty_pty_session.h"
#include "tty_screen_text.h"

namespace vx {
namespace {

using test::PtySession;
using test::report;

constexpr Size kScreen{40, 12};

// One row of a picture like a window's: sides that look alike in every row, a scroll bar
// column whose slider sits in one row, and text in between that differs from row to row.
void paintRow(CellSurface& s, int y, int n) {
    int w = s.size().w;
    s.fill({0, y, w, y + 1}, 0x000080);
    s.put(0, y, U'║', 0xFFFFFF);
    s.fill({1, y, w - 2, y + 1}, n % 2 ? 0x404040 : 0x303030);
    std::string text = "row " + std::to_string(n) + (n % 3 == 0 ? " fizz" : "");
    for (std::size_t i = 0; i < text.size(); ++i) s.put(2 + int(i), y, char32_t(text[i]), n % 5 ? 0xFFFFFF : 0xFFFF00, n % 4 == 0 && i < 3);
    s.put(w - 2, y, n % 7 == 0 ? U'█' : U'░', 0xC0C0C0);
    s.put(w - 1, y, U'║', 0xFFFFFF);
}

// A table in a frame, as the program's window shows it: a title row, the client between the
// frame's sides, a scroll bar beside it whose thumb follows the position, a bottom row.
constexpr int kTableRows = 30;

int clientRows(const CellSurface& s) { return s.size().h - 2; }

void paintClientRow(CellSurface& s, int y, int n) {
    int w = s.size().w;
    s.fill({1, y, w - 2, y + 1}, n % 2 ? 0x404040 : 0x303030);
    std::string text = "SV_VALUE" + std::to_string(n) + "  value " + std::to_string(n * 37 % 1000);
    for (std::size_t i = 0; i < text.size() && int(i) + 2 < w - 2; ++i)
        s.put(2 + int(i), y, char32_t(text[i]), n % 5 ? 0xFFFFFF : 0xFFFF00, n % 4 == 0 && i < 2);
}

constexpr int kThumb = 3;

int thumbAt(const CellSurface& s, int position) {
    return 2 + position * (clientRows(s) - 2 - kThumb) / (kTableRows - clientRows(s));
}

void paintBar(CellSurface& s, int position) {
    int w = s.size().w, h = s.size().h, at = thumbAt(s, position), thumb = kThumb;
    s.fill({w - 2, 1, w - 1, h - 1}, 0xC0C0C0);
    s.put(w - 2, 1, U'▲', 0x000000);
    s.put(w - 2, h - 2, U'▼', 0x000000);
    for (int y = 2; y < h - 2; ++y) s.put(w - 2, y, at <= y && y < at + thumb ? U'█' : U'░', at <= y && y < at + thumb ? 0x000000 : 0x808080);
}

void paintTable(CellSurface& s) {
    int w = s.size().w, h = s.size().h;
    s.fill({0, 0, w, h}, 0x000080);
    for (int y = 1; y < h - 1; ++y) {
        s.put(0, y, U'║', 0xFFFFFF);
        s.put(w - 1, y, U'║', 0xFFFFFF);
        paintClientRow(s, y, y - 1);
    }
    for (int x = 1; x < w - 1; ++x) s.put(x, 0, U'═', 0xFFFFFF), s.put(x, h - 1, U'═', 0xFFFFFF);
    paintBar(s, 0);
}

// Cells of four looks in turns from x to the last column of row y, or down column x from row y
// to the last row but one: letters in two colours, one of them underlined, a block on another
// background, and blanks of a foreground of their own, which show only their background.
Cell stripeCell(int i, int seed) {
    switch ((i + seed) / 2 % 4) {
        case 0: return {char32_t('a' + i % 26), 0xFFFFFF, 0x404040, false};
        case 1: return {U' ', 0x00FF00, 0x404040, false};
        case 2: return {U'█', 0x000000, 0xC0C0C0, false};
        default: return {char32_t('A' + i % 26), 0xFFFF00, 0x404040, i % 3 == 0};
    }
}

void paintStripe(CellSurface& s, int x, int y, int seed, bool down) {
    int end = down ? s.size().h - 1 : s.size().w;
    s.fill(down ? Rect{x, y, x + 1, end} : Rect{x, y, end, y + 1}, 0x404040);
    for (int i = down ? y : x; i < end; ++i) {
        Cell c = stripeCell(i, seed);
        Point at = down ? Point{x, i} : Point{i, y};
        s.putCell(at, c.ch, c.fg, c.bg);
        if (c.underline) s.put(at.x, at.y, c.ch, c.fg, true);
    }
}

struct Op {
    enum Kind { Move, Row, Text, Present, ClientRow, Bar, Stripe, Column } kind;
    Rect r{};     // Move: the source; Text: where
    int dy = 0;   // Move
    int n = 0;    // Row: the row to paint and its number; Text: a seed
    int dx = 0;
};

Op move(Rect r, int dy, int dx = 0) { return {Op::Move, r, dy, 0, dx}; }
Op row(int y, int n) { return {Op::Row, {0, y, 0, 0}, 0, n}; }
Op text(int x, int y, int seed) { return {Op::Text, {x, y, 0, 0}, 0, seed}; }
Op present() { return {Op::Present}; }
Op clientRow(int y, int n) { return {Op::ClientRow, {0, y, 0, 0}, 0, n}; }
Op bar(int position) { return {Op::Bar, {}, 0, position}; }
Op stripe(int x, int y, int seed) { return {Op::Stripe, {x, y, 0, 0}, 0, seed}; }
Op column(int x, int y, int seed) { return {Op::Column, {x, y, 0, 0}, 0, seed}; }

void apply(CellSurface& s, const Op& op) {
    switch (op.kind) {
        case Op::Move: s.move(op.r, op.dx, op.dy); break;
        case Op::Row: paintRow(s, op.r.y0, op.n); break;
        case Op::Text: {
            std::string t = "<" + std::to_string(op.n) + ">";
            for (std::size_t i = 0; i < t.size(); ++i) s.put(op.r.x0 + int(i), op.r.y0, char32_t(t[i]), 0x00FFFF);
            s.damage(Rect::fromSize(op.r.x0, op.r.y0, int(t.size()), 1));
            break;
        }
        case Op::ClientRow: paintClientRow(s, op.r.y0, op.n); break;
        case Op::Bar: paintBar(s, op.n); break;
        case Op::Stripe: paintStripe(s, op.r.x0, op.r.y0, op.n, false); break;
        case Op::Column: paintStripe(s, op.r.x0, op.r.y0, op.n, true); break;
        case Op::Present: break;
    }
}

void paintScene(CellSurface& s) {
    for (int y = 0; y < s.size().h; ++y) paintRow(s, y, y);
}

using Scene = void (*)(CellSurface&);

// The child: the scene, then each op, presenting where told and saying so.
int runReplayChild(int fd, const char* type, const std::vector<Op>& ops, Scene scene = paintScene) {
    ::setenv("TERM", type, 1);
    ::unsetenv("COLORTERM");
    ::setenv("LC_ALL", "C.UTF-8", 1);
    std::string error;
    auto device = openTtyDevice(error);
    if (!device) {
        report(fd, "error " + error);
        return 1;
    }
    auto& surface = static_cast<CellSurface&>(*device->surface);
    scene(surface);
    int presents = 0;
    // Each present waits until the test has looked at the one before.
    auto show = [&] {
        device->presenter->present(surface, surface.damaged());
        surface.clearDamage();
        report(fd, "presented " + std::to_string(presents++));
        InputEvent e;
        return device->presenter->nextEvent(e, 20000);
    };
    if (!show()) return 2;
    for (const Op& op : ops) {
        apply(surface, op);
        if (op.kind == Op::Present && !show()) return 2;
    }
    return 0;
}

struct ReplayCase {
    const char* name;
    std::vector<Op> ops;
    bool scrolls;  // a scroll of the terminal's region must carry the rows
};

TEST(TtyScrollReplay, TerminalShowsExactlyTheSurfaceAfterMovesAndDrawing) {
    const int w = kScreen.w, h = kScreen.h;
    const ReplayCase cases[] = {
        {"whole rows up", {move({0, 1, w, h}, -1), row(h - 1, 100), present()}, true},
        {"whole rows down", {move({0, 0, w, h - 1}, 1), row(0, 101), present()}, true},
        {"by several rows", {move({0, 4, w, h}, -3), row(h - 3, 102), row(h - 2, 103), row(h - 1, 104), present()}, true},
        // The sides scroll along and only the scroll bar's changed cells follow.
        {"between frame sides",
         {move({1, 2, w - 2, h - 1}, -1), row(h - 2, 105), present(), move({1, 1, w - 2, h - 2}, 1), row(1, 106),
          present()},
         true},
        // The sides turn back in three cycles of four rows: a row drawn again afterwards whose
        // slider the scroll would have brought there must still be written. The second present
        // scrolls nothing.
        {"between frame sides by several rows",
         {move({1, 3, w - 2, h}, -3), row(h - 3, 124), row(h - 2, 125), row(h - 1, 126), present(), row(6, 7),
          present()},
         false},
        // Too narrow to scroll the rows around it: the cells are written instead.
        {"partial width", {move({5, 1, 20, h}, -1), text(5, h - 1, 7), present()}, false},
        {"damage inside the move", {move({0, 1, w, h}, -1), row(h - 1, 107), text(10, 4, 8), text(3, 0, 9), present()},
         true},
        {"drawn before it moves", {text(10, 6, 10), move({0, 1, w, h}, -1), row(h - 1, 108), present()}, true},
        // The rows the move leaves behind are not repainted: they keep what they held.
        {"rows left behind as they were", {move({0, 1, w, h}, -2), present()}, true},
        {"up and down again", {move({0, 1, w, h}, -1), row(h - 1, 109), move({0, 0, w, h - 1}, 1), row(0, 110), present()},
         false},
        {"sideways", {move({2, 2, 20, 8}, 0, 3), present(), move({0, 3, w, 9}, 2, 1), present()}, false},
        // A move left to the cells, then rows scrolled under it: its cells travel with them.
        {"sideways, then whole rows up", {move({2, 3, 20, 8}, 0, 3), move({0, 1, w, h}, -1), row(h - 1, 122), present()},
         true},
        {"partial width, then whole rows down",
         {move({5, 2, 20, 9}, -1), text(6, 8, 11), move({0, 0, w, h - 1}, 1), row(0, 123), present()}, true},
        // Runs of one look go out of screen order, beside others of their look, and after a
        // run that ends in the last column the cursor's place is not known.
        {"runs of several looks to the last column", {stripe(3, 4, 0), stripe(0, 7, 1), present()}, false},
        {"runs of several looks where rows scrolled",
         {move({0, 1, w, h}, -1), stripe(0, h - 1, 2), stripe(10, 5, 3), present()}, true},
        {"a column of repairs crossing colours",
         {move({1, 2, w - 2, h - 1}, -1), row(h - 2, 127), column(w - 2, 1, 1), column(w - 1, 3, 2), present()}, true},
        {"more moves than are kept",
         {move({0, 1, w, h}, -1), row(h - 1, 111), move({0, 1, w, h}, -1), row(h - 1, 112), move({0, 1, w, h}, -1),
          row(h - 1, 113), move({0, 1, w, h}, -1), row(h - 1, 114), move({0, 1, w, h}, -1), row(h - 1, 115),
          move({0, 1, w, h}, -1), row(h - 1, 116), move({0, 1, w, h}, -1), row(h - 1, 117), move({0, 1, w, h}, -1),
          row(h - 1, 118), move({0, 1, w, h}, -1), row(h - 1, 119), move({0, 1, w, h}, -1), row(h - 1, 120),
          present(), move({0, 1, w, h}, -1), row(h - 1, 121), present()},
         false},
    };
    // A region set, or the whole screen scrolled: index or reverse index, insert or delete
    // line, scroll up or down.
    const std::regex scrollRegion("\x1b\\[[0-9]+;[0-9]+r|\x1b[DM]|\x1b\\[[0-9]*[LMST]|\n");
    for (const char* type : {"xterm-256color", "tmux-256color", "screen"}) {
        TtyColourMode mode = std::string(type) == "screen" ? TtyColourMode::Ansi8 : TtyColourMode::Palette256;
        for (const ReplayCase& c : cases) {
            SCOPED_TRACE(testing::Message() << type << ": " << c.name);
            PtySession pty(kScreen, [&](int fd) { return runReplayChild(fd, type, c.ops); });
            ASSERT_EQ(pty.nextReport(), "presented 0");
            CellSurface expected(kScreen);
            paintScene(expected);
            int presents = 1;
            for (const Op& op : c.ops) {
                apply(expected, op);
                if (op.kind != Op::Present) continue;
                std::size_t before = pty.output().size();
                pty.send("n");
                ASSERT_EQ(pty.nextReport(), "presented " + std::to_string(presents++));
                std::vector<std::string> want = test::expectedScreen(expected, mode, true);
                pty.pumpUntil([&] { return test::shownScreen(pty, kScreen, mode) == want; }, 2000);
                std::string wrong = test::differentRows(test::shownScreen(pty, kScreen, mode), want);
                EXPECT_TRUE(wrong.empty()) << wrong;
                if (c.scrolls) {
                    EXPECT_TRUE(std::regex_search(pty.output().substr(before), scrollRegion))
                        << "the rows were not scrolled by the terminal";
                }
            }
            pty.send("n");
        }
    }
}

// Line steps down the whole table and back, as a reader scrolls: the client scrolls between
// the frame's sides, its new row is painted and the scroll bar drawn again where its thumb
// moves, so that the columns beside the client must stay as they were. After every step
// the terminal must show the surface; where the terminal has side margins the client alone is
// scrolled between them, and no step leaves them set.
TEST(TtyScrollReplay, EveryLineStepOfATableShowsExactlyTheSurface) {
    const int w = kScreen.w, h = kScreen.h, rows = h - 2, last = kTableRows - rows;
    std::vector<Op> ops;
    CellSurface screen(kScreen);
    int position = 0;
    for (int i = 0; i < 2 * last + 3; ++i) {
        int dy = i < last ? -1 : (i < 2 * last ? 1 : -1);
        position -= dy;
        ops.push_back(move({1, dy < 0 ? 2 : 1, w - 2, dy < 0 ? h - 1 : h - 2}, dy));
        ops.push_back(dy < 0 ? clientRow(h - 2, position + rows - 1) : clientRow(1, position));
        if (thumbAt(screen, position) != thumbAt(screen, position + dy)) ops.push_back(bar(position));
        ops.push_back(present());
    }
    const std::string margins = "\x1b[?69h\x1b[2;" + std::to_string(w - 2) + "s";
    struct Terminal {
        const char* type;
        TtyColourMode mode;
        bool margins;
    };
    for (Terminal t : {Terminal{"xterm-256color", TtyColourMode::Palette256, true},
                       Terminal{"tmux-256color", TtyColourMode::Palette256, false},
                       Terminal{"screen", TtyColourMode::Ansi8, false}}) {
        SCOPED_TRACE(t.type);
        PtySession pty(kScreen, [&](int fd) { return runReplayChild(fd, t.type, ops, paintTable); });
        ASSERT_EQ(pty.nextReport(), "presented 0");
        CellSurface expected(kScreen);
        paintTable(expected);
        int presents = 1;
        for (const Op& op : ops) {
            apply(expected, op);
            if (op.kind != Op::Present) continue;
            SCOPED_TRACE(testing::Message() << "step " << presents);
            std::size_t before = pty.output().size();
            pty.send("n");
            ASSERT_EQ(pty.nextReport(), "presented " + std::to_string(presents++));
            std::vector<std::string> want = test::expectedScreen(expected, t.mode, true);
            pty.pumpUntil([&] { return test::shownScreen(pty, kScreen, t.mode) == want; }, 2000);
            std::string wrong = test::differentRows(test::shownScreen(pty, kScreen, t.mode), want);
            ASSERT_TRUE(wrong.empty()) << wrong;
            std::string step = pty.output().substr(before);
            EXPECT_EQ(step.find(margins) != std::string::npos, t.margins) << "the client was not scrolled between margins";
            if (t.margins) {
                EXPECT_GT(step.rfind("\x1b[?69l"), step.rfind("\x1b[?69h")) << "the margins were left set";
            }
        }
        pty.send("n");
    }
}

}  // namespace
}  // namespace vx
