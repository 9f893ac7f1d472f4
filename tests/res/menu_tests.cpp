/*
 * Checks the menu template format against the program's menu and a small sample. Parsed menus are
 * trees, so flatten turns them into a list that lines up with kProgramMenu by index. One test
 * walks the stored bytes with a ByteReader, so that a size the parser and writer both get wrong
 * still shows. The menu from sampleMenu is built, parsed back and damaged at known offsets.
 */
#include <gtest/gtest.h>

#include <set>

#include "byte_reader.h"
#include "menu_template.h"
#include "res_fixture.h"

namespace vx::res::test {
namespace {

constexpr std::uint16_t kMenuId = 1;

// Depth replaces nesting: 0 for an item on the bar, 1 for an item of its submenu.
struct ExpectedItem {
    int depth;
    std::uint16_t id;
    const char* text;
    std::uint16_t style;
    std::uint16_t attribute;
};

// The menu in stored order, depth first.
constexpr ExpectedItem kProgramMenu[] = {
    {0, 1, "~File", 0x0011, 0},
    {1, 10, "~New", 0x0000, 0x4000},
    {1, 11, "~Open...", 0x0001, 0},
    {1, 12, "~Save\tShift+F3", 0x0000, 0x4000},
    {1, 13, "Save ~As...", 0x0001, 0},
    {1, 0xFFFF, "", 0x0004, 0x4000},
    {1, 14, "A~bout Vexolan...", 0x0001, 0},
    {0, 2, "~Background", 0x0011, 0},
    {1, 20, "~White\tCtrl+W", 0x0001, 0},
    {1, 21, "~Light Gray\tCtrl+L", 0x0001, 0},
    {1, 22, "~Gray\tCtrl+G", 0x0001, 0},
    {1, 23, "~Dark Gray\tCtrl+D", 0x0000, 0x2000},
    {1, 24, "~Black\tCtrl+B", 0x0001, 0},
    {0, 3, "~Forground", 0x0011, 0},
    {1, 30, "~White", 0x0000, 0x2000},
    {1, 31, "~Light Gray", 0x0001, 0},
    {1, 32, "~Gray", 0x0000, 0x4000},
    {1, 33, "~Dark Gray", 0x0001, 0},
    {1, 34, "~Black", 0x0001, 0},
    {0, 4, "E~xit", 0x0011, 0},
    {1, 40, "E~xit Vexolan...\tF3", 0x0001, 0},
    {1, 41, "~Resume Vexolan", 0x0001, 0},
    {0, 5, "F1=Help", 0x0280, 0},
};

// Appends each item before its submenu, so out and texts grow together and share an index. The
// text is copied separately because ExpectedItem has room for a pointer only.
void flatten(const std::vector<MenuItemData>& items, int depth, std::vector<ExpectedItem>& out,
             std::vector<std::string>& texts) {
    for (const MenuItemData& item : items) {
        texts.push_back(item.text);
        out.push_back({depth, item.id, nullptr, item.style, item.attribute});
        flatten(item.submenu, depth + 1, out, texts);
    }
}

TEST(ProgramMenu, ItemsInStoredOrder) {
    auto menu = parseMenuTemplate(programResource(ResourceType::menu, kMenuId));
    ASSERT_TRUE(menu.ok()) << menu.error();
    EXPECT_EQ(menu->codepage, 850);
    std::vector<ExpectedItem> items;
    std::vector<std::string> texts;
    flatten(menu->items, 0, items, texts);
    ASSERT_EQ(items.size(), std::size(kProgramMenu));
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE("item " + std::to_string(i) + " " + kProgramMenu[i].text);
        EXPECT_EQ(items[i].depth, kProgramMenu[i].depth);
        EXPECT_EQ(items[i].id, kProgramMenu[i].id);
        EXPECT_EQ(texts[i], kProgramMenu[i].text);
        EXPECT_EQ(items[i].style, kProgramMenu[i].style);
        EXPECT_EQ(items[i].attribute, kProgramMenu[i].attribute);
    }
}

// Reads the size fields straight from the bytes, apart from the reader under test.
TEST(ProgramMenu, StoredSizesAndCodePages) {
    const auto bytes = programResource(ResourceType::menu, kMenuId);
    // A 10-byte header, 73 bytes for the five bar items and submenus of 105, 118, 83 and 58 bytes
    // make 447.
    ASSERT_EQ(bytes.size(), 447u);
    ByteReader in(bytes);
    std::uint16_t cb = 0, version = 0, codepage = 0, offItems = 0, count = 0;
    ASSERT_TRUE(in.u16(cb) && in.u16(version) && in.u16(codepage) && in.u16(offItems) && in.u16(count));
    EXPECT_EQ(cb, 447);
    EXPECT_EQ(codepage, 850);
    EXPECT_EQ(count, 5);

    struct Sub {
        std::uint16_t cb, count;
    };
    std::vector<Sub> subs;
    in.seek(offItems);
    for (int i = 0; i < count; ++i) {
        std::uint16_t style = 0, attribute = 0, id = 0;
        std::string text;
        // Reading a text for each bar item holds as long as none is a separator, which stores no
        // text, not even a zero.
        ASSERT_TRUE(in.u16(style) && in.u16(attribute) && in.u16(id) && in.cstring(text));
        if (!(style & kMenuStyleSubmenu)) continue;
        // A submenu's size counts from its own first byte, so start has to be taken before its
        // header is read; start + subCb is then the next bar item.
        const std::size_t start = in.position();
        std::uint16_t subCb = 0, subVersion = 0, subCodepage = 0, subOff = 0, subCount = 0;
        ASSERT_TRUE(in.u16(subCb) && in.u16(subVersion) && in.u16(subCodepage) && in.u16(subOff) && in.u16(subCount));
        EXPECT_EQ(subCodepage, 850) << text;
        subs.push_back({subCb, subCount});
        in.seek(start + subCb);
    }
    // Ending exactly here shows that items and submenus leave no gap and no rest.
    EXPECT_EQ(in.position(), 447u);
    ASSERT_EQ(subs.size(), 4u);
    // The submenu header takes 10 bytes and an item 6 plus its text and a zero; the separator
    // takes 6 alone. In stored order that is 10 + 11 + 15 + 21 + 18 + 6 + 24 = 105.
    EXPECT_EQ(subs[0].cb, 105);
    EXPECT_EQ(subs[0].count, 6);
    EXPECT_EQ(subs[1].cb, 118);
    EXPECT_EQ(subs[1].count, 5);
    EXPECT_EQ(subs[2].cb, 83);
    EXPECT_EQ(subs[2].count, 5);
    EXPECT_EQ(subs[3].cb, 58);
    EXPECT_EQ(subs[3].count, 2);
}

TEST(ProgramMenu, EveryIdOccursOnce) {
    std::vector<ExpectedItem> items;
    std::vector<std::string> texts;
    auto menu = parseMenuTemplate(programResource(ResourceType::menu, kMenuId));
    ASSERT_TRUE(menu.ok());
    flatten(menu->items, 0, items, texts);
    std::set<std::uint16_t> ids;
    for (const ExpectedItem& item : items) {
        // The separator's 0xFFFF is not an id to look up, so it is left out. insert reports false
        // for an id already in the set.
        if (item.id != 0xFFFF) {
            EXPECT_TRUE(ids.insert(item.id).second) << item.id;
        }
    }
}

// Fields run style, attribute, id, text, submenu, unlike ExpectedItem. The template comes to 59
// bytes: header 10, ~A 9, its submenu 26 from offset 19, and the last item 14.
MenuTemplate sampleMenu() {
    MenuTemplate menu;
    MenuItemData sub{0x0011, 0, 1, "~A", {}};
    sub.submenu.push_back({0x0004, 0x4000, 0xFFFF, "", {}});
    sub.submenu.push_back({0x0000, 0x2000, 7, "x\ty", {}});
    menu.items.push_back(sub);
    menu.items.push_back({0x0280, 0, 5, "F1=Help", {}});
    return menu;
}

TEST(MenuTemplate, RoundTrip) {
    auto bytes = buildMenuTemplate(sampleMenu());
    ASSERT_TRUE(bytes.ok()) << bytes.error();
    auto parsed = parseMenuTemplate(*bytes);
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    EXPECT_EQ(parsed->items, sampleMenu().items);
}

// Damage that a reader must refuse rather than read past or misplace.
TEST(MenuTemplate, DamagedTemplatesAreRefused) {
    const std::vector<std::uint8_t> good = *buildMenuTemplate(sampleMenu());
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"cut short", {good.begin(), good.end() - 3}});
    auto bigger = good;
    // The size becomes 60 and the pushed byte makes the data 60 long too, so only the items, which
    // end at 59, disagree.
    bigger[0] += 1;  // cb larger than the items
    bigger.push_back(0);
    cases.push_back({"size disagrees with items", bigger});
    auto beyond = good;
    beyond[0] = 0xFF;  // cb past the data
    cases.push_back({"size beyond the data", beyond});
    auto badOffset = good;
    badOffset[6] = 4;  // items inside the header
    cases.push_back({"item offset in the header", badOffset});
    auto noZero = good;
    noZero.back() = 'p';  // last text loses its zero
    cases.push_back({"text without zero", noZero});
    auto subTooBig = good;
    // Offset 19 is the low byte of the submenu's size: 26 + 40 = 66 from there runs past the end
    // at 59.
    subTooBig[19] += 40;  // the submenu claims more than its parent holds
    cases.push_back({"submenu larger than parent", subTooBig});
    for (const Case& c : cases) EXPECT_FALSE(parseMenuTemplate(c.bytes).ok()) << c.what;
}

TEST(MenuTemplate, WriterRefusesWhatTheLayoutCannotHold) {
    MenuTemplate separatorWithText;
    // A separator is stored without text, so accepting this one would lose its text.
    separatorWithText.items.push_back({0x0004, 0, 0xFFFF, "text", {}});
    EXPECT_FALSE(buildMenuTemplate(separatorWithText).ok());

    MenuTemplate submenuWithoutStyle;
    // Without the submenu bit 0x0010 a reader would not look for a nested template and would take
    // its bytes for the next item.
    submenuWithoutStyle.items.push_back({0x0001, 0, 1, "a", {{0x0001, 0, 2, "b", {}}}});
    EXPECT_FALSE(buildMenuTemplate(submenuWithoutStyle).ok());
}

}  // namespace
}  // namespace vx::res::test
