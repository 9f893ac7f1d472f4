#include "program_session.h"

#include <string>

#include "cell_surface.h"
#include "client.h"
#include "headless_presenter.h"
#include "raster_surface.h"
#include "shell.h"
#include "vexolan.h"

namespace bench {

ProgramSession::ProgramSession(Screen screen, int rows) {
    auto device = std::make_unique<vx::Device>();
    device->name = "headless";
    // Room for the frame around the client; the client is sized exactly below.
    if (screen == Screen::Cells)
        device->surface = std::make_unique<vx::CellSurface>(vx::Size{80, rows + 8});
    else
        device->surface = std::make_unique<vx::RasterSurface>(vx::Size{640, rows * 16 + 120});
    device->presenter = std::make_unique<vx::HeadlessPresenter>();
    vx::DesktopOptions options;
    options.device = std::move(device);
    options.font = screen == Screen::Cells ? vx::makeCellFont() : vx::makeTestFont();
    std::string error;
    opened_ = vx::Desktop::open(std::move(options), error);
    if (!opened_) return;
    createWindow();
    int rowHeight = screen == Screen::Cells ? 1 : 16;
    sizeClient(cxTextTotal, rows * rowHeight);
}

ProgramSession::ProgramSession() {
    std::string error;
    opened_ = vx::Desktop::open({}, error);
    if (opened_) createWindow();
}

ProgramSession::~ProgramSession() {
    if (opened_) vx::Desktop::close();
}

void ProgramSession::createWindow() {
    static CHAR szClientClass[] = "Vexolan-";
    szFileName[0] = 0;
    sVscrollPos = sHscrollPos = 0;
    WinRegisterClass(1, szClientClass, CLIENTWNDPROC, CS_SIZEREDRAW, 0);
    hwndFrame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flFrameFlags, szClientClass, "Vexolan-[untitled]", 0,
                                   0, ID_RESOURCE, &hwndClient);
    pump();
}

void ProgramSession::sizeClient(int cx, int cy) {
    // The menu bar may wrap at a new width, so the frame is adjusted until the client fits.
    for (int tries = 0; tries < 4; ++tries) {
        vx::Window* f = desktop().find(hwndFrame);
        vx::Window* c = desktop().find(hwndClient);
        if (!f || !c || (c->cx == cx && c->cy == cy)) break;
        WinSetWindowPos(hwndFrame, 0, 0, 0, SHORT(f->cx + cx - c->cx), SHORT(f->cy + cy - c->cy), SWP_SIZE);
        pump();
    }
}

void ProgramSession::key(vx::Key k) {
    vx::InputEvent e;
    e.type = vx::InputEvent::Type::KeyDown;
    e.key = k;
    desktop().handleEvent(e);
    pump();
}

void ProgramSession::repaintClient() {
    WinInvalidateRect(hwndClient, nullptr, FALSE);
    pump();
}

void ProgramSession::pump() {
    QMSG m{};
    // Taking the last message from an empty queue also shows the screen.
    while (desktop().nextMessage(m, true, false))
        if (m.msg != WM_QUIT) desktop().send(m.hwnd, m.msg, m.mp1, m.mp2);
}

}  // namespace bench
