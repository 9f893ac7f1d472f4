/*
 * Brings an SDL surface up to date with the screen, each screen pixel becoming a square of scale
 * by scale window pixels. Copying clips in window pixels, then writes straight into a target with
 * matching colour masks, or else fills a scratch buffer that SDL converts. Moving shifts what the
 * surface already holds and never reads the screen, so the layout must be the one those pixels
 * were drawn with.
 */
#include "sdl_blit.h"

#include <cstring>

#include <SDL_pixels.h>

namespace vx {

namespace {

// Targets whose pixels are ours with at most an alpha byte added; nearly every host window.
bool isXrgb32(const SDL_PixelFormat& f) {
    return f.BytesPerPixel == 4 && f.Rmask == 0xFF0000 && f.Gmask == 0x00FF00 && f.Bmask == 0x0000FF;
}

// Writes the window rectangle `w` (already clipped) from the screen, `alpha` or-ed into each pixel.
void scaleInto(const RasterSurface& src, const Rect& w, const SdlLayout& layout, std::uint32_t alpha,
               std::uint8_t* out, int outPitch) {
    const int scale = layout.scale();
    const Point o = layout.origin();
    const int width = w.width();
    const int firstColumn = (w.x0 - o.x) / scale;
    // Clipping can start inside an enlarged pixel: with scale 3, origin 10 and x0 15, column 1
    // starts at phase 2 and gets one window pixel before column 2.
    const int firstPhase = (w.x0 - o.x) % scale;
    int previousRow = -1;
    const std::uint8_t* previousOut = nullptr;
    for (int wy = w.y0; wy < w.y1; ++wy, out += outPitch) {
        auto* row = reinterpret_cast<std::uint32_t*>(out);
        const int sy = (wy - o.y) / scale;
        if (sy == previousRow) {
            std::memcpy(row, previousOut, std::size_t(width) * 4);
            continue;
        }
        const std::uint32_t* in = src.data() + std::size_t(sy) * src.pitch() + firstColumn;
        if (scale == 1 && alpha == 0) {
            std::memcpy(row, in, std::size_t(width) * 4);
        } else {
            int phase = firstPhase;
            std::uint32_t pixel = *in | alpha;
            for (int x = 0; x < width; ++x) {
                row[x] = pixel;
                // The width test stops the read ahead after the last pixel, which could otherwise
                // pass the end of the screen's buffer.
                if (++phase == scale && x + 1 < width) {
                    phase = 0;
                    pixel = *++in | alpha;
                }
            }
        }
        previousRow = sy;
        previousOut = out;
    }
}

}  // namespace

Rect SdlBlitter::copy(const RasterSurface& src, const Rect& r, const SdlLayout& layout, SDL_Surface& dst) {
    Rect w = layout.toWindow(r.intersect(src.bounds())).intersect({0, 0, dst.w, dst.h});
    if (w.empty() || !dst.pixels) return {};
    const SDL_PixelFormat& f = *dst.format;
    auto* target = static_cast<std::uint8_t*>(dst.pixels) + std::size_t(w.y0) * dst.pitch +
                   std::size_t(w.x0) * f.BytesPerPixel;
    if (isXrgb32(f)) {
        scaleInto(src, w, layout, f.Amask, target, dst.pitch);
        return w;
    }
    scratch_.resize(std::size_t(w.width()) * w.height());
    scaleInto(src, w, layout, 0, reinterpret_cast<std::uint8_t*>(scratch_.data()), w.width() * 4);
    // Despite its name, RGB888 is SDL's 32-bit format with an unused top byte, which matches the
    // scratch rows.
    if (SDL_ConvertPixels(w.width(), w.height(), SDL_PIXELFORMAT_RGB888, scratch_.data(), w.width() * 4,
                          f.format, target, dst.pitch) != 0)
        return {};
    return w;
}

void SdlBlitter::move(const SurfaceMove& m, const SdlLayout& layout, SDL_Surface& dst) {
    if (!dst.pixels) return;
    const int scale = layout.scale();
    const int dx = m.dx * scale, dy = m.dy * scale;
    const Rect window{0, 0, dst.w, dst.h};
    // Clipping to the window shifted back keeps the destination inside too: 100 pixels wide and
    // moved right by 30, only source columns 0 to 69 remain.
    const Rect s = layout.toWindow(m.source).intersect(window).intersect(window.translated(-dx, -dy));
    if (s.empty()) return;
    const int bpp = dst.format->BytesPerPixel;
    auto* base = static_cast<std::uint8_t*>(dst.pixels);
    auto moveRow = [&](int y) {
        std::memmove(base + std::size_t(y + dy) * dst.pitch + std::size_t(s.x0 + dx) * bpp,
                     base + std::size_t(y) * dst.pitch + std::size_t(s.x0) * bpp, std::size_t(s.width()) * bpp);
    };
    // Moving down starts at the bottom row, so that no source row is overwritten before it is
    // read; within a row memmove copes with the overlap.
    if (dy > 0)
        for (int y = s.y1 - 1; y >= s.y0; --y) moveRow(y);
    else
        for (int y = s.y0; y < s.y1; ++y) moveRow(y);
}

}  // namespace vx
