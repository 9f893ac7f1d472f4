/*
 * Converts between the binary icon or pointer bitmap and an IconImage with one byte per mask
 * pixel. parseIcon() checks the header fields before it unpacks the bits, and buildIcon() writes
 * the same layout back. Both find a pixel's bit through storedRowOffset(), which turns top-down
 * picture rows into the stored bottom-up order, so the two directions must keep using the same
 * arithmetic.
 */
#include <string>

#include "byte_reader.h"
#include "byte_writer.h"
#include "icon_image.h"

namespace vx::res {

namespace {

constexpr std::uint8_t kIconType[2] = {'I', 'C'};
constexpr std::uint8_t kPointerType[2] = {'P', 'T'};

// Mask rows are stored bottom row first, the XOR mask before the AND mask.
std::size_t storedRowOffset(const IconImage& image, bool andMask, int y) {
    // For a 32 x 32 icon with 4-byte rows, the top row y = 0 is stored row 31 in the XOR mask,
    // offset 124, and stored row 63 in the AND mask, offset 252.
    const int row = (andMask ? image.height : 0) + (image.height - 1 - y);
    return static_cast<std::size_t>(row) * iconRowBytes(image.width);
}

}  // namespace

Result<IconImage> parseIcon(std::span<const std::uint8_t> bytes) {
    // The header and colour reads below ignore their results because this guarantees the 26 header
    // bytes and 6 colour bytes they take.
    if (bytes.size() < kIconBitsOffset) return fail("icon headers cut short");
    IconImage image;
    if (bytes[0] == kIconType[0] && bytes[1] == kIconType[1]) image.kind = IconKind::icon;
    else if (bytes[0] == kPointerType[0] && bytes[1] == kPointerType[1]) image.kind = IconKind::pointer;
    else return fail("not an icon or pointer bitmap");

    ByteReader in(bytes);
    in.skip(2);
    std::uint32_t size = 0, offBits = 0, infoSize = 0;
    std::int16_t hotX = 0, hotY = 0;
    std::uint16_t width = 0, storedHeight = 0, planes = 0, bitCount = 0;
    in.u32(size);
    in.i16(hotX);
    in.i16(hotY);
    in.u32(offBits);
    in.u32(infoSize);
    in.u16(width);
    in.u16(storedHeight);
    in.u16(planes);
    in.u16(bitCount);
    if (infoSize != kBitmapInfoHeaderSize) return fail("bitmap info header of " + std::to_string(infoSize) + " bytes");
    if (planes != 1 || bitCount != 1) return fail("icon is not 1 plane of 1 bit per pixel");
    if (width == 0 || width > kMaxIconSide || storedHeight == 0 || storedHeight % 2 != 0 ||
        storedHeight > 2 * kMaxIconSide)
        return fail("icon size " + std::to_string(width) + " x " + std::to_string(storedHeight) + " is not usable");
    for (std::uint32_t& colour : image.colours) {
        std::uint8_t blue = 0, green = 0, red = 0;
        in.u8(blue);
        in.u8(green);
        in.u8(red);
        colour = std::uint32_t{red} << 16 | std::uint32_t{green} << 8 | blue;
    }
    image.width = width;
    image.height = storedHeight / 2;
    image.hotspotX = hotX;
    image.hotspotY = hotY;
    // storedHeight counts the rows of both masks, so this covers the two together: a width of 20
    // and a stored height of 40 give 4 * 40 = 160 bytes.
    const std::size_t bitsSize = iconRowBytes(width) * storedHeight;
    // A gap between the colour table and the bits is accepted, but the bits may not start inside
    // the headers.
    if (offBits < kIconBitsOffset || std::size_t{offBits} + bitsSize > bytes.size())
        return fail("icon bits run past the end of the resource");
    if (size != bytes.size()) return fail("icon size field " + std::to_string(size) + " disagrees with the resource");

    const std::size_t pixels = static_cast<std::size_t>(image.width) * image.height;
    image.andMask.resize(pixels);
    image.xorMask.resize(pixels);
    const std::uint8_t* bits = bytes.data() + offBits;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            // The leftmost pixel is the top bit: x = 10 lies in byte 1 of its row under 0x80 >> 2
            // = 0x20.
            const std::uint8_t bit = static_cast<std::uint8_t>(0x80 >> (x % 8));
            const std::size_t i = static_cast<std::size_t>(y) * image.width + x;
            image.xorMask[i] = (bits[storedRowOffset(image, false, y) + x / 8] & bit) != 0;
            image.andMask[i] = (bits[storedRowOffset(image, true, y) + x / 8] & bit) != 0;
        }
    return image;
}

Result<std::vector<std::uint8_t>> buildIcon(const IconImage& image) {
    if (image.width <= 0 || image.width > kMaxIconSide || image.height <= 0 || image.height > kMaxIconSide)
        return fail("icon size " + std::to_string(image.width) + " x " + std::to_string(image.height) +
                    " is not usable");
    const std::size_t pixels = static_cast<std::size_t>(image.width) * image.height;
    // The loops below index both masks by y * width + x without a check of their own.
    if (image.andMask.size() != pixels || image.xorMask.size() != pixels) return fail("icon masks do not match its size");

    const std::size_t bitsSize = iconRowBytes(image.width) * image.height * 2;
    ByteWriter out;
    const std::uint8_t* type = image.kind == IconKind::icon ? kIconType : kPointerType;
    out.u8(type[0]);
    out.u8(type[1]);
    // This field covers headers and bits together; parseIcon() refuses a resource whose length
    // differs from it.
    out.u32(static_cast<std::uint32_t>(kIconBitsOffset + bitsSize));
    out.i16(static_cast<std::int16_t>(image.hotspotX));
    out.i16(static_cast<std::int16_t>(image.hotspotY));
    out.u32(static_cast<std::uint32_t>(kIconBitsOffset));
    out.u32(static_cast<std::uint32_t>(kBitmapInfoHeaderSize));
    out.u16(static_cast<std::uint16_t>(image.width));
    out.u16(static_cast<std::uint16_t>(image.height * 2));
    out.u16(1);
    out.u16(1);
    // Blue goes first, the reverse of how parseIcon() assembles it: 0x00112233 is written as 33 22
    // 11.
    for (std::uint32_t colour : image.colours) {
        out.u8(static_cast<std::uint8_t>(colour));
        out.u8(static_cast<std::uint8_t>(colour >> 8));
        out.u8(static_cast<std::uint8_t>(colour >> 16));
    }
    // Zero-filled, so the loops need only set bits and the padding at a row's end stays 0.
    std::vector<std::uint8_t> bits(bitsSize, 0);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t bit = static_cast<std::uint8_t>(0x80 >> (x % 8));
            const std::size_t i = static_cast<std::size_t>(y) * image.width + x;
            if (image.xorMask[i]) bits[storedRowOffset(image, false, y) + x / 8] |= bit;
            if (image.andMask[i]) bits[storedRowOffset(image, true, y) + x / 8] |= bit;
        }
    out.append(bits);
    return out.take();
}

}  // namespace vx::res
