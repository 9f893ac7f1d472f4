/*
 * Serialises a dialog tree into one binary template of at most 65535 bytes: a header, one
 * fixed-size record per item, then a pool of strings and control data. The tree is flattened first
 * so that the record count, and with it the pool's start, is known before anything enters the
 * pool. Records are built in a separate buffer while the pool grows in the output, then copied
 * over the zeros reserved for them.
 */
#include <string>

#include "byte_writer.h"
#include "dialog_template.h"

namespace vx::res {

namespace {

// Pre-order walk: an item comes before its children, and a child's whole subtree before the next
// sibling. The pointers refer into the caller's tree.
void flatten(const DialogItemData& item, std::vector<const DialogItemData*>& out) {
    out.push_back(&item);
    for (const DialogItemData& child : item.children) flatten(child, out);
}

// Appends the strings and control data to the pool behind the items and returns their offsets.
class Pool {
public:
    explicit Pool(ByteWriter& out) : out_(out) {}
    std::uint16_t string(const std::string& text) {
        if (text.empty()) return 0;
        const std::size_t at = out_.size();
        out_.cstring(text);
        return static_cast<std::uint16_t>(at);
    }
    std::uint16_t controlData(const std::vector<std::uint8_t>& data) {
        if (data.empty()) return 0;
        const std::size_t at = out_.size();
        out_.u16(static_cast<std::uint16_t>(data.size()));
        out_.append(data);
        return static_cast<std::uint16_t>(at);
    }

private:
    ByteWriter& out_;
};

}  // namespace

Result<std::vector<std::uint8_t>> buildDialogTemplate(const DialogTemplateData& dialog) {
    std::vector<const DialogItemData*> items;
    flatten(dialog.window, items);

    ByteWriter out;
    out.u16(0);  // cb, known at the end
    out.u16(dialog.type);
    out.u16(dialog.codepage);
    out.u16(static_cast<std::uint16_t>(kDialogHeaderSize));
    out.u16(dialog.status);
    out.u16(dialog.focusItem);
    out.u16(0);
    const std::size_t poolStart = kDialogHeaderSize + items.size() * kDialogItemSize;
    if (poolStart > 0xFFFF) return fail("dialog has too many items");
    out.append(std::vector<std::uint8_t>(items.size() * kDialogItemSize, 0));

    Pool pool(out);
    ByteWriter fields;
    for (const DialogItemData* item : items) {
        if (item->children.size() > 0xFFFF) return fail("dialog item " + std::to_string(item->id) + " has too many children");
        if (item->className.size() > 0xFFFF || item->text.size() > 0xFFFF || item->controlData.size() > 0xFFFF)
            return fail("dialog item " + std::to_string(item->id) + " is too large");
        fields.u16(item->status);
        fields.u16(static_cast<std::uint16_t>(item->children.size()));
        fields.u16(static_cast<std::uint16_t>(item->className.size()));
        // With an empty class name the length before it is 0, and this field carries the class
        // number instead of a pool offset.
        fields.u16(item->className.empty() ? item->predefinedClass : pool.string(item->className));
        fields.u16(static_cast<std::uint16_t>(item->text.size()));
        fields.u16(pool.string(item->text));
        fields.u32(item->style);
        fields.i16(item->x);
        fields.i16(item->y);
        fields.i16(item->cx);
        fields.i16(item->cy);
        fields.u16(item->id);
        fields.u16(0);
        fields.u16(pool.controlData(item->controlData));
        // The pool casts its offsets to 16 bits unchecked; one that was cut is caught here, since
        // the output has then passed 65535 bytes too.
        if (out.size() > 0xFFFF) return fail("dialog template exceeds 65535 bytes");
    }
    std::vector<std::uint8_t> bytes = out.take();
    std::copy(fields.bytes().begin(), fields.bytes().end(), bytes.begin() + kDialogHeaderSize);
    // Low byte first: a 300-byte template (0x012C) starts with 2C 01.
    bytes[0] = static_cast<std::uint8_t>(bytes.size());
    bytes[1] = static_cast<std::uint8_t>(bytes.size() >> 8);
    return bytes;
}

}  // namespace vx::res
