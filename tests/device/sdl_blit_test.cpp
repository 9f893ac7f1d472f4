/*
 * Copies small raster screens through SdlBlitter into SDL surfaces in memory and reads the pixels
 * back. An SdlLayout supplies the scale and origin, and the blitter returns the rectangle it wrote
 * in window coordinates. The tests compare that rectangle and the pixels inside and outside it,
 * for scaled, clipped and format-converted copies.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "sdl_blit.h"
#include "sdl_owners.h"

namespace vx {
namespace {

// A small screen with a distinct colour in every pixel, so misplaced copies show.
RasterSurface numberedScreen(Size size) {
    RasterSurface s(size);
    // Pixel (6, 3) becomes 0x070440. The constant low byte keeps each colour different from the
    // black that targets start with.
    for (int y = 0; y < size.h; ++y)
        for (int x = 0; x < size.w; ++x) s.setPixel(x, y, Rgb(0x010000 * (x + 1) + 0x000100 * (y + 1) + 0x40));
    return s;
}

SdlSurfacePtr target(Size size, Uint32 format) {
    SdlSurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, size.w, size.h, 32, format));
    SDL_FillRect(s.get(), nullptr, 0);
    return s;
}

// Steps by the surface's pitch, as rows may be padded, and fits only formats of four bytes a
// pixel.
Uint32 at32(const SDL_Surface& s, int x, int y) {
    Uint32 v;
    std::memcpy(&v, static_cast<const Uint8*>(s.pixels) + y * s.pitch + x * 4, 4);
    return v;
}

TEST(SdlBlitter, ScalesOnlyTheRectangleIntoPlaceAroundTheOrigin) {
    RasterSurface screen = numberedScreen({8, 6});
    SdlLayout layout({8, 6}, 3);
    // The scaled screen is 24x18, which leaves margins of (30 - 24) / 2 = 3 and (20 - 18) / 2 = 1.
    layout.placeIn({30, 20});  // origin (3, 1)
    auto dst = target({30, 20}, SDL_PIXELFORMAT_RGB888);
    SdlBlitter blitter;
    Rect written = blitter.copy(screen, {2, 1, 5, 3}, layout, *dst);
    EXPECT_EQ(written, (Rect{3 + 6, 1 + 3, 3 + 15, 1 + 9}));
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) {
            Uint32 want = written.contains(x, y) ? screen.pixel((x - 3) / 3, (y - 1) / 3) : 0;
            ASSERT_EQ(at32(*dst, x, y), want) << x << "," << y;
        }
}

TEST(SdlBlitter, ClipsAtTheWindowEdgeMidwayThroughAScaledPixel) {
    RasterSurface screen = numberedScreen({8, 6});
    SdlLayout layout({8, 6}, 3);
    layout.placeIn({20, 10});  // narrower than 24x18: the screen is cut
    auto dst = target({20, 10}, SDL_PIXELFORMAT_RGB888);
    SdlBlitter blitter;
    EXPECT_EQ(blitter.copy(screen, screen.bounds(), layout, *dst), (Rect{0, 0, 20, 10}));
    // Screen column 6 covers window columns 18 to 20 and row 3 starts at window row 9, so both are
    // cut partway.
    EXPECT_EQ(at32(*dst, 19, 9), screen.pixel(6, 3));
    EXPECT_EQ(at32(*dst, 18, 8), screen.pixel(6, 2));
    // Column 7 would start at 7 * 3 = 21, past the window's 20 columns, so nothing is written.
    EXPECT_TRUE(blitter.copy(screen, {7, 0, 8, 6}, layout, *dst).empty());
}

TEST(SdlBlitter, SetsAlphaOnArgbAndConvertsOtherFormats) {
    RasterSurface screen(Size{4, 4});
    screen.fill(screen.bounds(), 0xFF8000);
    SdlLayout layout({4, 4}, 2);
    SdlBlitter blitter;

    auto argb = target({8, 8}, SDL_PIXELFORMAT_ARGB8888);
    blitter.copy(screen, screen.bounds(), layout, *argb);
    // The screen's colour has a zero top byte; in an ARGB target it must come out opaque.
    EXPECT_EQ(at32(*argb, 7, 7), 0xFFFF8000u);

    for (Uint32 format : {SDL_PIXELFORMAT_RGB565, SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_RGB24}) {
        SdlSurfacePtr dst(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, SDL_BITSPERPIXEL(format), format));
        SDL_FillRect(dst.get(), nullptr, 0);
        EXPECT_EQ(blitter.copy(screen, {1, 1, 2, 2}, layout, *dst), (Rect{2, 2, 4, 4}));
        Uint8 r, g, b;
        auto probe = [&](int x, int y) {
            Uint32 v = 0;
            std::memcpy(&v, static_cast<Uint8*>(dst->pixels) + y * dst->pitch + x * dst->format->BytesPerPixel,
                        dst->format->BytesPerPixel);
            SDL_GetRGB(v, dst->format, &r, &g, &b);
        };
        probe(3, 3);
        EXPECT_EQ(r, 0xFF) << SDL_GetPixelFormatName(format);
        // RGB565 keeps six bits of green, so 0x80 does not come back exactly.
        EXPECT_NEAR(g, 0x80, 4) << SDL_GetPixelFormatName(format);
        EXPECT_EQ(b, 0x00) << SDL_GetPixelFormatName(format);
        // The written rectangle ends before column 4, so this is the first pixel that must stay
        // black.
        probe(4, 3);
        EXPECT_EQ(r, 0) << "outside the rectangle, " << SDL_GetPixelFormatName(format);
    }
}

}  // namespace
}  // namespace vx
