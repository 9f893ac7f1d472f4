// The writer expands the common capabilities itself: for every terminal description on the
// machine, each must come out as ncurses' own expansion does, padding left out.
#include <gtest/gtest.h>

#include <string>

#include "tty_curses.h"
#include "tty_param_string.h"
// After curses.h: term.h defines capability names (lines, columns...) as macros.
#include <term.h>

namespace vx {
namespace {

const char* const kTerminals[] = {
    "ansi",    "cons25", "cygwin", "Eterm", "hurd",  "linux", "mach-color", "pcansi", "rxvt-unicode-256color",
    "screen",  "screen-256color",  "sun",   "tmux-256color",  "vt100",      "vt220",  "vt52",
    "wsvt25",  "xterm",  "xterm-256color",  "xterm-mono",
};

// Of these only cup and csr take two parameters; the others use the first and ignore the second.
const char* const kCapabilities[] = {"cup", "hpa", "vpa", "cuf", "csr", "indn", "rin", "ech", "ich", "setaf", "setab", "setf", "setb"};

struct Parameters {
    int a, b;
};
// The first values fall below 8, between 8 and 15, and above, where colour capabilities often
// change form. 9 and 99 gain a digit when a capability counts from one.
const Parameters kParameters[] = {{0, 0}, {1, 2}, {9, 10}, {23, 79}, {99, 100}, {7, 255}, {200, 16}};

TEST(TtyParamString, ExpandsAsTerminfoDoes) {
    int tried = 0;
    for (const char* type : kTerminals) {
        int error = 0;
        // With an error pointer given, setupterm returns on failure instead of ending the process.
        // On success it sets the current terminal that tigetstr and tiparm read.
        if (setupterm(type, -1, &error) != OK) continue;  // not on this machine
        SCOPED_TRACE(type);
        for (const char* name : kCapabilities) {
            char* source = tigetstr(name);
            // Null means absent and -1 means not a string capability; neither may be read as text.
            if (source == nullptr || source == reinterpret_cast<char*>(-1)) continue;
            SCOPED_TRACE(name);
            TtyParamString compiled(source);
            ASSERT_TRUE(compiled.present());
            for (const Parameters& p : kParameters) {
                std::string want;
                // Copied at once, because the next tiparm call may reuse its buffer.
                appendWithoutPadding(want, tiparm(source, p.a, p.b));
                // Text already there shows that append adds to the string; length counts only what
                // was added.
                std::string got = "before";
                compiled.append(got, p.a, p.b);
                EXPECT_EQ(got, "before" + want) << p.a << "," << p.b;
                EXPECT_EQ(compiled.length(p.a, p.b), int(want.size()));
                ++tried;
            }
        }
        // Frees the description that source points into, so it comes after the last capability.
        del_curterm(cur_term);
    }
    // Every terminal may be skipped, and then the loops would pass without comparing anything.
    EXPECT_GT(tried, 0) << "no terminal description found";
}

TEST(TtyParamString, AbsentAndPaddedCapabilities) {
    TtyParamString absent(nullptr);
    EXPECT_FALSE(absent.present());
    std::string out;
    absent.append(out, 1, 2);
    EXPECT_EQ(out, "");
    EXPECT_EQ(absent.length(1, 2), 0);

    TtyParamString padded("\033[%i%p1%d;%p2%dH$<5>");
    // %i adds one to both parameters, so 4 and 9 come out as 5 and 10; the $<5> delay is dropped.
    padded.append(out, 4, 9);
    EXPECT_EQ(out, "\033[5;10H");
    std::string plain;
    // A delay is dropped with its * and / flags, but a $< without its closing > stays as plain
    // text.
    appendWithoutPadding(plain, "a$<2*/>b$<unclosed");
    EXPECT_EQ(plain, "ab$<unclosed");
}

}  // namespace
}  // namespace vx
