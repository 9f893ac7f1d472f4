/*
 * Asks terminfo descriptions what a terminal can do and turns the answers into a type name, an
 * error line, a reset sequence or a yes or no. Choosing and checking a type each load a
 * description of their own and put cur_term back afterwards. The remaining queries read whatever
 * cur_term is, so a terminal must have been set up before them.
 */
#include "tty_terminal.h"

#include <unistd.h>

#include <cstdlib>
#include <string_view>

#include "tty_curses.h"
#include "tty_param_string.h"
// After curses.h: term.h defines capability names (lines, columns...) as macros.
#include <term.h>

namespace vx {

namespace {

std::string envString(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

const char* stringCapability(const char* name) {
    char* s = tigetstr(name);
    // tigetstr answers null for an absent capability and -1 for a name that is no string
    // capability; both become null here.
    return s == nullptr || s == reinterpret_cast<char*>(-1) ? nullptr : s;
}

// 0x1000000 is 2^24, one colour number for each RGB value. Absent entries come back as zero or
// negative, which both comparisons reject.
bool describesDirectColour() { return tigetflag("RGB") > 0 || tigetnum("colors") >= 0x1000000; }

// Loads a description without starting ncurses, to look at it.
int probeType(const std::string& type, bool& direct, bool& tc) {
    int err = 0;
    TERMINAL* previous = cur_term;
    TERMINAL* probe = nullptr;
    // Because err is passed, setupterm returns an error for an unknown type instead of ending the
    // process.
    if (setupterm(type.c_str(), STDOUT_FILENO, &err) != OK) {
        set_curterm(previous);
        return -1;
    }
    probe = cur_term;
    direct = describesDirectColour();
    tc = tigetflag("Tc") > 0;
    // The flags are read through cur_term, so the previous terminal goes back only after them, and
    // before the probe is freed.
    set_curterm(previous);
    del_curterm(probe);
    return 0;
}

std::string directSibling(std::string_view type) {
    // Both xterm-256color and plain xterm become xterm-direct; the size test keeps a name that is
    // nothing but a suffix from being emptied.
    for (std::string_view suffix : {"-256color", "-88color", "-16color", "-color"})
        if (type.size() > suffix.size() && type.substr(type.size() - suffix.size()) == suffix) {
            type.remove_suffix(suffix.size());
            break;
        }
    return std::string(type) + "-direct";
}

}  // namespace

std::string chooseTerminalType() {
    std::string type = envString("TERM");
    if (type.empty()) return type;
    bool direct = false, tc = false;
    if (probeType(type, direct, tc) != 0 || direct) return type;
    std::string colourTerm = envString("COLORTERM");
    if (colourTerm != "truecolor" && colourTerm != "24bit" && !tc) return type;
    std::string sibling = directSibling(type);
    bool siblingDirect = false, siblingTc = false;
    // The sibling is taken only if its description loads and itself has direct colour; otherwise
    // $TERM stands.
    if (probeType(sibling, siblingDirect, siblingTc) == 0 && siblingDirect) return sibling;
    return type;
}

std::string terminalTypeProblem(const std::string& type) {
    int err = 0;
    TERMINAL* previous = cur_term;
    if (setupterm(type.c_str(), STDOUT_FILENO, &err) != OK) {
        set_curterm(previous);
        return "tty: unknown terminal type '" + type + "' (TERM); try TERM=xterm-256color";
    }
    TERMINAL* probe = cur_term;
    bool places = stringCapability("cup") != nullptr && tigetflag("hc") <= 0 && tigetflag("gn") <= 0;
    set_curterm(previous);
    del_curterm(probe);
    if (places) return {};
    return "tty: TERM=" + type + " cannot place the cursor; try TERM=xterm-256color";
}

std::string terminalResetSequence(bool mouseTracking, bool bracketedPaste) {
    // Capabilities the description lacks are passed over. rmcup goes last, so the other modes are
    // undone before the screen is switched back.
    std::string out;
    if (mouseTracking) out += "\033[?1003l\033[?1002l\033[?1000l\033[?1006l";
    if (bracketedPaste) out += "\033[?2004l";
    // mgc: a write cut short may have left side margins set.
    for (const char* name : {"sgr0", "mgc", "cnorm", "rmkx", "rmcup"})
        if (const char* s = stringCapability(name)) appendWithoutPadding(out, s);
    return out;
}

bool terminalBracketsPastes(bool xtermLike) { return xtermLike || stringCapability("BE") != nullptr; }

bool terminalTakesClipboard() { return stringCapability("Ms") != nullptr; }

bool terminalUnderlines(bool colours) {
    constexpr int kNoColourWithUnderline = 2;  // the underline bit of ncv
    int ncv = tigetnum("ncv");
    // An absent ncv is negative and forbids nothing. A value of 3 has the bit (3 & 2 = 2), so
    // underline is refused with colours and allowed without.
    return stringCapability("smul") != nullptr && !(colours && ncv > 0 && (ncv & kNoColourWithUnderline));
}

bool terminalHasDirectColour() { return describesDirectColour(); }

bool isXtermLike(const std::string& type) {
    // The hyphen in "st-" keeps out names that merely begin with those two letters.
    for (std::string_view prefix : {"xterm", "rxvt", "screen", "tmux", "vte", "gnome", "konsole", "alacritty",
                                    "kitty", "foot", "st-", "putty", "mlterm", "wezterm", "iterm"})
        if (type.compare(0, prefix.size(), prefix) == 0) return true;
    return false;
}

}  // namespace vx
