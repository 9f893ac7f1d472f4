#pragma once
// Shows a cell surface in the terminal on standard input and output (ncursesw) and reads
// keys and the mouse from it.
#include <termios.h>

#include <memory>
#include <string>
#include <vector>

#include "device.h"
#include "tty_capabilities.h"
#include "tty_clipboard.h"
#include "tty_input_map.h"
#include "tty_run_order.h"
#include "tty_shadow.h"
#include "tty_signals.h"
#include "tty_styles.h"
#include "tty_writer.h"

struct screen;

namespace vx {

class CellSurface;
struct Cell;

class TtyPresenter final : public Presenter {
public:
    // Null, with a one-line `error`, when standard input and output are no usable terminal.
    static std::unique_ptr<TtyPresenter> open(std::string& error);
    ~TtyPresenter() override;
    TtyPresenter(const TtyPresenter&) = delete;
    TtyPresenter& operator=(const TtyPresenter&) = delete;

    Size size() const;
    TtyColourMode colourMode() const { return styles_.mode(); }

    void present(const Surface& surface, const Region& damage) override;
    bool nextEvent(InputEvent& event, int timeoutMs) override;
    void setTitle(std::string_view title) override;
    void alarm(int frequencyHz, int durationMs) override;
    std::size_t clipboardText(char* utf8, std::size_t size) override;
    void setClipboardText(std::string_view utf8) override;
    void restore() override;

    // The key codes ncurses gives the marks around a bracketed paste: codes of our own, below
    // those registerModifiedKeys hands out and above any of ncurses'.
    static constexpr int kPasteStartCode = 0x3FF0;
    static constexpr int kPasteEndCode = 0x3FF1;

private:
    struct Token {};

public:
    TtyPresenter(Token, screen* terminal, std::unique_ptr<TtySignalGuard> guard, const termios& saved,
                 TtyColourMode mode, bool xtermLike, bool mouse, TtyCapabilities capabilities);

private:
    TtyGlyph glyphOf(char32_t ch);
    // How a cell is written: its colours, its attributes, and whether it shows only its
    // background. The style stays valid until the next look is taken.
    struct CellLook {
        const TtyCellStyle* style;
        std::uint8_t attrs;
        bool blank;
    };
    CellLook lookOf(const Cell& cell);
    void putCell(int x, int y, const Cell& cell, bool inserting = false);
    void rewriteGap(const Cell* row, int from, int to, int y);
    void replayMove(const CellSurface& cells, const SurfaceMove& move);
    void handOver(const CellSurface& cells, const Region& region, const Rect& limit);
    void gatherRuns(const CellSurface& cells, int y, int x0, int x1);
    void addRun(int y, int x0, int x1, const Cell& looksLike);
    void handOverSpan(const CellSurface& cells, int y, int x0, int x1);
    bool takeSignal(InputEvent& event);
    bool readInput(InputEvent& event);
    bool keyCodeEvent(int code, std::uint8_t extraMods, InputEvent& event);
    bool afterEscape(InputEvent& event);
    bool readPasted(InputEvent& event);
    bool pasteEnded(InputEvent& event);
    bool resized(InputEvent& event);
    void registerExtraKeys();
    void registerModifiedKeys();

    screen* terminal_;
    std::unique_ptr<TtySignalGuard> guard_;
    termios saved_;
    TtyCapabilities capabilities_;
    TtyStyleCache styles_;
    TtyWriter writer_;
    bool utf8_;
    TtyInputMap inputMap_;
    bool xtermLike_;
    bool mouse_;
    // How an underlined cell (a mnemonic letter) is marked: underline where the terminal can,
    // else bold, or a colour of its own where bold is taken already.
    bool underlines_ = true;
    bool inputClosed_ = false;
    // The keys ncurses learns beyond the description's are taught before the first key is
    // read, not at start: the first frame need not wait for them.
    bool extraKeysKnown_ = false;
    // Whether the terminal was asked to bracket pastes, and takes copies as OSC 52.
    bool pastes_ = false;
    bool copiesOut_ = false;
    TtyClipboard clipboard_;
    // Whether ncurses has sent what sets the terminal up (its first update clears the screen).
    bool setUp_ = false;
    // Whether the terminal changed size since that clear, leaving what it kept on the screen.
    bool resizedSinceClear_ = false;
    char32_t lastGlyphOf_ = 0;
    TtyGlyph lastGlyph_;
    Size lastSize_;
    TtyShadow shadow_;
    // Where what the terminal shows may differ from the surface other than where it was drawn:
    // moves not replayed, and what a replayed scroll carried beyond the move.
    Region unsure_;
    Region scratch_;
    TtyRunOrder runOrder_;
    std::vector<Rect> byLeft_;
};

// The "tty" device: a cell surface the size of the terminal, and its presenter.
std::unique_ptr<Device> openTtyDevice(std::string& error);

}  // namespace vx
