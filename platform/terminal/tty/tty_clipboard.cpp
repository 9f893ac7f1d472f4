/*
 * Keeps one bounded UTF-8 text, filled either by set in one go or by beginPaste and then addPasted
 * for each character, and encodes bytes as base64. Both ways zero the two counters and end in
 * append, which leaves whole_ equal to kept_ just as long as everything has fitted.
 */
#include "tty_clipboard.h"

#include <algorithm>
#include <cstring>

#include "cp850.h"

namespace vx {

void TtyClipboard::beginPaste(Clock::time_point now) {
    kept_ = whole_ = 0;
    pasting_ = true;
    lastPasted_ = now;
}

void TtyClipboard::addPasted(char32_t c, Clock::time_point now) {
    char bytes[4];
    append(bytes, std::size_t(encodeUtf8(c, bytes)));
    lastPasted_ = now;
}

int TtyClipboard::msUntilPasteEnds(Clock::time_point now) const {
    // Rounded up, so 0.2 ms left gives 1, not 0 before the silence is over; after it the
    // difference is negative and becomes 0.
    auto left = std::chrono::ceil<std::chrono::milliseconds>(lastPasted_ + kPasteSilence - now).count();
    return int(std::clamp<decltype(left)>(left, 0, kPasteSilence.count()));
}

void TtyClipboard::set(std::string_view utf8) {
    kept_ = whole_ = 0;
    append(utf8.data(), utf8.size());
}

std::size_t TtyClipboard::text(char* utf8, std::size_t size) const {
    std::memcpy(utf8, text_.data(), std::min(size, kept_));
    return whole_;
}

void TtyClipboard::append(const char* bytes, std::size_t n) {
    // Once something did not fit, nothing after it is kept: the text stays a beginning.
    if (kept_ == whole_ && n <= text_.size() - kept_) {
        std::memcpy(text_.data() + kept_, bytes, n);
        kept_ += n;
    }
    // Counting dropped bytes too makes whole_ pass kept_, which closes the test above until both
    // are zeroed.
    whole_ += n;
}

std::size_t base64(std::string_view in, char* out) {
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::size_t n = 0;
    for (std::size_t i = 0; i < in.size(); i += 3) {
        std::uint32_t group = std::uint32_t(static_cast<unsigned char>(in[i])) << 16;
        std::size_t have = std::min<std::size_t>(3, in.size() - i);
        if (have > 1) group |= std::uint32_t(static_cast<unsigned char>(in[i + 1])) << 8;
        if (have > 2) group |= static_cast<unsigned char>(in[i + 2]);
        // `have` input bytes fill have + 1 digits: "A" is 0x410000 and gives "QQ==".
        for (std::size_t k = 0; k < 4; ++k)
            out[n++] = k <= have ? kDigits[(group >> (18 - 6 * k)) & 0x3F] : '=';
    }
    return n;
}

}  // namespace vx
