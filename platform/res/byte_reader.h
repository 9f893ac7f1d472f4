#pragma once
// Bounds-checked little-endian reads over a byte span: the resource formats are the 16-bit
// platform's, little-endian and unaligned.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace vx::res {

class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t position() const { return pos_; }
    std::size_t remaining() const { return bytes_.size() - pos_; }

    bool seek(std::size_t pos) {
        if (pos > bytes_.size()) return false;
        pos_ = pos;
        return true;
    }
    bool skip(std::size_t n) { return n <= remaining() && seek(pos_ + n); }

    bool u8(std::uint8_t& out) {
        if (remaining() < 1) return false;
        out = bytes_[pos_++];
        return true;
    }
    bool u16(std::uint16_t& out) {
        if (remaining() < 2) return false;
        out = static_cast<std::uint16_t>(bytes_[pos_] | bytes_[pos_ + 1] << 8);
        pos_ += 2;
        return true;
    }
    bool i16(std::int16_t& out) {
        std::uint16_t raw = 0;
        if (!u16(raw)) return false;
        out = static_cast<std::int16_t>(raw);
        return true;
    }
    bool u32(std::uint32_t& out) {
        std::uint16_t low = 0, high = 0;
        if (remaining() < 4) return false;
        u16(low);
        u16(high);
        out = static_cast<std::uint32_t>(high) << 16 | low;
        return true;
    }
    // Reads up to and past the terminating zero; fails when there is none before the end.
    bool cstring(std::string& out) {
        for (std::size_t end = pos_; end < bytes_.size(); ++end) {
            if (bytes_[end] == 0) {
                out.assign(reinterpret_cast<const char*>(bytes_.data() + pos_), end - pos_);
                pos_ = end + 1;
                return true;
            }
        }
        return false;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

}  // namespace vx::res
