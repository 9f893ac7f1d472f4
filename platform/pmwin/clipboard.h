#pragma once
// The clipboard as the controls see it: code page 850 text, moved to and from the device's
// UTF-8 through buffers of a fixed size, so that a paste or a copy takes nothing from the heap.
#include <array>
#include <string_view>

#include "presenter.h"

namespace vx {

class Clipboard {
public:
    struct Pasted {
        std::string_view cp850;  // valid until the next paste
        bool lost = false;       // something of the clipboard was left out
    };
    // The clipboard's first line, as far as code page 850 holds it. Left out, and told as
    // `lost`: characters the code page lacks, control characters, malformed UTF-8, every line
    // after the first and whatever did not fit the buffer. Line ends that only close the text
    // (a line copied from a terminal) lose nothing.
    Pasted paste(Presenter& device);
    // Puts the text on the clipboard. False, and the clipboard as it was, when its UTF-8 does
    // not fit the buffer.
    bool copy(Presenter& device, std::string_view cp850);

private:
    std::array<char, kClipboardBytes> utf8_{};
    std::array<char, kClipboardBytes> cp850_{};
};

}  // namespace vx
