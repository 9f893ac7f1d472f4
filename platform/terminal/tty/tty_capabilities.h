#pragma once
// What the terminal description offers for writing a screen, read once when the terminal
// opens: the presenter's writer works from these and never asks ncurses to update.
#include <string>
#include <string_view>

#include "tty_param_string.h"

namespace vx {

struct TtyCapabilities {
    TtyParamString cursorAddress;      // cup: row, column
    TtyParamString column;             // hpa
    TtyParamString row;                // vpa
    TtyParamString right;              // cuf: columns
    TtyParamString scrollRegion;       // csr: first row, last row
    TtyParamString sideMargins;        // smglr: first column, last column
    TtyParamString scrollUp;           // indn: rows
    TtyParamString scrollDown;         // rin: rows
    TtyParamString eraseCharacters;    // ech: columns
    TtyParamString insertCharacters;   // ich: columns
    TtyParamString foreground;         // setaf, else setf
    TtyParamString background;         // setab, else setb
    std::string lineFeedAtBottom;      // ind
    std::string reverseLineFeed;       // ri
    std::string left;                  // cub1
    std::string plain;                 // sgr0
    std::string bold;
    std::string underline;             // smul
    std::string noUnderline;           // rmul
    std::string reverse;               // rev
    std::string altCharset;            // smacs
    std::string noAltCharset;          // rmacs
    std::string clearScreen;           // clear
    std::string clearMargins;          // mgc
    std::string insertCharacter;       // ich1
    std::string insertMode;            // smir
    std::string noInsertMode;          // rmir
    bool colourOrderBgr = false;       // setf and setb number blue first
    bool erasesInBackground = false;   // bce
    bool lastCellScrolls = false;      // am without xenl: the bottom right cell scrolls the screen
    bool underlineEndsAlone = false;   // rmul leaves the other attributes and the colours alone

    // Of the terminal ncurses has set up.
    static TtyCapabilities ofCurrentTerminal();
};

// Whether `sequence` changes only the attributes its parameters name: it is nothing but
// select-graphic-rendition sequences, none with a 0 or an empty parameter, either of which
// sets every attribute and colour back to the terminal's own. Anything else may do that too.
bool changesOnlyNamedAttributes(std::string_view sequence);

}  // namespace vx
