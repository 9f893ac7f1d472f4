#pragma once
// The platform's icon and pointer bitmap (resource type 1), little-endian, no padding.
//
//   offset 0   bitmap file header, 14 bytes:
//                u16 type "IC" (icon) or "PT" (pointer), the two letters in file order
//                u32 size of the whole resource
//                i16 hotspot x, i16 hotspot y (pixels from the lower-left corner)
//                u32 offset of the pixel bits from the start
//         14   bitmap info header, 12 bytes:
//                u32 its own size, 12; u16 width; u16 height, twice the picture's height;
//                u16 planes, 1; u16 bits per pixel, 1
//         26   colour table: 2 entries of 3 bytes (blue, green, red)
//         32   the bits: rows of `width` bits, leftmost pixel in the top bit, each row padded
//              to 4 bytes, bottom row first. The first height/2 rows are the XOR mask, the
//              rest the AND mask.
//
// A 32 x 32 icon: 14 + 12 + 6 = 32 bytes of headers, then 64 rows of 4 bytes: 288 bytes.
// AND 0 XOR 0 shows colour 0 (black), AND 0 XOR 1 colour 1 (white), AND 1 XOR 0 leaves the
// background, AND 1 XOR 1 inverts it.
#include <cstdint>

namespace vx::res {

inline constexpr std::size_t kBitmapFileHeaderSize = 14;
inline constexpr std::size_t kBitmapInfoHeaderSize = 12;
inline constexpr std::size_t kIconColourCount = 2;
inline constexpr std::size_t kIconBitsOffset = kBitmapFileHeaderSize + kBitmapInfoHeaderSize + 3 * kIconColourCount;

// Beyond this the bitmap is not taken for an icon.
inline constexpr int kMaxIconSide = 256;

constexpr std::size_t iconRowBytes(int width) { return (static_cast<std::size_t>(width) + 31) / 32 * 4; }

}  // namespace vx::res
