#pragma once
// 32-bit 0x00RRGGBB pixels, row after row from the top, `pitch()` pixels apart.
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
    // has held, so that the pixels stay where they are for any size up to that. Pixels it was
    // given to draw into (drawInto) serve every size they have room for.
    void resize(Size size) override;
    void fill(const Rect& r, Rgb colour) override;
    void invert(const Rect& r) override;
    void move(const Rect& src, int dx, int dy) override;
    std::unique_ptr<Surface> copy(const Rect& r) const override;
    void paste(const Surface& from, Point at, const Rect& clip) override;

    Rgb pixel(int x, int y) const { return bounds().contains(x, y) ? data()[std::size_t(y) * pitch() + x] : 0; }
    void setPixel(int x, int y, Rgb c);
    // Blends `colour` through an 8-bit coverage mask placed with its top left at (x, y),
    // touching only pixels inside `clip`.
    void blendMask(int x, int y, int w, int h, const std::uint8_t* mask, int maskPitch, Rgb colour,
                   const Rect& clip);
    // The same where the caller has recorded the damage already: a run of glyphs records its
    // ink box once, and then each glyph costs no search of the damage.
    void blendMaskInDamage(int x, int y, int w, int h, const std::uint8_t* mask, int maskPitch, Rgb colour,
                           const Rect& clip);
    const std::uint32_t* data() const { return lent_ ? lent_ : pixels_; }
    int pitch() const { return pitch_; }

    // Shows `pixels` (rows `pitch` apart), kept elsewhere, in place of its own: a module's view
    // of the program's screen, read by a present and never drawn into.
    void lend(const std::uint32_t* pixels, Size size, int pitch) {
        lent_ = pixels;
        size_ = size;
        pitch_ = pitch;
    }
    // Draws from now on into `pixels`, kept elsewhere (rows `pitch` apart, room for `room`), so
    // that whoever shows them has nothing to copy; null: into a block of its own again. Either
    // way it is empty until the next resize, as what it held is gone with the pixels before.
    void drawInto(std::uint32_t* pixels, int pitch, Size room);
    // Draws from now on into a block of its own, black, at the size it has: before the pixels
    // it draws into go, when what they show is shown no more. Nothing changes when they are its
    // own already.
    void ownPixels();
    // Records the moves made since the last present, for a presenter that shows the screen
    // scaled and moves what it shows more cheaply than it scales it again.
    void recordMoves(bool on) {
        recordsMoves_ = on;
        clearDamage();
        damage(bounds());
    }

private:
    struct FreeRelease {
        void operator()(std::uint32_t* p) const { std::free(p); }
    };
    void useOwnBlock();
    // Not a vector: a screen-sized block comes straight from the kernel already black, where
    // a vector would write every pixel of it once more (see resize).
    std::unique_ptr<std::uint32_t[], FreeRelease> own_;
    std::size_t capacity_ = 0;  // pixels the block holds: the most any size has needed
    std::uint32_t* pixels_ = nullptr;  // what it draws into: its own block or the borrowed one
    int pitch_ = 0;
    std::uint32_t* borrowed_ = nullptr;
    int borrowedPitch_ = 0;
    Size borrowedRoom_;
    const std::uint32_t* lent_ = nullptr;
};

}  // namespace vx
