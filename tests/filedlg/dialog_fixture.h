#pragma once
// The file dialog on a headless desktop, run the way the program runs it, over drives C: and
// A: on fixture folders: C:\DATA holds directories and files of every kind the lists meet.
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "filedlg.h"
#include "headless_desktop.h"
#include "kernel_fixture.h"
#include "shell.h"
#include "vexolan.h"

class FileDialogTest : public KernelTest {
protected:
    using Step = std::function<void(HWND dlg)>;
    static constexpr USHORT kStuck = 0xEEEE;

    void SetUp() override {
        KernelTest::SetUp();
        fs::create_directories(c() / "DATA" / "SUB");
        fs::create_directories(c() / "DATA" / "my.dir");
        fs::create_directories(c() / "DATA" / ".git");
        fs::create_directories(c() / "DATA" / "Long Folder");
        for (const char* name : {"report.vxn", "TWO.VXN", ".hidden.vxn", "notes.txt", "SUB/f.vxn"})
            writeHostFile(c() / "DATA" / name, "0\r\n");
        writeHostFile(a() / "A.VXN", "0\r\n");
        ASSERT_EQ(DosChDir("\\DATA", 0), 0);
        hd = std::make_unique<vxtest::HeadlessDesktop>();
        ASSERT_TRUE(hd->opened());
        std::strcpy(szFileName, "C:\\BEFORE.VXN");
        fFileChosen = 0;
        fOpenDialog = 1;
    }
    void TearDown() override {
        hd.reset();
        KernelTest::TearDown();
    }

    // Runs the dialog; each step runs when it waits for input, and may look at it and queue
    // more. A dialog still up after the last step is ended with kStuck.
    USHORT run(std::vector<Step> steps) {
        std::size_t next = 0;
        hd->presenter().onIdle = [&](vx::HeadlessPresenter& p) {
            HWND dlg = WinQueryActiveWindow(HWND_DESKTOP, FALSE);
            if (next < steps.size())
                steps[next++](dlg);
            else
                WinDismissDlg(dlg, kStuck);
            // The loop takes a silent device for one that has gone away.
            if (p.scriptEmpty()) p.push(vxtest::mouseEvent(vx::InputEvent::Type::MouseMove, {0, 0}));
        };
        USHORT result = WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, FILEDLGPROC, 0, IDD_FILE, NULL);
        hd->presenter().onIdle = nullptr;
        return result;
    }

    static std::vector<std::string> items(HWND dlg, USHORT id) {
        std::vector<std::string> all;
        SHORT n = SHORT(SHORT1FROMMR(WinSendDlgItemMsg(dlg, id, LM_QUERYITEMCOUNT, 0, 0)));
        for (SHORT i = 0; i < n; ++i) {
            char buf[CCHPATHMAX];
            WinSendDlgItemMsg(dlg, id, LM_QUERYITEMTEXT, MPFROM2SHORT(i, sizeof buf), MPFROMP(buf));
            all.push_back(buf);
        }
        return all;
    }
    static std::string text(HWND dlg, USHORT id) {
        char buf[CCHPATHMAX + 8];
        WinQueryDlgItemText(dlg, id, sizeof buf, buf);
        return buf;
    }
    vx::Rect rectOf(HWND dlg, USHORT id) {
        vx::Desktop& d = hd->desktop();
        return d.screenRect(*d.find(WinWindowFromID(dlg, id)));
    }

    void push(const vx::InputEvent& e) { hd->presenter().push(e); }
    void clickAt(vx::Point at) {
        push(vxtest::mouseEvent(vx::InputEvent::Type::MouseDown, at));
        push(vxtest::mouseEvent(vx::InputEvent::Type::MouseUp, at));
    }
    // A click on an item of a list, or two for a double click; a click on the title first, so
    // that no click before counts as the first of a double click.
    void clickItem(HWND dlg, USHORT list, const std::string& item, bool twice) {
        std::vector<std::string> all = items(dlg, list);
        auto it = std::find(all.begin(), all.end(), item);
        ASSERT_NE(it, all.end()) << item;
        vx::Rect title = rectOf(dlg, IDC_TITLE);
        clickAt({title.x0 + 1, title.y0});
        vx::Rect r = rectOf(dlg, list);
        vx::Point at{r.x0 + 2, r.y0 + int(it - all.begin())};
        clickAt(at);
        if (twice) clickAt(at);
    }
    void clickButton(HWND dlg, USHORT id) {
        vx::Rect r = rectOf(dlg, id);
        clickAt({(r.x0 + r.x1) / 2, r.y0});
    }
    void press(vx::Key k) { push(vxtest::keyEvent(k)); }
    // The text, into the entry field; from the first tab stop (the OK button) Tab goes there
    // by way of the cancel button.
    void typeIntoEntry(const std::string& typed, bool fromFirstTabStop = true) {
        if (fromFirstTabStop) {
            press(vx::Key::Tab);
            press(vx::Key::Tab);
        }
        for (unsigned char ch : typed) push(vxtest::keyEvent(vx::Key::Character, 0, ch));
    }

    std::unique_ptr<vxtest::HeadlessDesktop> hd;
};
