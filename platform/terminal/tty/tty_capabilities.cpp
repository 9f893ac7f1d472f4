/*
 * Collects what the current terminal can do from its terminfo entry into one TtyCapabilities.
 * Terminfo must have been loaded before ofCurrentTerminal() is called, since tigetstr() and
 * tigetflag() read the loaded entry. Strings with parameters become TtyParamString objects, fixed
 * ones plain strings that stay empty when the terminal lacks them.
 */
#include "tty_capabilities.h"

#include "tty_curses.h"
// After curses.h: term.h defines capability names (lines, columns...) as macros.
#include <term.h>

namespace vx {

namespace {

const char* stringCapability(const char* name) {
    char* s = tigetstr(name);
    // tigetstr() answers null for an absent capability and -1 for a name that is not a string
    // capability; both become null here.
    return s == nullptr || s == reinterpret_cast<char*>(-1) ? nullptr : s;
}

std::string plainCapability(const char* name) {
    std::string out;
    if (const char* s = stringCapability(name)) appendWithoutPadding(out, s);
    return out;
}

}  // namespace

// True when the text consists solely of SGR sequences whose parameters are all non-zero. A zero or
// empty parameter resets all attributes, so ESC[24m passes while ESC[m and ESC[0;4m fail. Other
// bytes, a sequence cut short and empty input fail too.
bool changesOnlyNamedAttributes(std::string_view sequence) {
    if (sequence.empty()) return false;
    std::size_t i = 0;
    while (i < sequence.size()) {
        if (sequence[i] == '\x1b' && i + 1 < sequence.size() && sequence[i + 1] == '[')
            i += 2;
        else if (static_cast<unsigned char>(sequence[i]) == 0x9B)
            i += 1;
        else
            return false;
        bool named = false;  // the parameter so far has a digit other than a leading 0
        bool digits = false;
        for (;; ++i) {
            if (i == sequence.size()) return false;
            char c = sequence[i];
            if (c >= '0' && c <= '9') {
                digits = true;
                named = named || c != '0';
            } else if (c == ';' || c == 'm') {
                if (!digits || !named) return false;
                digits = named = false;
                if (c == 'm') break;
            } else {
                return false;
            }
        }
        ++i;
    }
    return true;
}

TtyCapabilities TtyCapabilities::ofCurrentTerminal() {
    TtyCapabilities c;
    c.cursorAddress = TtyParamString(stringCapability("cup"));
    c.column = TtyParamString(stringCapability("hpa"));
    c.row = TtyParamString(stringCapability("vpa"));
    c.right = TtyParamString(stringCapability("cuf"));
    c.scrollRegion = TtyParamString(stringCapability("csr"));
    c.sideMargins = TtyParamString(stringCapability("smglr"));
    c.scrollUp = TtyParamString(stringCapability("indn"));
    c.scrollDown = TtyParamString(stringCapability("rin"));
    c.eraseCharacters = TtyParamString(stringCapability("ech"));
    c.insertCharacters = TtyParamString(stringCapability("ich"));
    // Foreground and background must come from the same family: setf and setb number blue as 1 and
    // red as 4, the reverse of setaf and setab, and one flag covers both.
    if (const char* setaf = stringCapability("setaf")) {
        c.foreground = TtyParamString(setaf);
        c.background = TtyParamString(stringCapability("setab"));
    } else if (const char* setf = stringCapability("setf")) {
        c.foreground = TtyParamString(setf);
        c.background = TtyParamString(stringCapability("setb"));
        c.colourOrderBgr = true;
    }
    c.lineFeedAtBottom = plainCapability("ind");
    c.reverseLineFeed = plainCapability("ri");
    c.left = plainCapability("cub1");
    c.plain = plainCapability("sgr0");
    c.bold = plainCapability("bold");
    c.underline = plainCapability("smul");
    c.noUnderline = plainCapability("rmul");
    // False where rmul is a full reset such as ESC[m, which would end bold and colours as well.
    c.underlineEndsAlone = changesOnlyNamedAttributes(c.noUnderline);
    c.reverse = plainCapability("rev");
    c.altCharset = plainCapability("smacs");
    c.noAltCharset = plainCapability("rmacs");
    c.clearScreen = plainCapability("clear");
    c.clearMargins = plainCapability("mgc");
    c.insertCharacter = plainCapability("ich1");
    c.insertMode = plainCapability("smir");
    c.noInsertMode = plainCapability("rmir");
    c.erasesInBackground = tigetflag("bce") > 0;
    // With am and without xenl, a character in the last column wraps at once, so filling the
    // bottom right cell scrolls the screen.
    c.lastCellScrolls = tigetflag("am") > 0 && tigetflag("xenl") <= 0;
    return c;
}

}  // namespace vx
