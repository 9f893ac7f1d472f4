/*
 * Parses a dialog template: one frame window holding a tree of controls. dialogItem reads one
 * window, and controls reads the block of its children by calling dialogItem again, so the nesting
 * of the script becomes the nesting of the children vectors. The depth passed along bounds this
 * recursion. The tree is built into a resource only after the closing END has been read.
 */
#include "script_parser.h"

namespace vx::rc {

namespace {

constexpr std::uint32_t kPredefinedClassMark = 0xFFFF0000;
constexpr std::uint16_t kFrameClass = 1;  // WC_FRAME
constexpr int kMaxDialogDepth = 16;

}  // namespace

bool ScriptParser::dialogStatement() {
    std::uint16_t id = 0;
    SourceLocation where;
    res::DialogTemplateData dialog;
    if (!resourceId(id, where) || !blockStart()) return false;
    if (!in_.take(in_.nextIsWord("DIALOG"))) return fail(in_.where(), "DIALOG expected");
    if (!dialogItem(dialog.window, true, 0)) return false;
    if (!blockEnd()) return fail(in_.where(), "END of the dialog template expected; a template holds one DIALOG");
    return addResource(res::ResourceType::dialog, id, where, res::buildDialogTemplate(dialog));
}

bool ScriptParser::controls(std::vector<res::DialogItemData>& children, int depth) {
    // The frame is read at depth 0 and its block at 1, so blocks may nest 16 deep; the 17th is
    // refused before its start is read.
    if (depth > kMaxDialogDepth) return fail(in_.where(), "windows nested too deeply");
    if (!blockStart()) return false;
    while (!blockEnd()) {
        if (in_.atEnd()) return fail(in_.where(), "END of the controls expected");
        if (!in_.take(in_.nextIsWord("CONTROL"))) return fail(in_.where(), "CONTROL expected before '" + in_.peek()->text + "'");
        res::DialogItemData child;
        if (!dialogItem(child, false, depth)) return false;
        children.push_back(std::move(child));
    }
    return true;
}

// DIALOG text, id, x, y, cx, cy, style [, flags] BEGIN ... END
// CONTROL text, id, x, y, cx, cy, class, style [BEGIN ... END]
bool ScriptParser::dialogItem(res::DialogItemData& item, bool frame, int depth) {
    if (!in_.atEnd() && in_.peek()->kind == TokenKind::string) {
        item.text = in_.next().text;
    } else {
        std::uint16_t resource = 0;
        if (!word(resource, "text or resource id")) return false;
        // A resource id takes the place of the text as '#' and the decimal number: 12 becomes
        // "#12".
        item.text = "#" + std::to_string(resource);
    }
    if (!comma() || !word(item.id, "window id") || !comma() || !signedWord(item.x, "x") || !comma() ||
        !signedWord(item.y, "y") || !comma() || !signedWord(item.cx, "cx") || !comma() ||
        !signedWord(item.cy, "cy") || !comma())
        return false;

    if (frame) {
        item.predefinedClass = kFrameClass;
        std::uint32_t flags = 0;
        if (!longWord(item.style, "style")) return false;
        if (in_.take(in_.nextIsPunct(",")) && !longWord(flags, "frame creation flags")) return false;
        // Low byte first, whatever the host's byte order: flags 0x00000102 give 02 01 00 00.
        // Without flags there are still four bytes, all zero.
        item.controlData = {static_cast<std::uint8_t>(flags), static_cast<std::uint8_t>(flags >> 8),
                            static_cast<std::uint8_t>(flags >> 16), static_cast<std::uint8_t>(flags >> 24)};
        return controls(item.children, depth + 1);
    }

    const SourceLocation classAt = in_.where();
    if (!in_.atEnd() && in_.peek()->kind == TokenKind::string) {
        item.className = in_.next().text;
        if (item.className.empty()) return fail(classAt, "class name is empty");
    } else {
        std::uint32_t cls = 0;
        if (!longWord(cls, "class")) return false;
        // The high half must be the mark and the low half a nonzero number, which alone is kept:
        // 0xFFFF0003 gives class 3, while 3 and 0xFFFF0000 are refused.
        if ((cls & 0xFFFF0000) != kPredefinedClassMark || (cls & 0xFFFF) == 0)
            return fail(classAt, "class must be a WC_ class or a \"class name\"");
        item.predefinedClass = static_cast<std::uint16_t>(cls);
    }
    if (!comma() || !longWord(item.style, "style")) return false;
    // A control's block is optional; the frame's is not. The token is only looked at here, since
    // controls() reads it through blockStart().
    if (in_.nextIsWord("BEGIN") || in_.nextIsPunct("{")) return controls(item.children, depth + 1);
    return true;
}

}  // namespace vx::rc
