#pragma once
// The statements of a resource script, after preprocessing. Keywords are upper case; BEGIN
// and END may be written { and }; numbers are constant expressions.
//
//   ICON id "picture"                  an icon from a text picture (icon_picture.h)
//   POINTER id "picture"               the same, stored as a mouse pointer
//   MENU id BEGIN items END
//     MENUITEM "text", id [, style [, attribute]]       style MIS_TEXT and attribute 0 unless given
//     MENUITEM SEPARATOR                                style MIS_SEPARATOR, MIA_DISABLED, id -1
//     SUBMENU "text", id [, style [, attribute]] BEGIN items END   MIS_SUBMENU is always added
//   ACCELTABLE id BEGIN entries END
//     key, command {, option}          key: "c" (one character) or a number; options VIRTUALKEY,
//                                      SCANCODE, CHAR, SHIFT, CONTROL, ALT, LONEKEY, SYSCOMMAND,
//                                      HELP; a "c" key is CHAR unless said otherwise
//   DLGINCLUDE id "header name"
//   DLGTEMPLATE id BEGIN
//     DIALOG text, id, x, y, cx, cy, style [, frame creation flags]
//     BEGIN
//       CONTROL text, id, x, y, cx, cy, class, style [BEGIN controls END]
//     END
//   END
//     text: "string", or a number n stored as "#n" (an icon static's resource id);
//     class: a WC_ class or a "class name". The dialog window is a WC_FRAME whose control data
//     is its 32-bit frame creation flags.
//
// Style and attribute words are stored exactly as written: 0 stays 0.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "accel_table.h"
#include "dialog_template.h"
#include "icon_image.h"
#include "menu_template.h"
#include "resource_file.h"
#include "token_cursor.h"

namespace vx::rc {

class ScriptParser {
public:
    ScriptParser(const TokenList& tokens, SourceLocation end) : in_(tokens, std::move(end)) {}

    bool parse();

    std::vector<res::ResourceData>& resources() { return resources_; }
    // Files the statements read (icon pictures).
    const std::vector<std::string>& filesRead() const { return filesRead_; }
    const Diagnostic& error() const { return error_; }

private:
    bool statement();
    bool iconStatement(res::IconKind kind);
    bool menuStatement();
    bool menuItems(std::vector<res::MenuItemData>& items, int depth);
    bool menuItem(res::MenuItemData& item, bool submenu, int depth);
    bool acceleratorStatement();
    bool acceleratorEntry(res::AccelEntry& entry);
    bool dialogIncludeStatement();
    bool dialogStatement();
    bool dialogItem(res::DialogItemData& item, bool frame, int depth);
    bool controls(std::vector<res::DialogItemData>& children, int depth);

    // Pieces shared by the statements.
    bool resourceId(std::uint16_t& id, SourceLocation& where);
    bool addResource(res::ResourceType type, std::uint16_t id, const SourceLocation& where,
                     res::Result<std::vector<std::uint8_t>> bytes);
    bool number(std::int64_t& value);
    bool word(std::uint16_t& out, const char* what);   // 16 bits, signed or not: -1 is 0xFFFF
    bool signedWord(std::int16_t& out, const char* what);
    bool longWord(std::uint32_t& out, const char* what);  // 32 bits, signed or not
    bool string(std::string& out, const char* what);
    bool comma();
    bool blockStart();
    bool blockEnd();  // takes END or } when it is next
    bool fail(const SourceLocation& where, std::string message);

    TokenCursor in_;
    std::vector<res::ResourceData> resources_;
    std::set<std::pair<res::ResourceType, std::uint16_t>> defined_;
    std::vector<std::string> filesRead_;
    Diagnostic error_;
};

}  // namespace vx::rc
