// The terminal device as a user's terminal sees it: a child process runs the presenter on a
// pseudo-terminal, the test types at it and reads the screen back through libvterm.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <thread>
#include <tuple>

#include "cell_surface.h"
#include "event_text.h"
#include "tty_palette.h"
#include "tty_presenter.h"
#include "tty_pty_session.h"
#include "tty_screen_text.h"

namespace vx {
namespace {

using test::PtySession;
using test::report;
using test::differentRows;
using test::expectedScreen;
using test::shownScreen;

constexpr Size kScreen{40, 12};
constexpr Rgb kDesktop = 0x404040;
constexpr Rgb kDialog = 0xC0C0C0;

struct Terminal {
    const char* type;
    const char* colourTerm;  // or null
    const char* locale;
};

enum class Ending { Return, Exit, Crash, Abort, Pause };

void drawText(CellSurface& s, int x, int y, std::u32string_view text, Rgb fg, bool underline = false) {
    for (char32_t c : text) s.put(x++, y, c, fg, underline);
}

void drawScene(CellSurface& s) {
    s.fill(s.bounds(), kDesktop);
    s.fill(Rect::fromSize(2, 1, 10, 3), kDialog);
    drawText(s, 2, 1, U"┌────────┐", 0x000000);
    drawText(s, 2, 2, U"│Hello é │", 0x000000);
    drawText(s, 2, 3, U"└────────┘", 0x000000);
    drawText(s, 2, 6, U"Under", 0xFFFFFF, true);
    drawText(s, 10, 6, U"Plain", 0xFFFFFF);
    drawText(s, 2, 7, U"Dark", 0x000000, true);
    drawText(s, 10, 7, U"Dark", 0x000000);
}

void enterTerminal(const Terminal& terminal) {
    ::setenv("TERM", terminal.type, 1);
    if (terminal.colourTerm)
        ::setenv("COLORTERM", terminal.colourTerm, 1);
    else
        ::unsetenv("COLORTERM");
    ::setenv("LC_ALL", terminal.locale, 1);
    ::unsetenv("LINES");
    ::unsetenv("COLUMNS");
}

// A child's device on the terminal it was given; null, with the reason reported, when none opens.
std::unique_ptr<Device> openChildDevice(int fd, const Terminal& terminal) {
    enterTerminal(terminal);
    std::string error;
    auto device = openTtyDevice(error);
    if (!device) report(fd, "error " + error);
    return device;
}

// A paste as the child reports it: the whole length, then the start of what it kept, with
// anything outside printable ASCII as \xNN.
std::string pasteText(Presenter& presenter) {
    char kept[kClipboardBytes];
    std::size_t whole = presenter.clipboardText(kept, sizeof kept);
    std::string out = "Paste " + std::to_string(whole) + " ";
    for (std::size_t i = 0; i < std::min<std::size_t>({whole, sizeof kept, 24}); ++i) {
        auto c = static_cast<unsigned char>(kept[i]);
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02x", c);
        out += c >= 0x20 && c < 0x7F ? std::string(1, char(c)) : std::string(hex);
    }
    return out;
}

// The child: shows the scene, then reports every event until 'q' (or a Hangup) and ends
// the way it is told to. '!' changes two cells but presents only one of them; F5 copies.
int runChild(int fd, const Terminal& terminal, Ending ending) {
    rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    auto device = openChildDevice(fd, terminal);
    if (!device) return 1;
    auto& surface = static_cast<CellSurface&>(*device->surface);
    Presenter& presenter = *device->presenter;
    drawScene(surface);
    presenter.present(surface, surface.damaged());
    surface.clearDamage();
    presenter.setTitle("Vexolan\x1b]2;x");
    report(fd, "ready " + std::to_string(surface.size().w) + "x" + std::to_string(surface.size().h));
    for (;;) {
        InputEvent e;
        if (!presenter.nextEvent(e, 20000)) {
            report(fd, "timeout");
            return 2;
        }
        report(fd, e.type == InputEvent::Type::Paste ? pasteText(presenter) : test::eventText(e));
        if (e.type == InputEvent::Type::Hangup) break;
        if (e.key == Key::F5 && e.mods == 0) {
            presenter.setClipboardText("h\xc3\xa9llo");
            report(fd, pasteText(presenter));
        }
        if (e.key == Key::Character && e.ch == U'!') {
            surface.put(30, 8, U'X', 0xFFFFFF);
            surface.put(31, 8, U'Y', 0xFFFFFF);
            presenter.present(surface, Region(Rect::fromSize(30, 8, 1, 1)));
            report(fd, "drawn");
        }
        if (e.key == Key::Character && e.ch == U'q') break;
    }
    switch (ending) {
        case Ending::Return: return 0;
        case Ending::Exit: std::exit(3);
        case Ending::Crash: ::raise(SIGSEGV); return 4;
        case Ending::Abort: std::abort();
        case Ending::Pause:
            for (;;) ::pause();
    }
    return 0;
}

const Terminal kXterm256{"xterm-256color", nullptr, "C.UTF-8"};

// Starts a child and waits until it shows its scene.
class Session {
public:
    explicit Session(const Terminal& terminal = kXterm256, Ending ending = Ending::Return)
        : pty(kScreen, [&](int fd) { return runChild(fd, terminal, ending); }) {
        ready = pty.nextReport();
        pty.pumpUntil([&] { return pty.rowText(6).find("Under") != std::string::npos; });
    }
    PtySession pty;
    std::string ready;
};

// Test terminal descriptions for the colour depths this machine's terminfo lacks.
std::string testTerminfo() {
    static const std::string dir = [] {
        std::string d = testing::TempDir() + "vx-terminfo";
        std::string source = d + ".src";
        std::ofstream(source) << "vxt-16color|16 colours,\n\tcolors#16, pairs#256, use=xterm-256color,\n"
                                 "vxt-256color|256 colours,\n\tuse=xterm-256color,\n"
                                 "vxt-direct|direct colour,\n\tRGB, colors#0x1000000, pairs#0x10000,\n"
                                 "\tsetaf=\\E[38;2;%p1%{65536}%/%d;%p1%{256}%/%{255}%&%d;%p1%{255}%&%dm,\n"
                                 "\tsetab=\\E[48;2;%p1%{65536}%/%d;%p1%{256}%/%{255}%&%d;%p1%{255}%&%dm,\n"
                                 "\tuse=xterm-256color,\n";
        std::string command = "tic -x -o " + d + " " + source + " 2>/dev/null";
        return std::system(command.c_str()) == 0 ? d : std::string();
    }();
    return dir;
}

// As much of a row as `expected` is long, to compare with it.
std::string rowStart(const PtySession& pty, int row, std::string_view expected) {
    return pty.rowText(row).substr(0, expected.size());
}

struct ScreenCase {
    Terminal terminal;
    const char* row2;      // locales that cannot show é get a '?'
    const char* desktop;   // colours as the emulator received them
    const char* dialog;
    const char* text;
};

TEST(TtyPresenter, ShowsTheSurfaceInEachKindOfTerminal) {
    std::string terminfo = testTerminfo();
    if (terminfo.empty()) GTEST_SKIP() << "tic cannot build the test terminal descriptions";
    ::setenv("TERMINFO", terminfo.c_str(), 1);
    const ScreenCase cases[] = {
        {{"xterm-256color", nullptr, "C.UTF-8"}, "  │Hello é │", "i238", "i250", "i16"},
        // COLORTERM asks for the sibling description with direct colour.
        {{"vxt-256color", "truecolor", "C.UTF-8"}, "  │Hello é │", "#404040", "#C0C0C0", "#010100"},
        {{"vxt-256color", nullptr, "C.UTF-8"}, "  │Hello é │", "i238", "i250", "i16"},
        {{"vxt-16color", nullptr, "C.UTF-8"}, "  │Hello é │", "i8", "i7", "i0"},
        {{"xterm", nullptr, "C.UTF-8"}, "  │Hello é │", "i0", "i7", "i0"},
        // Not UTF-8: box characters through the terminal's line-drawing set.
        {{"xterm-256color", nullptr, "C"}, "  │Hello ? │", "i238", "i250", "i16"},
    };
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.terminal.type << " " << (c.terminal.colourTerm ? c.terminal.colourTerm : "")
                                        << " " << c.terminal.locale);
        Session s(c.terminal);
        ASSERT_EQ(s.ready, "ready 40x12");
        EXPECT_EQ(rowStart(s.pty, 1, "  ┌────────┐"), "  ┌────────┐");
        EXPECT_EQ(rowStart(s.pty, 2, c.row2), c.row2);
        EXPECT_EQ(rowStart(s.pty, 3, "  └────────┘"), "  └────────┘");
        EXPECT_EQ(s.pty.colourName(s.pty.cell(0, 0).bg), c.desktop);
        EXPECT_EQ(s.pty.colourName(s.pty.cell(4, 2).bg), c.dialog);
        EXPECT_EQ(s.pty.colourName(s.pty.cell(4, 2).fg), c.text);
        EXPECT_TRUE(s.pty.cell(2, 6).attrs.underline);
        EXPECT_FALSE(s.pty.cell(2, 5).attrs.underline);
    }
    ::unsetenv("TERMINFO");
}

TEST(TtyPresenter, MarksUnderlinedLettersWhereTheTerminalCannotUnderline) {
    // ansi and linux cannot underline in colour; cons25 cannot underline at all.
    for (const char* type : {"xterm-256color", "ansi", "linux", "cons25"}) {
        SCOPED_TRACE(type);
        Session s({type, nullptr, "C.UTF-8"});
        ASSERT_EQ(s.ready, "ready 40x12");
        auto mark = [&](int x, int y) {
            VTermScreenCell c = s.pty.cell(x, y);
            return std::tuple(c.attrs.underline != 0, c.attrs.bold != 0, c.attrs.reverse != 0,
                              s.pty.colourName(c.fg));
        };
        for (int row : {6, 7}) {
            SCOPED_TRACE(row);
            EXPECT_NE(mark(2, row), mark(10, row)) << "the underlined letter looks like the plain one";
        }
    }
}

TEST(TtyPresenter, WritesOnlyTheDamagedCellsAndSanitisesTheTitle) {
    Session s;
    s.pty.send("!");
    EXPECT_EQ(s.pty.nextReport(), "KeyDown Character 33");
    EXPECT_EQ(s.pty.nextReport(), "drawn");
    EXPECT_TRUE(s.pty.pumpUntil([&] { return s.pty.rowText(8)[30] == 'X'; }));
    EXPECT_EQ(s.pty.rowText(8)[31], ' ');
    // The escape inside the title must not reach the terminal as one.
    EXPECT_NE(s.pty.output().find("\x1b]0;Vexolan]2;x\a"), std::string::npos);
}

TEST(TtyPresenter, DeliversKeysAndMouseAsATerminalSendsThem) {
    Session s;
    ASSERT_EQ(s.ready, "ready 40x12");
    const std::pair<const char*, const char*> cases[] = {
        {"a", "KeyDown Character 97"},
        {"\xc3\xa9", "KeyDown Character 233"},
        {"\x1bx", "KeyDown Character 120 alt"},
        {"\x1b\x1b", "KeyDown Escape 0"},  // and a second one, below
        {"", "KeyDown Escape 0"},
        {"\x01", "KeyDown Character 97 ctrl"},
        {"\x03", "CloseRequest"},
        {"\r", "KeyDown Enter 0"},
        {"\t", "KeyDown Tab 0"},
        {"\x1b[Z", "KeyDown Tab 0 shift"},
        {"\x7f", "KeyDown Backspace 0"},
        {"\x1bOA", "KeyDown Up 0"},
        {"\x1b[B", "KeyDown Down 0"},
        {"\x1b[1;5C", "KeyDown Right 0 ctrl"},
        {"\x1b[1;2D", "KeyDown Left 0 shift"},
        {"\x1bOH", "KeyDown Home 0"},
        {"\x1b[3~", "KeyDown Delete 0"},
        {"\x1b[2~", "KeyDown Insert 0"},
        {"\x1b[5~", "KeyDown PageUp 0"},
        {"\x1b[6~", "KeyDown PageDown 0"},
        {"\x1bOP", "KeyDown F1 0"},
        {"\x1b[1;2R", "KeyDown F3 0 shift"},
        {"\x1b[24~", "KeyDown F12 0"},
        {"\x1b\x1b[A", "KeyDown Up 0 alt"},
        {"\x1b[<0;5;3M", "MouseDown Left 4,2"},
        {"\x1b[<32;7;3M", "MouseMove 6,2"},
        {"\x1b[<0;7;3m", "MouseUp Left 6,2"},
        {"\x1b[<2;1;1M", "MouseDown Right 0,0"},
        {"\x1b[<2;1;1m", "MouseUp Right 0,0"},
        {"\x1b[<35;9;4M", "MouseMove 8,3"},
        {"\x1b[<64;9;4M", "Wheel 1 8,3"},
        {"\x1b[<65;9;4M", "Wheel -1 8,3"},
    };
    for (auto [bytes, expected] : cases) {
        s.pty.send(bytes);
        EXPECT_EQ(s.pty.nextReport(), expected) << "after sending " << testing::PrintToString(std::string(bytes));
    }
    // Mouse motion with no button held needs any-motion tracking, which ncurses leaves off.
    EXPECT_NE(s.pty.output().find("\x1b[?1003h"), std::string::npos);
}

TEST(TtyPresenter, DecodesXtermModifiedKeysWhereTheDescriptionLacksThem) {
    const std::pair<const char*, const char*> keys[] = {
        {"\x1b[1;2R", "KeyDown F3 0 shift"},   {"\x1b[1;5P", "KeyDown F1 0 ctrl"},
        {"\x1b[1;3S", "KeyDown F4 0 alt"},     {"\x1b[15;2~", "KeyDown F5 0 shift"},
        {"\x1b[24;7~", "KeyDown F12 0 ctrl alt"}, {"\x1b[21;6~", "KeyDown F10 0 shift ctrl"},
        {"\x1b[1;2A", "KeyDown Up 0 shift"},   {"\x1b[1;5B", "KeyDown Down 0 ctrl"},
        {"\x1b[1;3D", "KeyDown Left 0 alt"},   {"\x1b[1;8C", "KeyDown Right 0 shift ctrl alt"},
        {"\x1b[1;5H", "KeyDown Home 0 ctrl"},  {"\x1b[6;5~", "KeyDown PageDown 0 ctrl"},
        {"\x1bOR", "KeyDown F3 0"},
    };
    for (const char* type : {"screen", "xterm-256color"}) {
        SCOPED_TRACE(type);
        Session s({type, nullptr, "C.UTF-8"});
        ASSERT_EQ(s.ready, "ready 40x12");
        for (auto [bytes, expected] : keys) {
            s.pty.send(bytes);
            EXPECT_EQ(s.pty.nextReport(), expected) << "after sending " << testing::PrintToString(std::string(bytes));
        }
    }
}

TEST(TtyPresenter, EscapeComesAloneAndAtOnce) {
    Session s;
    s.pty.send("\x1b");
    // Sent well after the escape delay: a long delay would join the two as Alt+x.
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    s.pty.pumpUntil([&] { return std::chrono::steady_clock::now() >= until; }, 1000);
    s.pty.send("x");
    EXPECT_EQ(s.pty.nextReport(), "KeyDown Escape 0");
    EXPECT_EQ(s.pty.nextReport(), "KeyDown Character 120");
}

// Pasted text comes bracketed: it becomes the clipboard, with its line ends and Esc as they
// are, and a key sequence inside it is no key. The clipboard keeps the beginning of a paste
// too long for it, and a paste whose end never comes ends once it has been quiet.
TEST(TtyPresenter, BracketedPastesBecomeTheClipboard) {
    Session s;
    ASSERT_EQ(s.ready, "ready 40x12");
    EXPECT_NE(s.pty.output().find("\x1b[?2004h"), std::string::npos) << "bracketed paste asked for";
    const std::pair<std::string, const char*> cases[] = {
        {"\x1b[200~C:\\VX\\A.VXN\x1b[201~", "Paste 11 C:\\VX\\A.VXN"},
        {"\x1b[200~one\rtwo\n\x1b[201~", "Paste 8 one\\x0dtwo\\x0a"},
        {"\x1b[200~\xc3\xa9\x1b[201~", "Paste 2 \\xc3\\xa9"},
        {"\x1b[200~a\x1b[Ab\x1b[201~", "Paste 5 a\\xef\\xbf\\xbdb"},
        {"\x1b[200~\x1b[201~", "Paste 0 "},
        {"\x1b[200~" + std::string(10000, 'x') + "\x1b[201~", "Paste 10000 xxxxxxxxxxxxxxxxxxxxxxxx"},
        {"z", "KeyDown Character 122"},
        {"\x1b[201~y", "KeyDown Character 121"},
    };
    for (const auto& [bytes, expected] : cases) {
        s.pty.send(bytes);
        EXPECT_EQ(s.pty.nextReport(), expected) << "after sending " << testing::PrintToString(bytes.substr(0, 40));
    }
    // Malformed UTF-8 may be dropped or stand as something unknown, but the paste still ends.
    s.pty.send("\x1b[200~a\xff\xfe\xc3" "b\x1b[201~");
    std::string malformed = s.pty.nextReport();
    EXPECT_EQ(malformed.rfind("Paste ", 0), 0u) << malformed;
    s.pty.send("z");
    EXPECT_EQ(s.pty.nextReport(), "KeyDown Character 122");
    auto start = std::chrono::steady_clock::now();
    s.pty.send("\x1b[200~abc");
    EXPECT_EQ(s.pty.nextReport(), "Paste 3 abc");
    EXPECT_GE(std::chrono::steady_clock::now() - start, TtyClipboard::kPasteSilence);
    s.pty.send("q");
    EXPECT_EQ(s.pty.nextReport(), "KeyDown Character 113");
    EXPECT_EQ(s.pty.waitExit(), 0);
    EXPECT_NE(s.pty.output().find("\x1b[?2004l"), std::string::npos) << "bracketed paste left on";
}

// A copy is what the next paste gives; it goes out to the terminal as OSC 52 where the
// description says the terminal takes it.
TEST(TtyPresenter, ACopyGoesOutAsOsc52WhereTheTerminalTakesIt) {
    for (auto [type, sent] : {std::pair{"xterm-256color", true}, std::pair{"screen", false}}) {
        SCOPED_TRACE(type);
        Session s({type, nullptr, "C.UTF-8"});
        ASSERT_EQ(s.ready, "ready 40x12");
        s.pty.send("\x1b[15~");
        EXPECT_EQ(s.pty.nextReport(), "KeyDown F5 0");
        EXPECT_EQ(s.pty.nextReport(), "Paste 6 h\\xc3\\xa9llo");
        s.pty.pumpUntil([] { return false; }, 100);
        EXPECT_EQ(s.pty.output().find("\x1b]52;c;aMOpbGxv\a") != std::string::npos, sent);
    }
}

TEST(TtyPresenter, SignalsAndResizingBecomeEvents) {
    Session s;
    ::kill(s.pty.pid(), SIGTERM);
    EXPECT_EQ(s.pty.nextReport(), "CloseRequest");
    s.pty.resize({50, 15});
    EXPECT_EQ(s.pty.nextReport(), "Resize 50x15");
    ::kill(s.pty.pid(), SIGHUP);
    EXPECT_EQ(s.pty.nextReport(), "Hangup");
    int status = s.pty.waitExit();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

// A window like the program's: a title row, a bordered table whose rows have gaps between
// words, a scroll bar whose slider moves, and a status row. Black text on the dark table is
// reverse video in mono, unlike the gap after it; an underlined gap shows its own colour.
void drawTable(CellSurface& s, int top) {
    constexpr Rgb kFrame = 0x000080, kTable = 0x404040, kBar = 0xC0C0C0;
    int w = s.size().w, last = s.size().h - 1;
    s.fill(s.bounds(), kFrame);
    drawText(s, 1, 0, U"Table", 0xFFFFFF);
    drawText(s, 1, last, U"Status", 0xFFFFFF);
    for (int y = 1; y < last; ++y) {
        int item = top + y - 1;
        s.put(0, y, U'║', 0xFFFFFF);
        s.put(w - 1, y, U'║', 0xFFFFFF);
        s.fill(Rect::fromSize(1, y, w - 3, 1), kTable);
        std::string name = "item " + std::to_string(item);
        drawText(s, 2, y, std::u32string(name.begin(), name.end()), 0xFFFFFF);
        drawText(s, 14, y, U"value", 0xFFFF00);
        drawText(s, 21, y, U"dark", 0x000000);
        if (item % 3 == 0) drawText(s, 26, y, U"  ", 0x00FFFF, true);
        s.fill(Rect::fromSize(w - 2, y, 1, 1), kBar);
        bool slider = y == 2 + item % (last - 3);
        s.put(w - 2, y, y == 1 ? U'▲' : y == last - 1 ? U'▼' : slider ? U'█' : U'░', 0x000000);
    }
}

// The table's child: 'd' and 'u' move it by a row, 'p' by a page; a resize draws it anew.
int runTableChild(int fd, const Terminal& terminal) {
    auto device = openChildDevice(fd, terminal);
    if (!device) return 1;
    auto& surface = static_cast<CellSurface&>(*device->surface);
    int top = 0;
    for (;;) {
        drawTable(surface, top);
        device->presenter->present(surface, surface.damaged());
        surface.clearDamage();
        report(fd, "top " + std::to_string(top));
        InputEvent e;
        do {
            if (!device->presenter->nextEvent(e, 20000)) return 2;
        } while (e.type != InputEvent::Type::KeyDown && e.type != InputEvent::Type::Resize);
        // A row's step moves the table's rows first, as a window's scroll does.
        int w = surface.size().w, h = surface.size().h;
        if (e.type == InputEvent::Type::Resize) {
            surface.resize(e.size);
        } else if (e.ch == U'd') {
            surface.move(Rect::fromSize(1, 2, w - 3, h - 3), 0, -1);
            top += 1;
        } else if (e.ch == U'u') {
            surface.move(Rect::fromSize(1, 1, w - 3, h - 3), 0, 1);
            top -= 1;
        } else if (e.ch == U'p') {
            top += 8;
        } else {
            return 0;
        }
    }
}

TEST(TtyPresenter, ScrolledTableShowsExactlyTheSurface) {
    struct Case {
        Terminal terminal;
        TtyColourMode mode;
        bool region;  // has a scrolling region, which a row's step must use
        bool underlines;
    };
    const Case cases[] = {
        {{"xterm-256color", nullptr, "C.UTF-8"}, TtyColourMode::Palette256, true, true},
        // No background colour erase: rows scrolled in are written whole.
        {{"screen", nullptr, "C.UTF-8"}, TtyColourMode::Ansi8, true, true},
        // No region: insert and delete line would leave wrong cells, as the cursor wraps
        // later than the description says.
        {{"ansi", nullptr, "C.UTF-8"}, TtyColourMode::Ansi8, false, false},
        {{"vt100", nullptr, "C.UTF-8"}, TtyColourMode::Mono, true, true},
    };
    struct Step {
        const char* keys;
        int top;
        Size size;
    };
    const Step steps[] = {
        {"d", 1, kScreen}, {"d", 2, kScreen}, {"u", 1, kScreen}, {"p", 9, kScreen}, {"d", 10, kScreen},
        {"", 10, {44, 14}}, {"u", 9, {44, 14}},
    };
    const std::regex scrollRegion("\x1b\\[[0-9]+;[0-9]+r");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.terminal.type);
        PtySession pty(kScreen, [&](int fd) { return runTableChild(fd, c.terminal); });
        ASSERT_EQ(pty.nextReport(), "top 0");
        for (const Step& step : steps) {
            SCOPED_TRACE(testing::Message() << "top " << step.top << " at " << step.size.w << "x" << step.size.h);
            std::size_t before = pty.output().size();
            if (*step.keys)
                pty.send(step.keys);
            else
                pty.resize(step.size);
            ASSERT_EQ(pty.nextReport(), "top " + std::to_string(step.top));
            CellSurface expected(step.size);
            drawTable(expected, step.top);
            std::vector<std::string> want = expectedScreen(expected, c.mode, c.underlines);
            pty.pumpUntil([&] { return shownScreen(pty, step.size, c.mode) == want; }, 2000);
            std::string wrong = differentRows(shownScreen(pty, step.size, c.mode), want);
            EXPECT_TRUE(wrong.empty()) << wrong;
            if (c.region && std::string_view(step.keys) == "d") {
                EXPECT_TRUE(std::regex_search(pty.output().substr(before), scrollRegion))
                    << "a row's step did not scroll the terminal";
            }
        }
    }
}

// A menu bar whose mnemonic letters are underlined, a highlighted item, and bright words
// (bold on eight colours) with an underlined first letter: after each underlined letter the
// rest of the word keeps its reverse, boldness and colours.
void drawMenus(CellSurface& s) {
    constexpr Rgb kBar = 0xC0C0C0, kHighlight = 0x000080, kBlue = 0x0000A0;
    s.fill(s.bounds(), kDesktop);
    s.fill(Rect::fromSize(0, 0, s.size().w, 1), kBar);
    drawText(s, 1, 0, U"F", 0x000000, true);
    drawText(s, 2, 0, U"ile", 0x000000);
    drawText(s, 7, 0, U"E", 0x000000, true);
    drawText(s, 8, 0, U"dit", 0x000000);
    s.fill(Rect::fromSize(1, 1, 12, 3), kBar);
    s.fill(Rect::fromSize(1, 1, 12, 1), kHighlight);
    drawText(s, 2, 1, U"N", 0xFFFFFF, true);
    drawText(s, 3, 1, U"ew", 0xFFFFFF);
    drawText(s, 2, 2, U"O", 0x000000, true);
    drawText(s, 3, 2, U"pen...", 0x000000);
    s.fill(Rect::fromSize(1, 5, 20, 1), kBlue);
    drawText(s, 2, 5, U"B", 0xFFFFFF, true);
    drawText(s, 3, 5, U"right", 0xFFFFFF);
    drawText(s, 9, 5, U"Y", 0xFFFF00, true);
    drawText(s, 10, 5, U"ellow", 0xFFFF00);
}

int runMenusChild(int fd, const Terminal& terminal) {
    auto device = openChildDevice(fd, terminal);
    if (!device) return 1;
    auto& surface = static_cast<CellSurface&>(*device->surface);
    drawMenus(surface);
    device->presenter->present(surface, surface.damaged());
    surface.clearDamage();
    report(fd, "shown");
    InputEvent e;
    while (device->presenter->nextEvent(e, 20000) && e.type != InputEvent::Type::KeyDown) {
    }
    return 0;
}

TEST(TtyPresenter, EndingAnUnderlineKeepsTheOtherAttributesAndColours) {
    struct Case {
        Terminal terminal;
        TtyColourMode mode;
    };
    // The first three end an underline with "\E[m", which ends every attribute and colour.
    const Case cases[] = {
        {{"xterm-mono", nullptr, "C.UTF-8"}, TtyColourMode::Mono},
        {{"vt100", nullptr, "C.UTF-8"}, TtyColourMode::Mono},
        {{"xterm-color", nullptr, "C.UTF-8"}, TtyColourMode::Ansi8},
        {{"xterm-256color", nullptr, "C.UTF-8"}, TtyColourMode::Palette256},
    };
    CellSurface expected(kScreen);
    drawMenus(expected);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.terminal.type);
        PtySession pty(kScreen, [&](int fd) { return runMenusChild(fd, c.terminal); });
        ASSERT_EQ(pty.nextReport(), "shown");
        std::vector<std::string> want = expectedScreen(expected, c.mode, true);
        pty.pumpUntil([&] { return shownScreen(pty, kScreen, c.mode) == want; }, 2000);
        std::string wrong = differentRows(shownScreen(pty, kScreen, c.mode), want);
        EXPECT_TRUE(wrong.empty()) << wrong;
        pty.send("q");
        EXPECT_EQ(pty.waitExit(), 0);
    }
}

// The child: shows the scene at every size the terminal takes, until a key comes.
int runResizingChild(int fd) {
    auto device = openChildDevice(fd, kXterm256);
    if (!device) return 1;
    auto& surface = static_cast<CellSurface&>(*device->surface);
    for (;;) {
        drawScene(surface);
        device->presenter->present(surface, surface.damaged());
        surface.clearDamage();
        report(fd, "shown " + std::to_string(surface.size().w) + "x" + std::to_string(surface.size().h));
        InputEvent e;
        do {
            if (!device->presenter->nextEvent(e, 20000)) return 2;
        } while (e.type != InputEvent::Type::KeyDown && e.type != InputEvent::Type::Resize);
        if (e.type == InputEvent::Type::KeyDown) return 0;
        surface.resize(e.size);
    }
}

TEST(TtyPresenter, ShowsNothingBelowTwoColumnsAndAllOnceWiderAgain) {
    PtySession pty({1, 12}, [](int fd) { return runResizingChild(fd); });
    ASSERT_EQ(pty.nextReport(), "shown 1x12");
    for (Size size : {Size{40, 12}, Size{1, 12}, Size{2, 12}, Size{40, 12}}) {
        SCOPED_TRACE(testing::Message() << size.w << "x" << size.h);
        auto settle = [&] {
            auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
            pty.pumpUntil([&] { return std::chrono::steady_clock::now() >= until; }, 1000);
        };
        settle();
        std::size_t before = pty.output().size();
        pty.resize(size);
        ASSERT_EQ(pty.nextReport(), "shown " + std::to_string(size.w) + "x" + std::to_string(size.h));
        if (size.w == 1) {
            settle();
            EXPECT_EQ(pty.output().size(), before) << "written to a terminal one column wide: " << testing::PrintToString(pty.output().substr(before));
        }
    }
    EXPECT_TRUE(pty.pumpUntil([&] { return rowStart(pty, 2, "  │Hello é │") == "  │Hello é │"; }));
    pty.send("q");
    int status = pty.waitExit();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

struct EndingCase {
    const char* name;
    Ending ending;
    std::vector<int> signalsTaken;      // each reported as a request to end, before 'q'
    std::vector<int> signalsAfterQuit;  // sent by the test once the child has read 'q'
    int exitCode;                       // or -1
    int killedBy;                       // or 0
};

TEST(TtyPresenter, RestoresTheTerminalOnEveryWayOut) {
    const EndingCase cases[] = {
        {"destruction", Ending::Return, {}, {}, 0, 0},
        {"std::exit", Ending::Exit, {}, {}, 3, 0},
        {"crash", Ending::Crash, {}, {}, -1, SIGSEGV},
        {"abort", Ending::Abort, {}, {}, -1, SIGABRT},
        {"SIGQUIT", Ending::Pause, {}, {SIGQUIT}, -1, SIGQUIT},
        // A second request before the first was taken: the session does not answer.
        {"SIGTERM twice", Ending::Pause, {}, {SIGTERM, SIGTERM}, -1, SIGTERM},
        // The session asks the user once; another request, while it asks or after, ends it.
        {"SIGTERM after one was taken", Ending::Pause, {SIGTERM}, {SIGTERM}, -1, SIGTERM},
        {"SIGINT after SIGTERM was taken", Ending::Pause, {SIGTERM}, {SIGINT}, -1, SIGINT},
    };
    for (const EndingCase& c : cases) {
        SCOPED_TRACE(c.name);
        Session s(kXterm256, c.ending);
        ASSERT_EQ(s.ready, "ready 40x12");
        termios during = s.pty.modes();
        EXPECT_FALSE(during.c_lflag & (ECHO | ICANON | ISIG));
        for (int sig : c.signalsTaken) {
            ::kill(s.pty.pid(), sig);
            EXPECT_EQ(s.pty.nextReport(), "CloseRequest");
        }
        s.pty.send("q");
        EXPECT_EQ(s.pty.nextReport(), "KeyDown Character 113");
        for (int sig : c.signalsAfterQuit) {
            ::kill(s.pty.pid(), sig);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        int status = s.pty.waitExit();
        if (c.exitCode >= 0)
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == c.exitCode) << status;
        else
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.killedBy) << status;
        termios after = s.pty.modes();
        EXPECT_TRUE(after.c_lflag & ECHO);
        EXPECT_TRUE(after.c_lflag & ICANON);
        EXPECT_TRUE(after.c_lflag & ISIG);
        const std::string& out = s.pty.output();
        std::size_t tracking = out.rfind("\x1b[?1003h");
        ASSERT_NE(tracking, std::string::npos);
        EXPECT_NE(out.find("\x1b[?1003l", tracking), std::string::npos) << "mouse tracking left on";
        EXPECT_NE(out.find("\x1b[?1049l", tracking), std::string::npos) << "alternate screen left on";
        EXPECT_NE(out.find("\x1b[?2004l", tracking), std::string::npos) << "bracketed paste left on";
    }
}

TEST(TtyPresenter, RefusesWhatIsNoUsableTerminalInOneLine) {
    struct Case {
        const char* term;  // null: standard input is no terminal
        const char* message;
    };
    const Case cases[] = {
        {nullptr, "tty: standard input and output must be a terminal"},
        {"dumb", "tty: TERM=dumb cannot place the cursor; try TERM=xterm-256color"},
        {"vx-no-such-terminal", "tty: unknown terminal type 'vx-no-such-terminal' (TERM); try TERM=xterm-256color"},
        {"", "tty: TERM is not set; try TERM=xterm-256color"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        PtySession pty(kScreen, [&](int fd) {
            if (c.term) {
                enterTerminal({c.term, nullptr, "C.UTF-8"});
            } else {
                int null = ::open("/dev/null", O_RDWR);
                ::dup2(null, STDIN_FILENO);
            }
            std::string error;
            report(fd, openTtyDevice(error) ? "opened" : error);
            return 0;
        });
        EXPECT_EQ(pty.nextReport(), c.message);
        // Nothing was sent to the terminal: a refused session leaves it as it was.
        EXPECT_EQ(pty.waitExit(), 0);
        EXPECT_EQ(pty.output(), "");
    }
}

}  // namespace
}  // namespace vx
