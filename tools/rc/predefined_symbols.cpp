/*
 * Turns a fixed table of names and 32-bit values into macros, so that they expand by the same path
 * as a script's own #defines. Each row becomes an object-like macro whose replacement is a single
 * number token. Because they share the MacroTable with the script's macros, a later #define of the
 * same name replaces one and #undef removes it.
 */
#include "predefined_symbols.h"

#include <cstdint>
#include <cstdio>

namespace vx::rc {

namespace {

// One row of the table, made of plain literals so that the whole array can be constexpr.
struct Symbol {
    const char* name;
    // Needs 32 unsigned bits: window styles go up to 0x80000000 and the window classes start at
    // 0xFFFF0001.
    std::uint32_t value;
};

// Rows with the same ending can differ between prefixes: FS_BORDER is 0x0100 but FCF_BORDER is
// 0x0200. FCF_STANDARD combines other FCF_ rows: 0x003F for title bar, system menu, menu, size
// border and both min/max buttons, plus 0x0400, 0x0800, 0x4000 and 0x8000, which gives 0xCC3F.
constexpr Symbol kSymbols[] = {
    {"RC_INVOKED", 1},
    // Menu item styles and attributes.
    {"MIS_TEXT", 0x0001}, {"MIS_BITMAP", 0x0002}, {"MIS_SEPARATOR", 0x0004}, {"MIS_OWNERDRAW", 0x0008},
    {"MIS_SUBMENU", 0x0010}, {"MIS_MULTMENU", 0x0020}, {"MIS_SYSCOMMAND", 0x0040}, {"MIS_HELP", 0x0080},
    {"MIS_STATIC", 0x0100}, {"MIS_BUTTONSEPARATOR", 0x0200}, {"MIS_BREAK", 0x0400},
    {"MIS_BREAKSEPARATOR", 0x0800},
    {"MIA_NODISMISS", 0x0020}, {"MIA_FRAMED", 0x1000}, {"MIA_CHECKED", 0x2000}, {"MIA_DISABLED", 0x4000},
    {"MIA_HILITED", 0x8000},
    // Accelerator flags, for scripts that write them as numbers.
    {"AF_CHAR", 0x0001}, {"AF_VIRTUALKEY", 0x0002}, {"AF_SCANCODE", 0x0004}, {"AF_SHIFT", 0x0008},
    {"AF_CONTROL", 0x0010}, {"AF_ALT", 0x0020}, {"AF_LONEKEY", 0x0040}, {"AF_SYSCOMMAND", 0x0100},
    {"AF_HELP", 0x0200},
    // Virtual keys.
    {"VK_BUTTON1", 0x01}, {"VK_BUTTON2", 0x02}, {"VK_BUTTON3", 0x03}, {"VK_BREAK", 0x04},
    {"VK_BACKSPACE", 0x05}, {"VK_TAB", 0x06}, {"VK_BACKTAB", 0x07}, {"VK_NEWLINE", 0x08},
    {"VK_SHIFT", 0x09}, {"VK_CTRL", 0x0A}, {"VK_ALT", 0x0B}, {"VK_ALTGRAF", 0x0C}, {"VK_PAUSE", 0x0D},
    {"VK_CAPSLOCK", 0x0E}, {"VK_ESC", 0x0F}, {"VK_SPACE", 0x10}, {"VK_PAGEUP", 0x11},
    {"VK_PAGEDOWN", 0x12}, {"VK_END", 0x13}, {"VK_HOME", 0x14}, {"VK_LEFT", 0x15}, {"VK_UP", 0x16},
    {"VK_RIGHT", 0x17}, {"VK_DOWN", 0x18}, {"VK_PRINTSCRN", 0x19}, {"VK_INSERT", 0x1A},
    {"VK_DELETE", 0x1B}, {"VK_SCRLLOCK", 0x1C}, {"VK_NUMLOCK", 0x1D}, {"VK_ENTER", 0x1E},
    {"VK_SYSRQ", 0x1F}, {"VK_F1", 0x20}, {"VK_F2", 0x21}, {"VK_F3", 0x22}, {"VK_F4", 0x23},
    {"VK_F5", 0x24}, {"VK_F6", 0x25}, {"VK_F7", 0x26}, {"VK_F8", 0x27}, {"VK_F9", 0x28},
    {"VK_F10", 0x29}, {"VK_F11", 0x2A}, {"VK_F12", 0x2B},
    // Window styles.
    {"WS_VISIBLE", 0x80000000}, {"WS_DISABLED", 0x40000000}, {"WS_CLIPCHILDREN", 0x20000000},
    {"WS_CLIPSIBLINGS", 0x10000000}, {"WS_PARENTCLIP", 0x08000000}, {"WS_SAVEBITS", 0x04000000},
    {"WS_SYNCPAINT", 0x02000000}, {"WS_MINIMIZED", 0x01000000}, {"WS_MAXIMIZED", 0x00800000},
    {"WS_GROUP", 0x00010000}, {"WS_TABSTOP", 0x00020000},
    // Frame styles and frame creation flags.
    {"FS_ICON", 0x0001}, {"FS_ACCELTABLE", 0x0002}, {"FS_SHELLPOSITION", 0x0004}, {"FS_TASKLIST", 0x0008},
    {"FS_NOBYTEALIGN", 0x0010}, {"FS_NOMOVEWITHOWNER", 0x0020}, {"FS_SYSMODAL", 0x0040},
    {"FS_DLGBORDER", 0x0080}, {"FS_BORDER", 0x0100}, {"FS_SCREENALIGN", 0x0200}, {"FS_MOUSEALIGN", 0x0400},
    {"FS_SIZEBORDER", 0x0800},
    {"FCF_TITLEBAR", 0x0001}, {"FCF_SYSMENU", 0x0002}, {"FCF_MENU", 0x0004}, {"FCF_SIZEBORDER", 0x0008},
    {"FCF_MINBUTTON", 0x0010}, {"FCF_MAXBUTTON", 0x0020}, {"FCF_MINMAX", 0x0030},
    {"FCF_VERTSCROLL", 0x0040}, {"FCF_HORZSCROLL", 0x0080}, {"FCF_DLGBORDER", 0x0100},
    {"FCF_BORDER", 0x0200}, {"FCF_SHELLPOSITION", 0x0400}, {"FCF_TASKLIST", 0x0800},
    {"FCF_NOBYTEALIGN", 0x1000}, {"FCF_NOMOVEWITHOWNER", 0x2000}, {"FCF_ICON", 0x4000},
    {"FCF_ACCELTABLE", 0x8000}, {"FCF_SYSMODAL", 0x10000}, {"FCF_STANDARD", 0xCC3F},
    // Control styles.
    {"SS_TEXT", 0x0001}, {"SS_ICON", 0x0003},
    {"DT_LEFT", 0x0000}, {"DT_CENTER", 0x0100}, {"DT_RIGHT", 0x0200}, {"DT_TOP", 0x0000},
    {"DT_VCENTER", 0x0400}, {"DT_BOTTOM", 0x0800}, {"DT_MNEMONIC", 0x2000},
    {"BS_PUSHBUTTON", 0x0000}, {"BS_DEFAULT", 0x0400},
    {"ES_LEFT", 0x0000}, {"ES_AUTOSCROLL", 0x0004}, {"ES_MARGIN", 0x0008},
    // Predefined window classes: the compiler stores their low word as a class number.
    {"WC_FRAME", 0xFFFF0001}, {"WC_BUTTON", 0xFFFF0003}, {"WC_MENU", 0xFFFF0004}, {"WC_STATIC", 0xFFFF0005},
    {"WC_ENTRYFIELD", 0xFFFF0006}, {"WC_LISTBOX", 0xFFFF0007}, {"WC_SCROLLBAR", 0xFFFF0008},
    {"WC_TITLEBAR", 0xFFFF0009},
    // Dialog buttons.
    {"DID_OK", 1}, {"DID_CANCEL", 2},
};

}  // namespace

// Overwrites macros of the same names that are already in the table, so definitions meant to win
// have to be made after this call.
void definePredefinedSymbols(MacroTable& macros) {
    // One string shared by all the locations below.
    const auto builtIn = std::make_shared<const std::string>("<built-in>");
    for (const Symbol& symbol : kSymbols) {
        // The longest spelling is "0x" with eight digits and the closing null, 11 characters in
        // all.
        char spelling[16];
        // Tokens carry text, so the value is spelled out; leading zeros go, and 0x0001 becomes
        // "0x1".
        std::snprintf(spelling, sizeof spelling, "0x%X", static_cast<unsigned>(symbol.value));
        Macro macro;
        macro.where = SourceLocation{builtIn, 0};
        macro.replacement.push_back(Token{TokenKind::number, spelling, macro.where, false});
        macros.define(symbol.name, std::move(macro));
    }
}

}  // namespace vx::rc
