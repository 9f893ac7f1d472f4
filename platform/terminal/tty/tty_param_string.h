#pragma once
// A terminal capability that takes numbers (cursor address, scrolling region). The common
// forms, literal text around "%p1%d", are expanded here; anything else goes to tiparm.
#include <cstdint>
#include <string>
#include <string_view>

namespace vx {

class TtyParamString {
public:
    TtyParamString() = default;
    explicit TtyParamString(const char* capability);

    bool present() const { return !source_.empty(); }
    // Appends the capability for parameters a and b, without padding.
    void append(std::string& out, int a, int b = 0) const;
    // What append writes, in bytes, for the same parameters.
    int length(int a, int b = 0) const;

private:
    struct Piece {
        std::uint16_t start = 0;  // of its literal text in `literals_`
        std::uint8_t size = 0;
        std::int8_t parameter = -1;  // 0 or 1: that parameter in decimal after the text
    };
    static constexpr int kMaxPieces = 8;
    std::string source_;
    mutable std::string scratch_;  // tiparm's expansion, measured
    std::string literals_;
    Piece pieces_[kMaxPieces];
    int pieceCount_ = 0;
    bool compiled_ = false;
    bool increments_ = false;  // %i: both parameters count from 1
};

// Appends `s` without its padding ("$<5>"), which is for tputs to turn into delays.
void appendWithoutPadding(std::string& out, std::string_view s);

}  // namespace vx
