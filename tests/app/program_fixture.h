#pragma once
// The program's main window on a headless desktop, started the way main starts it.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "client.h"
#include "headless_desktop.h"
#include "kernel_services.h"
#include "program_state.h"
#include "recorded_calls.h"
#include "shell.h"
#include "vexolan.h"

int VexolanMain(int argc, char* argv[]);

// The program started with no arguments, as a user starts it.
inline int RunVexolan() {
    static char program[] = "vexolan";
    char* argv[] = {program, nullptr};
    return VexolanMain(1, argv);
}

class ProgramTest : public testing::Test {
protected:
    void TearDown() override { hd.reset(); }

    static void resetProgramState() {
        vxtest::resetProgramState();
        recorded::clear();
    }

    void start(vxtest::HeadlessDesktop::Kind kind = vxtest::HeadlessDesktop::Kind::Cells, vx::Size size = {80, 25},
               bool systemFont = false) {
        resetProgramState();
        hd = std::make_unique<vxtest::HeadlessDesktop>(kind, size, systemFont);
        ASSERT_TRUE(hd->opened());
        static CHAR szClass[] = "Vexolan-";
        WinRegisterClass(1, szClass, CLIENTWNDPROC, CS_SIZEREDRAW, 0);
        hwndFrame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flFrameFlags, szClass, "Vexolan-[untitled]", 0, 0,
                                       ID_RESOURCE, &hwndClient);
        ASSERT_NE(hwndFrame, 0u);
        hd->pump();
    }

    // Screen rectangle of the client window.
    vx::Rect clientRect() {
        vx::Desktop& d = hd->desktop();
        return d.screenRect(*d.find(hwndClient));
    }

    // Resizes the client to an exact size by sizing the frame around it.
    void sizeClient(int cx, int cy) {
        vx::Desktop& d = hd->desktop();
        // The menu bar may wrap at a new width, so the frame is adjusted until the client fits.
        for (int tries = 0; tries < 4; ++tries) {
            vx::Window* f = d.find(hwndFrame);
            vx::Window* c = d.find(hwndClient);
            if (c->cx == cx && c->cy == cy) break;
            WinSetWindowPos(hwndFrame, 0, 0, 0, SHORT(f->cx + cx - c->cx), SHORT(f->cy + cy - c->cy), SWP_SIZE);
            hd->pump();
        }
    }

    std::unique_ptr<vxtest::HeadlessDesktop> hd;
};

// A program test whose drive (C:, unless another letter is asked for) is a fresh temporary
// folder, removed again after the test.
class ScratchDriveTest : public ProgramTest {
protected:
    void SetUp() override { mapDrives(); }
    void TearDown() override {
        ProgramTest::TearDown();
        ::unsetenv("PM_DRIVES");
        vx::kernel().reset();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    // `before`: drive map entries ahead of the scratch drive's, each ending in ';'.
    void mapDrives(const std::string& before = "", char letter = 'C') {
        char name[] = "/tmp/vxdrive-XXXXXX";
        ASSERT_NE(::mkdtemp(name), nullptr);
        root = name;
        ::setenv("PM_DRIVES", (before + letter + "=" + root.string()).c_str(), 1);
        vx::kernel().reset();
    }
    std::filesystem::path root;
};
