#pragma once
// Dialog templates as a tree of windows: parse what the window system loads, build what the
// compiler writes. The binary layout is in dialog_format.h.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "dialog_format.h"
#include "resource_types.h"
#include "result.h"

namespace vx::res {

struct DialogItemData {
    std::uint16_t status = 0;
    std::uint16_t predefinedClass = 0;  // the low word of a WC_ class, used when className is empty
    std::string className;
    std::string text;  // code page 850
    std::uint32_t style = 0;
    std::int16_t x = 0, y = 0, cx = 0, cy = 0;
    std::uint16_t id = 0;
    std::vector<std::uint8_t> controlData;  // empty: none
    std::vector<DialogItemData> children;

    bool operator==(const DialogItemData&) const = default;
};

struct DialogTemplateData {
    std::uint16_t type = 0;
    std::uint16_t codepage = kCodePage850;
    std::uint16_t status = 1;
    std::uint16_t focusItem = kDialogNoFocus;
    DialogItemData window;  // the dialog window itself; its children are the controls
};

Result<DialogTemplateData> parseDialogTemplate(std::span<const std::uint8_t> bytes);
Result<std::vector<std::uint8_t>> buildDialogTemplate(const DialogTemplateData& dialog);

}  // namespace vx::res
