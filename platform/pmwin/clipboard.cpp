/*
 * Converts clipboard text between the device's UTF-8 and code page 850, one character at a time.
 * Both directions share the UTF-8 buffer, while a paste result points into the other one, so a
 * later copy leaves it intact.
 */
#include "clipboard.h"

#include <algorithm>

#include "cp850.h"

namespace vx {

namespace {

bool isLineEnd(char32_t c) { return c == U'\r' || c == U'\n'; }
bool isControl(char32_t c) { return c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0); }

}  // namespace

Clipboard::Pasted Clipboard::paste(Presenter& device) {
    const std::size_t whole = device.clipboardText(utf8_.data(), utf8_.size());
    const std::string_view utf8(utf8_.data(), std::min(whole, utf8_.size()));
    Pasted out;
    out.lost = whole > utf8_.size();
    std::size_t pos = 0, kept = 0;
    while (pos < utf8.size()) {
        bool malformed = false;
        char32_t c = decodeUtf8(utf8, pos, malformed);
        if (isLineEnd(c)) break;
        int byte = malformed || isControl(c) ? -1 : unicodeToCp850(c);
        if (byte < 0) {
            out.lost = true;
            continue;
        }
        // Never more bytes than the UTF-8 they came from, so the buffer holds them.
        cp850_[kept++] = char(byte);
    }
    // The line end that stopped the loop is already consumed. "ab" followed by CR LF loses
    // nothing, but "ab", LF, "cd" sets lost at the "c".
    for (; pos < utf8.size(); ++pos)
        if (!isLineEnd(char32_t(static_cast<unsigned char>(utf8[pos])))) out.lost = true;
    out.cp850 = std::string_view(cp850_.data(), kept);
    return out;
}

bool Clipboard::copy(Presenter& device, std::string_view cp850) {
    std::size_t n = 0;
    for (char c : cp850) {
        char bytes[4];
        int length = encodeUtf8(cp850ToUnicode(static_cast<unsigned char>(c)), bytes);
        if (n + std::size_t(length) > utf8_.size()) return false;
        for (int i = 0; i < length; ++i) utf8_[n++] = bytes[i];
    }
    // The device is reached only after the whole text has been converted, so a failure halfway
    // leaves its clipboard untouched.
    device.setClipboardText(std::string_view(utf8_.data(), n));
    return true;
}

}  // namespace vx
