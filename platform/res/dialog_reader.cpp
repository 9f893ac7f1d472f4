/*
 * Parses a binary dialog template into a tree of items. parseDialogTemplate() checks the header,
 * then DialogReader walks the item array recursively, filling each parent before its children. The
 * items lie depth first in one flat array, so a single running counter, next_, finds each one, and
 * the child counts alone give the tree its shape. Strings and control data are fetched through
 * offsets from the template's start, each with a reader of its own.
 */
#include <string>

#include "byte_reader.h"
#include "dialog_template.h"

namespace vx::res {

namespace {

// The dialog window has depth 0, so an item at depth 16 is still read and one at 17 fails. The
// limit bounds the recursion.
constexpr int kMaxDialogDepth = 16;

class DialogReader {
public:
    DialogReader(std::span<const std::uint8_t> bytes, std::size_t offItems) : bytes_(bytes), offItems_(offItems) {}

    // Reads the next item in depth-first order, with its children.
    bool readItem(int depth, DialogItemData& item) {
        if (depth > kMaxDialogDepth) return failItem("windows nested too deeply");
        // With items starting at 14, the third one (next_ is 2) lies at 14 + 2 * 30 = 74.
        const std::size_t at = offItems_ + next_ * kDialogItemSize;
        ByteReader in(bytes_);
        if (!in.seek(at) || in.remaining() < kDialogItemSize) return failItem("item runs past the end");
        // The counter moves on before the children are read, so the first child takes the next
        // slot; the saved index names this item in errors.
        const std::size_t index = next_++;
        std::uint16_t children = 0, classLength = 0, classOffset = 0, textLength = 0, textOffset = 0;
        std::uint16_t offPresParams = 0, offCtlData = 0;
        // All 30 bytes are known to be there, so these reads cannot fail.
        in.u16(item.status);
        in.u16(children);
        in.u16(classLength);
        in.u16(classOffset);
        in.u16(textLength);
        in.u16(textOffset);
        in.u32(item.style);
        in.i16(item.x);
        in.i16(item.y);
        in.i16(item.cx);
        in.i16(item.cy);
        in.u16(item.id);
        in.u16(offPresParams);
        in.u16(offCtlData);
        // A length of 0 means the offset field holds a class number instead of an offset.
        if (classLength == 0) item.predefinedClass = classOffset;
        else if (!readString(classOffset, classLength, item.className)) return failItem(index, "class name out of range");
        if (textLength != 0 && !readString(textOffset, textLength, item.text)) return failItem(index, "text out of range");
        if (offPresParams != 0) return failItem(index, "presentation parameters are not supported");
        if (offCtlData != 0 && !readControlData(offCtlData, item.controlData))
            return failItem(index, "control data out of range");
        // Sized once before the recursion, so the child references stay valid while they are
        // filled.
        item.children.resize(children);
        for (DialogItemData& child : item.children)
            if (!readItem(depth + 1, child)) return false;
        return true;
    }

    std::size_t itemsEnd() const { return offItems_ + next_ * kDialogItemSize; }
    const std::string& error() const { return error_; }

private:
    bool readString(std::size_t offset, std::size_t length, std::string& out) {
        ByteReader in(bytes_);
        // The stored length must match the distance to the zero: "OK" with a length of 5 fails.
        return in.seek(offset) && in.cstring(out) && out.size() == length;
    }
    bool readControlData(std::size_t offset, std::vector<std::uint8_t>& out) {
        ByteReader in(bytes_);
        std::uint16_t count = 0;
        if (!in.seek(offset) || !in.u16(count) || in.remaining() < count) return false;
        out.assign(bytes_.begin() + in.position(), bytes_.begin() + in.position() + count);
        return true;
    }
    bool failItem(std::size_t index, const std::string& message) {
        error_ = "dialog item " + std::to_string(index) + ": " + message;
        return false;
    }
    bool failItem(const std::string& message) { return failItem(next_, message); }

    std::span<const std::uint8_t> bytes_;
    std::size_t offItems_;
    std::size_t next_ = 0;
    std::string error_;
};

}  // namespace

Result<DialogTemplateData> parseDialogTemplate(std::span<const std::uint8_t> bytes) {
    ByteReader in(bytes);
    DialogTemplateData dialog;
    std::uint16_t cb = 0, offItems = 0, offPresParams = 0;
    if (!in.u16(cb) || !in.u16(dialog.type) || !in.u16(dialog.codepage) || !in.u16(offItems) ||
        !in.u16(dialog.status) || !in.u16(dialog.focusItem) || !in.u16(offPresParams))
        return fail("dialog header cut short");
    // The data may be longer than cb; the reader below gets only the first cb bytes, so no offset
    // can reach past the template.
    if (cb < kDialogHeaderSize || cb > bytes.size()) return fail("dialog size " + std::to_string(cb) + " does not fit");
    if (offItems < kDialogHeaderSize) return fail("dialog item offset out of range");
    if (offPresParams != 0) return fail("presentation parameters are not supported");

    DialogReader reader(bytes.first(cb), offItems);
    if (!reader.readItem(0, dialog.window)) return fail(reader.error());
    // A dialog with two controls ends its items at 14 + 3 * 30 = 104, giving 3 items and focus
    // indexes 0 to 2.
    const std::size_t itemCount = (reader.itemsEnd() - offItems) / kDialogItemSize;
    if (dialog.focusItem != kDialogNoFocus && dialog.focusItem >= itemCount)
        return fail("dialog focus item " + std::to_string(dialog.focusItem) + " does not exist");
    return dialog;
}

}  // namespace vx::res
