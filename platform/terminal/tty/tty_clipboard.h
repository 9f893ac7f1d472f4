#pragma once
// The terminal's clipboard as the session sees it: the text of the last bracketed paste, or of
// the last copy. A terminal lets no program read its clipboard, so this is all there is to
// paste from; a copy also goes out to the terminal as OSC 52 where it takes that.
// Bounded: a longer text keeps its beginning and counts the rest.
#include <array>
#include <chrono>
#include <string_view>

#include "presenter.h"

namespace vx {

class TtyClipboard {
public:
    using Clock = std::chrono::steady_clock;
    // A paste that goes quiet this long has lost its end mark: it ends there.
    static constexpr std::chrono::milliseconds kPasteSilence{500};

    // A paste starts: it replaces the clipboard, one character at a time.
    void beginPaste(Clock::time_point now);
    void addPasted(char32_t c, Clock::time_point now);
    void endPaste() { pasting_ = false; }
    bool pasting() const { return pasting_; }
    // Milliseconds until the paste, quiet since its last character, is taken as ended.
    int msUntilPasteEnds(Clock::time_point now) const;

    void set(std::string_view utf8);
    // As Presenter::clipboardText.
    std::size_t text(char* utf8, std::size_t size) const;

private:
    void append(const char* bytes, std::size_t n);

    std::array<char, kClipboardBytes> text_{};
    std::size_t kept_ = 0;
    std::size_t whole_ = 0;  // kept_ and what did not fit
    bool pasting_ = false;
    Clock::time_point lastPasted_{};
};

// `in` as base64 into `out`, which has room for 4 bytes per 3 of it, rounded up; returns the
// length written.
std::size_t base64(std::string_view in, char* out);

}  // namespace vx
