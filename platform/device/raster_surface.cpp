#include "raster_surface.h"

#include <algorithm>
#include <cstring>
#include <new>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include "coverage_blend.h"

namespace vx {

void RasterSurface::resize(Size size) {
    size_ = {std::max(size.w, 0), std::max(size.h, 0)};
    lent_ = nullptr;
    if (borrowed_ && size_.w <= borrowedRoom_.w && size_.h <= borrowedRoom_.h) {
        // Taken as the lender has them, not cleared: a screen is painted whole before it is
        // first shown and after every resize, and clearing would only be written over.
        pixels_ = borrowed_;
        pitch_ = borrowedPitch_;
    } else {
        useOwnBlock();
    }
    clearDamage();
    damage(bounds());
}

void RasterSurface::useOwnBlock() {
    const std::size_t count = std::max<std::size_t>(std::size_t(size_.w) * size_.h, 1);
    const std::size_t bytes = count * sizeof(std::uint32_t);
    if (own_ && count <= capacity_) {
        // A screen that follows the host window shrinks and grows again; the block it has
        // seen at its largest serves every size up to that.
        std::memset(own_.get(), 0, bytes);
    } else {
        // A screen-sized block comes from calloc, straight from the kernel already black. A
        // small one (the bits saved under a menu) is cleared here: calloc passes by the blocks
        // that freed ones leave cached, and a session that keeps making them would keep ever
        // more memory.
        constexpr std::size_t kFreshFromTheKernel = std::size_t(128) << 10;
        own_.reset();
        if (bytes >= kFreshFromTheKernel) {
            own_.reset(static_cast<std::uint32_t*>(std::calloc(bytes, 1)));
        } else {
            own_.reset(static_cast<std::uint32_t*>(std::malloc(bytes)));
            if (own_) std::memset(own_.get(), 0, bytes);
        }
        if (!own_) throw std::bad_alloc();
        capacity_ = count;
    }
    pixels_ = own_.get();
    pitch_ = size_.w;
}

void RasterSurface::drawInto(std::uint32_t* pixels, int pitch, Size room) {
    borrowed_ = pixels;
    borrowedPitch_ = pitch;
    borrowedRoom_ = pixels ? room : Size{};
    size_ = {};
    lent_ = nullptr;
    // Nothing may reach the pixels given up: an empty surface draws nothing until it is resized.
    if (!own_) useOwnBlock();
    pixels_ = own_.get();
    pitch_ = 0;
    clearDamage();
}

void RasterSurface::ownPixels() {
    if (lent_ || pixels_ == own_.get()) return;
    borrowed_ = nullptr;
    borrowedRoom_ = {};
    useOwnBlock();
}

namespace {

// Sixteen pixels a step where the row is long enough: clearing a window's background is most
// of the pixels a paint writes.
void fillRows(std::uint32_t* row, int pitch, int w, int h, Rgb colour) {
    for (; h > 0; --h, row += pitch) {
        int x = 0;
#if defined(__SSE2__)
        const __m128i four = _mm_set1_epi32(int(colour));
        for (; x + 16 <= w; x += 16) {
            auto* at = reinterpret_cast<__m128i*>(row + x);
            _mm_storeu_si128(at, four);
            _mm_storeu_si128(at + 1, four);
            _mm_storeu_si128(at + 2, four);
            _mm_storeu_si128(at + 3, four);
        }
        for (; x + 4 <= w; x += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), four);
#endif
        for (; x < w; ++x) row[x] = colour;
    }
}

#if defined(__x86_64__) && defined(__GNUC__)
#define VX_WIDE_FILL 1
// Thirty-two pixels a step, where the processor has 256-bit stores.
__attribute__((target("avx2"))) void fillRowsWide(std::uint32_t* row, int pitch, int w, int h, Rgb colour) {
    const __m256i eight = _mm256_set1_epi32(int(colour));
    for (; h > 0; --h, row += pitch) {
        int x = 0;
        for (; x + 32 <= w; x += 32) {
            auto* at = reinterpret_cast<__m256i*>(row + x);
            _mm256_storeu_si256(at, eight);
            _mm256_storeu_si256(at + 1, eight);
            _mm256_storeu_si256(at + 2, eight);
            _mm256_storeu_si256(at + 3, eight);
        }
        for (; x + 8 <= w; x += 8) _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + x), eight);
        // The last up to seven in one store of eight that ends with the row, over some filled.
        if (x < w && w >= 8) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + w - 8), eight);
            x = w;
        }
        for (; x < w; ++x) row[x] = colour;
    }
}
#endif

}  // namespace

void RasterSurface::fill(const Rect& r, Rgb colour) {
    Rect c = r.intersect(bounds());
    if (c.empty()) return;
    const int w = c.width();
    std::uint32_t* row = pixels_ + std::size_t(c.y0) * pitch_ + c.x0;
    if (w <= 4) {
        // Bevels and frame edges are a pixel or two wide: a plain loop beats std::fill's
        // set-up for each row.
        for (int y = c.y0; y < c.y1; ++y, row += pitch_)
            for (int x = 0; x < w; ++x) row[x] = colour;
    } else {
#if defined(VX_WIDE_FILL)
        if (__builtin_cpu_supports("avx2"))
            fillRowsWide(row, pitch_, w, c.height(), colour);
        else
#endif
            fillRows(row, pitch_, w, c.height(), colour);
    }
    damage(c);
}

void RasterSurface::invert(const Rect& r) {
    Rect c = r.intersect(bounds());
    if (c.empty()) return;
    for (int y = c.y0; y < c.y1; ++y) {
        std::uint32_t* row = pixels_ + std::size_t(y) * pitch_;
        for (int x = c.x0; x < c.x1; ++x) row[x] ^= 0x00FFFFFF;
    }
    damage(c);
}

void RasterSurface::move(const Rect& src, int dx, int dy) {
    Rect s = src.intersect(bounds()).intersect(bounds().translated(-dx, -dy));
    if (s.empty() || (dx == 0 && dy == 0)) return;
    // Row after row against the direction of the move, so that no row is overwritten before
    // it is copied; a step walks the pointers rather than working each row's place out again.
    const std::size_t bytes = std::size_t(s.width()) * 4;
    const std::ptrdiff_t step = dy > 0 ? -std::ptrdiff_t(pitch_) : std::ptrdiff_t(pitch_);
    const std::ptrdiff_t offset = std::ptrdiff_t(dy) * pitch_ + dx;
    std::uint32_t* from = pixels_ + std::size_t(dy > 0 ? s.y1 - 1 : s.y0) * pitch_ + s.x0;
    for (int rows = s.height();;) {
        std::memmove(from + offset, from, bytes);
        if (--rows == 0) break;
        from += step;
    }
    if (recordsMoves_)
        noteMove(s, dx, dy);
    else
        damage(s.translated(dx, dy));
}

void RasterSurface::setPixel(int x, int y, Rgb c) {
    if (!bounds().contains(x, y)) return;
    pixels_[std::size_t(y) * pitch_ + x] = c;
    damage({x, y, x + 1, y + 1});
}

void RasterSurface::blendMask(int x, int y, int w, int h, const std::uint8_t* mask, int maskPitch,
                              Rgb colour, const Rect& clip) {
    blendMaskInDamage(x, y, w, h, mask, maskPitch, colour, clip);
    damage(Rect::fromSize(x, y, w, h).intersect(clip).intersect(bounds()));
}

void RasterSurface::blendMaskInDamage(int x, int y, int w, int h, const std::uint8_t* mask, int maskPitch,
                                      Rgb colour, const Rect& clip) {
    Rect c = Rect::fromSize(x, y, w, h).intersect(clip).intersect(bounds());
    if (c.empty()) return;
    blendCoverage(pixels_ + std::size_t(c.y0) * pitch_ + c.x0, pitch_,
                  mask + std::size_t(c.y0 - y) * maskPitch + (c.x0 - x), maskPitch, c.width(), c.height(), colour);
}

}  // namespace vx

namespace vx {

std::unique_ptr<Surface> RasterSurface::copy(const Rect& r) const {
    Rect c = r.intersect(bounds());
    auto out = std::make_unique<RasterSurface>(Size{c.width(), c.height()});
    for (int y = c.y0; y < c.y1; ++y)
        std::memcpy(out->pixels_ + std::size_t(y - c.y0) * out->pitch_, data() + std::size_t(y) * pitch_ + c.x0,
                    std::size_t(c.width()) * 4);
    out->clearDamage();
    return out;
}

void RasterSurface::paste(const Surface& from, Point at, const Rect& clip) {
    if (from.kind() != Kind::Raster) return;
    const auto& src = static_cast<const RasterSurface&>(from);
    Rect c = Rect::fromSize(at.x, at.y, src.size_.w, src.size_.h).intersect(clip).intersect(bounds());
    if (c.empty()) return;
    for (int y = c.y0; y < c.y1; ++y)
        std::memcpy(pixels_ + std::size_t(y) * pitch_ + c.x0,
                    src.data() + std::size_t(y - at.y) * src.pitch_ + (c.x0 - at.x), std::size_t(c.width()) * 4);
    damage(c);
}

}  // namespace vx
