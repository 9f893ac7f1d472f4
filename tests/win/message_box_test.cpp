// A message box's text is broken into lines that fit the screen: at blanks, inside a word that
// is wider than a line, and at the text's own line ends; the box stays on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "headless_desktop.h"

namespace {

using Kind = vxtest::HeadlessDesktop::Kind;

// A DOS path of the longest length a file name may have, 79 characters.
const std::string kPath = "C:\\ABCDEFGH\\ABCDEFGH\\ABCDEFGH\\ABCDEFGH\\ABCDEFGH\\ABCDEFGH\\ABCDEFG.X\\ABCDEFGH.VXN";
const std::string kFailure = "File - " + kPath + " not opened";
const std::string kLongWord(100, 'w');

// What a shown box looks like: where its frame and client are, and its buttons.
struct Shown {
    vx::Rect frame, client;
    std::vector<vx::Rect> buttons;
};

// Shows `text` with an icon and an OK button; `look` sees the box on the screen, then Esc ends it.
void showBox(vxtest::HeadlessDesktop& hd, const std::string& text, const std::function<void(const Shown&)>& look) {
    vx::Desktop& d = hd.desktop();
    bool seen = false;
    hd.presenter().onIdle = [&](vx::HeadlessPresenter& p) {
        if (!seen) {
            seen = true;
            for (HWND frame : d.desktopWindow().children) {
                vx::Window* client = d.find(d.childWithId(frame, FID_CLIENT));
                if (!client || client->wclass->name != "#msgbox") continue;
                Shown s{d.screenRect(*d.find(frame)), d.screenRect(*client), {}};
                for (HWND b : client->children) s.buttons.push_back(d.screenRect(*d.find(b)));
                look(s);
            }
        }
        p.push(vxtest::keyEvent(vx::Key::Escape));
    };
    EXPECT_EQ(WinMessageBox(HWND_DESKTOP, HWND_DESKTOP, text.c_str(), "Vexolan-", 0, MB_OK | MB_ICONEXCLAMATION),
              MBID_OK);
    hd.presenter().onIdle = nullptr;
    EXPECT_TRUE(seen);
}

bool onScreen(const vx::Rect& r, vx::Size screen) { return r.intersect({0, 0, screen.w, screen.h}) == r; }

// At 80 by 25 a line holds 69 characters: the screen's 80 less the border, the icon's 5 and 4 to
// spare.
TEST(MessageBoxText, BreaksToFitTheScreenOnCells) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"the failure with the longest path", kFailure,
         {"File -", kPath.substr(0, 69), kPath.substr(69) + " not opened"}},
        {"a word longer than a line", "a " + kLongWord, {"a", kLongWord.substr(0, 69), kLongWord.substr(69)}},
        {"line ends of its own", "one\r\ntwo\n\nthree", {"one", "two", "", "three"}},
        {"a short text", "Help not yet implemented", {"Help not yet implemented"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vxtest::HeadlessDesktop hd(Kind::Cells, {80, 25});
        ASSERT_TRUE(hd.opened());
        vx::Desktop& d = hd.desktop();
        const vx::MessageBoxMetrics mm = d.look().messageBoxMetrics(d.font().info());
        std::vector<std::string> rows;
        std::string screen;
        showBox(hd, c.text, [&](const Shown& s) {
            screen = hd.screenText();
            EXPECT_TRUE(onScreen(s.frame, {80, 25}));
            // The rows between the top margin and the gap above the buttons, right of the icon.
            const int x = s.client.x0 + mm.textLeft + mm.iconAdvance;
            for (int y = s.client.y0 + mm.margin; y < s.buttons.at(0).y0 - mm.textGap; ++y) {
                std::string row = hd.text(x, y, s.client.x1 - x);
                row.erase(row.find_last_not_of(' ') + 1);
                rows.push_back(row);
            }
        });
        SCOPED_TRACE(screen);
        EXPECT_EQ(rows, c.lines);
    }
}

// With the test font a character is 7 pixels across, and each one that is not a blank leaves a
// 5 by 10 block of the text's colour: all of them show inside the box, in as many bands as the
// text has lines.
TEST(MessageBoxText, BreaksToFitTheScreenOnPixels) {
    struct Case {
        const char* name;
        std::string text;
        int lines;
    } cases[] = {
        {"the failure with the longest path", kFailure, 3},  // before the path, the path, the rest
        {"a word longer than a line", kLongWord, 2},
        {"line ends of its own", "one\r\ntwo\nthree", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vxtest::HeadlessDesktop hd(Kind::Raster, {640, 480});
        ASSERT_TRUE(hd.opened());
        vx::Desktop& d = hd.desktop();
        const vx::MessageBoxMetrics mm = d.look().messageBoxMetrics(d.font().info());
        const vx::Rgb ink = d.look().dialogTextColour();
        int inked = 0, bands = 0;
        showBox(hd, c.text, [&](const Shown& s) {
            EXPECT_TRUE(onScreen(s.frame, {640, 480}));
            // The text's part of the client: right of the icon and above the buttons.
            const vx::Rect text{s.client.x0 + mm.textLeft + mm.iconAdvance, s.client.y0, s.client.x1,
                                s.buttons.at(0).y0};
            bool inBand = false;
            for (int y = text.y0; y < text.y1; ++y) {
                int row = 0;
                for (int x = text.x0; x < text.x1; ++x) row += hd.raster().pixel(x, y) == ink;
                inked += row;
                bands += row > 0 && !inBand;
                inBand = row > 0;
            }
        });
        const auto marks = std::count_if(c.text.begin(), c.text.end(), [](char ch) { return ch > ' '; });
        EXPECT_EQ(inked, 50 * marks);
        EXPECT_EQ(bands, c.lines);
    }
}

}  // namespace
