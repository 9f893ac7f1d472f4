#pragma once
// Icons and pointers decoded into their AND and XOR masks, and drawn from there. The binary
// layout is in icon_format.h.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "icon_format.h"
#include "result.h"

namespace vx::res {

enum class IconKind { icon, pointer };

// What a pixel does: show colour 0 or 1 of the colour table, or keep or invert the background.
enum class IconPixel { black, white, transparent, inverted };

// Marks inverted pixels in argb(): alpha 0 like transparent ones, but white.
inline constexpr std::uint32_t kInvertedArgb = 0x00FFFFFF;

struct IconImage {
    IconKind kind = IconKind::icon;
    int width = 0;
    int height = 0;  // of the picture, half the stored bitmap height
    int hotspotX = 0;
    int hotspotY = 0;  // from the bottom, as stored
    std::array<std::uint32_t, kIconColourCount> colours{0x000000, 0xFFFFFF};  // 0x00RRGGBB
    // One byte 0 or 1 per pixel, row after row from the top.
    std::vector<std::uint8_t> andMask;
    std::vector<std::uint8_t> xorMask;

    IconPixel pixel(int x, int y) const;
    // The pixel (x, y), counted from the top left, drawn over the 0x00RRGGBB colour `under`.
    std::uint32_t over(int x, int y, std::uint32_t under) const;
    // 0xAARRGGBB, top row first: opaque colours, transparent 0, inverted kInvertedArgb.
    std::vector<std::uint32_t> argb() const;
    // The icon drawn over a plain colour, or over a width x height picture (top row first;
    // pixels it lacks count as black), in 0x00RRGGBB.
    std::vector<std::uint32_t> composite(std::uint32_t background) const;
    std::vector<std::uint32_t> composite(std::span<const std::uint32_t> background) const;
};

Result<IconImage> parseIcon(std::span<const std::uint8_t> bytes);
Result<std::vector<std::uint8_t>> buildIcon(const IconImage& image);

}  // namespace vx::res
