#include "coverage_blend.h"

#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vx {

namespace {

#if defined(__SSE2__)
// The colour with each channel in a 16-bit lane, for four pixels at once: a glyph is mostly
// edge, where every pixel needs the full blend, and lanes do it for the price of one.
class Ink {
public:
    explicit Ink(std::uint32_t colour)
        : colour_(colour), lanes_(_mm_unpacklo_epi8(_mm_set1_epi32(int(colour)), _mm_setzero_si128())) {}

    std::uint32_t colour() const { return colour_; }

    // Up to four pixels, each with its coverage byte in `coverage`, lowest first.
    __m128i blend(__m128i pixels, std::uint32_t coverage) const {
        const __m128i zero = _mm_setzero_si128();
        __m128i m = _mm_cvtsi32_si128(int(coverage));
        m = _mm_unpacklo_epi8(m, m);
        m = _mm_unpacklo_epi16(m, m);  // each pixel's coverage in its four bytes
        const __m128i low = mix(_mm_unpacklo_epi8(pixels, zero), _mm_unpacklo_epi8(m, zero));
        const __m128i high = mix(_mm_unpackhi_epi8(pixels, zero), _mm_unpackhi_epi8(m, zero));
        return _mm_packus_epi16(low, high);
    }

private:
    // x / 255 rounds to (x + 128 + ((x + 128) >> 8)) >> 8 for every x up to 255 * 255, and no
    // lane on the way exceeds 255 * 255 + 128 + 255.
    __m128i mix(__m128i under, __m128i m) const {
        const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(255), m);
        __m128i x = _mm_add_epi16(_mm_mullo_epi16(lanes_, m), _mm_mullo_epi16(under, rest));
        x = _mm_add_epi16(x, _mm_set1_epi16(128));
        return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
    }

    std::uint32_t colour_;
    __m128i lanes_;
};

void blendRow(std::uint32_t* row, const std::uint8_t* mask, int count, const Ink& ink) {
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        std::uint32_t coverage;
        std::memcpy(&coverage, mask + i, 4);
        if (coverage == 0) continue;
        auto* at = reinterpret_cast<__m128i*>(row + i);
        if (coverage == 0xFFFFFFFF)
            _mm_storeu_si128(at, _mm_set1_epi32(int(ink.colour())));
        else
            _mm_storeu_si128(at, ink.blend(_mm_loadu_si128(at), coverage));
    }
    // The last two, then the last one, so that nothing past the row is read or written.
    if (count - i >= 2) {
        const std::uint32_t coverage = mask[i] | std::uint32_t(mask[i + 1]) << 8;
        auto* at = reinterpret_cast<__m128i*>(row + i);
        if (coverage == 0xFFFF)
            _mm_storel_epi64(at, _mm_set1_epi32(int(ink.colour())));
        else if (coverage != 0)
            _mm_storel_epi64(at, ink.blend(_mm_loadl_epi64(at), coverage));
        i += 2;
    }
    if (i < count) {
        const unsigned m = mask[i];
        if (m == 255)
            row[i] = ink.colour();
        else if (m != 0)
            row[i] = std::uint32_t(_mm_cvtsi128_si32(ink.blend(_mm_cvtsi32_si128(int(row[i])), m)));
    }
}
#else
struct Ink {
    explicit Ink(std::uint32_t c) : colour(c) {}
    std::uint32_t colour;
};

constexpr unsigned blendByte(unsigned ink, unsigned under, unsigned m) {
    const unsigned x = ink * m + under * (255 - m) + 128;
    return (x + (x >> 8)) >> 8;
}

void blendRow(std::uint32_t* row, const std::uint8_t* mask, int count, const Ink& ink) {
    for (int i = 0; i < count; ++i) {
        const unsigned m = mask[i];
        if (m == 0) continue;
        std::uint32_t out = ink.colour;
        if (m != 255) {
            out = 0;
            for (int shift = 0; shift < 32; shift += 8)
                out |= blendByte((ink.colour >> shift) & 0xFF, (row[i] >> shift) & 0xFF, m) << shift;
        }
        row[i] = out;
    }
}
#endif

}  // namespace

void blendCoverage(std::uint32_t* pixels, int pixelPitch, const std::uint8_t* mask, int maskPitch, int width,
                   int height, std::uint32_t colour) {
    const Ink ink(colour);
    for (int y = 0; y < height; ++y)
        blendRow(pixels + std::ptrdiff_t(y) * pixelPitch, mask + std::ptrdiff_t(y) * maskPitch, width, ink);
}

}  // namespace vx
