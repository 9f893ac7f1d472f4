/*
 * Checks dialog templates, which store a window and its controls as a tree. For the program's own
 * dialogs, expectDialog parses the embedded resource and compares it with a hand-written list of
 * controls in stored order. The last test builds a template with nested controls, parses it back
 * and then damages single bytes.
 */
#include <gtest/gtest.h>

#include "dialog_template.h"
#include "res_fixture.h"

namespace vx::res::test {
namespace {

// Style bits in the upper half mean the same for every window class, while those in the lower half
// belong to the class: 0x0001 on a label says nothing about a button.
constexpr std::uint32_t kVisible = 0x80000000, kClipSiblings = 0x10000000, kSaveBits = 0x04000000;
constexpr std::uint32_t kGroup = 0x10000, kTabStop = 0x20000;
constexpr std::uint32_t kDialogStyle = kVisible | kClipSiblings | kSaveBits | 0x80 | 0x10;
constexpr std::uint32_t kLabel = kVisible | kGroup | 0x0001;
constexpr std::uint32_t kButton = kVisible | kTabStop;
constexpr std::uint16_t kFrame = 1, kButtonClass = 3, kStatic = 5, kEntryField = 6, kListBox = 7;

struct ExpectedControl {
    std::uint16_t cls;
    std::uint16_t id;
    std::uint32_t style;
    std::int16_t x, y, cx, cy;
    const char* text;  // null: left to the wording of the program
};

// Holds what the program's dialogs share, such as code page, frame style and a window id equal to
// the resource id. A fatal check ends only this helper, not the test that called it.
void expectDialog(std::uint16_t id, std::int16_t x, std::int16_t y, std::int16_t cx, std::int16_t cy,
                  const std::vector<ExpectedControl>& controls) {
    auto dialog = parseDialogTemplate(programResource(ResourceType::dialog, id));
    ASSERT_TRUE(dialog.ok()) << dialog.error();
    EXPECT_EQ(dialog->type, 0);
    EXPECT_EQ(dialog->codepage, 850);
    EXPECT_EQ(dialog->status, 1);
    // 0xFFFF names no item; the parser accepts it, although it refuses an ordinary item number
    // past the end.
    EXPECT_EQ(dialog->focusItem, 0xFFFF);
    const DialogItemData& w = dialog->window;
    EXPECT_EQ(w.predefinedClass, kFrame);
    EXPECT_EQ(w.id, id);
    EXPECT_EQ(w.style, kDialogStyle);
    EXPECT_EQ((std::vector<std::int16_t>{w.x, w.y, w.cx, w.cy}), (std::vector<std::int16_t>{x, y, cx, cy}));
    EXPECT_EQ(w.text, "");
    EXPECT_EQ(w.controlData, (std::vector<std::uint8_t>{0, 0, 0, 0}));  // no frame creation flags
    // Has to stop on a mismatch, because the loop indexes both lists with one counter.
    ASSERT_EQ(w.children.size(), controls.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        SCOPED_TRACE("control " + std::to_string(i + 1));
        const DialogItemData& c = w.children[i];
        const ExpectedControl& e = controls[i];
        EXPECT_EQ(c.predefinedClass, e.cls);
        EXPECT_EQ(c.id, e.id);
        EXPECT_EQ(c.style, e.style);
        EXPECT_EQ((std::vector<std::int16_t>{c.x, c.y, c.cx, c.cy}), (std::vector<std::int16_t>{e.x, e.y, e.cx, e.cy}));
        if (e.text) {
            EXPECT_EQ(c.text, e.text);
        } else {
            EXPECT_FALSE(c.text.empty());
        }
        EXPECT_TRUE(c.controlData.empty());
        EXPECT_TRUE(c.children.empty());
    }
}

TEST(ProgramDialogs, About) {
    const std::uint32_t centred = kLabel | 0x0100 | 0x0400;
    // The icon and the OK button both have id 1 and the plain labels share 0xFFFF, so controls can
    // only be matched by position.
    expectDialog(256, 27, 24, 194, 71,
                 {
                     {kStatic, 1, kVisible | kGroup | 0x0003, 4, 51, 21, 16, "#1"},
                     {kButtonClass, 1, kButton, 75, 3, 38, 12, "OK"},
                     {kStatic, 0xFFFF, centred, 30, 52, 133, 8, "Vexolan"},
                     {kStatic, 0xFFFF, centred, 29, 32, 134, 8, nullptr},
                     {kStatic, 0xFFFF, centred, 30, 20, 133, 8, nullptr},
                 });
}

TEST(ProgramDialogs, File) {
    // Coordinates are signed, hence the -22, and count upwards from the bottom left: the heading
    // at 176 is above the buttons at 11. Texts are compared exactly, so the spellings are those
    // stored.
    expectDialog(257, 69, -22, 236, 188,
                 {
                     {kStatic, 262, kLabel | 0x0100, 2, 176, 231, 8, "Open FIle"},
                     {kStatic, 0xFFFF, kLabel, 17, 161, 205, 8, "Use the Mouse to choose file, or type filename."},
                     {kStatic, 0xFFFF, kLabel, 3, 147, 78, 8, "Current Directory:"},
                     {kStatic, 0xFFFF, kLabel, 7, 132, 48, 8, "Filename:"},
                     {kStatic, 0xFFFF, kLabel | 0x0100, 14, 117, 95, 8, "Directories"},
                     {kStatic, 0xFFFF, kLabel | 0x0100, 127, 117, 96, 8, "Files"},
                     {kListBox, 258, kVisible, 11, 35, 100, 78, ""},
                     {kListBox, 259, kVisible, 124, 35, 100, 78, ""},
                     {kButtonClass, 1, kButton | 0x0400, 35, 11, 65, 12, "Open"},
                     {kButtonClass, 2, kButton, 132, 11, 65, 12, "Esc=Cancel"},
                     {kStatic, 260, kLabel, 83, 147, 148, 8, ""},
                     {kEntryField, 261, kVisible | kTabStop | 0x0004 | 0x0008, 61, 131, 170, 8, ""},
                 });
}

TEST(DialogTemplate, RoundTripWithNamedClassesAndNesting) {
    DialogTemplateData dialog;
    dialog.focusItem = 2;
    dialog.window = {0, 1, "", "Title", 0x80000000, -5, 6, 100, 50, 300, {0x0C, 0, 0, 0}, {}};
    // A class name goes with class number 0; the other items have a number and an empty name.
    DialogItemData group{0, 0, "MyClass", "", 0x1, 1, 2, 3, 4, 10, {}, {}};
    group.children.push_back({0, 3, "", "inner", 0x2, 0, 0, 1, 1, 11, {}, {}});
    // push_back stores a copy, so the inner control has to be in the group before this.
    dialog.window.children.push_back(group);
    dialog.window.children.push_back({0, 5, "", "", 0, 0, 0, 0, 0, 12, {}, {}});

    auto bytes = buildDialogTemplate(dialog);
    ASSERT_TRUE(bytes.ok()) << bytes.error();
    // The template begins with its own size, low byte first.
    EXPECT_EQ((*bytes)[0] | (*bytes)[1] << 8, static_cast<int>(bytes->size()));
    auto parsed = parseDialogTemplate(*bytes);
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    EXPECT_EQ(parsed->focusItem, 2);
    EXPECT_EQ(parsed->window, dialog.window);

    auto damaged = *bytes;
    // The window follows a 14-byte header and its child count lies two bytes in; it really has
    // two.
    damaged[14 + 2] = 9;  // the window claims nine children
    EXPECT_FALSE(parseDialogTemplate(damaged).ok());
    damaged = *bytes;
    // The tree has four items, the window included, so counting from 0 the last is 3.
    damaged[10] = 4;  // focus on an item that does not exist
    EXPECT_FALSE(parseDialogTemplate(damaged).ok());
}

}  // namespace
}  // namespace vx::res::test
