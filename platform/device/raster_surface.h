#pragma once
// 32-bit 0x00RRGGBB pixels, row after row from the top.
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "surface.h"

namespace vx {

class RasterSurface final : public Surface {
public:
    explicit RasterSurface(Size size) { resize(size); }

    Kind kind() const override { return Kind::Raster; }
    // A new size, all black. The pixel block is kept, and grown only past the largest size it
    // has held, so that the pixels stay where they are for any size up to that.
    void resize(Size size) override;
    void fill(const Rect& r, Rgb colour) override;
    void invert(const Rect& r) override;
    void move(const Rect& src, int dx, int dy) override;
    std::unique_ptr<Surface> copy(const Rect& r) const override;
    void paste(const Surface& from, Point at, const Rect& clip) override;

    Rgb pixel(int x, int y) const { return bounds().contains(x, y) ? pixels_[std::size_t(y) * size_.w + x] : 0; }
    void setPixel(int x, int y, Rgb c);
    // Blends `colour` through an 8-bit coverage mask placed with its top left at (x, y),
    // touching only pixels inside `clip`.
    void blendMask(int x, int y, int w, int h, const std::uint8_t* mask, int maskPitch, Rgb colour,
                   const Rect& clip);
    const std::uint32_t* data() const { return lent_ ? lent_ : pixels_.get(); }
    // Shows `pixels` (rows of `size.w`), kept elsewhere, in place of its own: a module's view of
    // the program's screen, read by a present and never drawn into.
    void lend(const std::uint32_t* pixels, Size size) {
        lent_ = pixels;
        size_ = size;
    }
    int pitch() const { return size_.w; }

private:
    struct FreeRelease {
        void operator()(std::uint32_t* p) const { std::free(p); }
    };
    // Not a vector: a screen-sized block comes straight from the kernel already black, where
    // a vector would write every pixel of it once more (see resize).
    std::unique_ptr<std::uint32_t[], FreeRelease> pixels_;
    std::size_t capacity_ = 0;  // pixels the block holds: the most any size has needed
    const std::uint32_t* lent_ = nullptr;
};

}  // namespace vx
