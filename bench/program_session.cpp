#include "program_session.h"

#include <string>

#include "cell_surface.h"
#include "client.h"
#include "headless_presenter.h"
#include "raster_surface.h"
#include "shell.h"
#include "test_font.h"
#include "vexolan.h"

namespace bench {

ProgramSession::ProgramSession(Screen screen, int rows) {
    auto device = std::make_unique<vx::Device>();
    device->name = "headless";
    vx::DesktopOptions options;
    std::string error;
    // Pixels are measured with the font the program shows on a 640x480 screen, and with the
    // test font only where that font cannot be found.
    if (screen == Screen::Raster) options.font = vx::openSystemFont(480, error);
    if (screen == Screen::Raster && !options.font) options.font = vx::makeTestFont();
    if (screen == Screen::Cells) options.font = vx::makeCellFont();
    int rowHeight = options.font->info().maxBaselineExt;
    // Room for the frame around the client; the client is sized exactly below.
    if (screen == Screen::Cells)
        device->surface = std::make_unique<vx::CellSurface>(vx::Size{80, rows + 8});
    else
        device->surface = std::make_unique<vx::RasterSurface>(vx::Size{640, rows * rowHeight + 120});
    device->presenter = std::make_unique<vx::HeadlessPresenter>();
    options.device = std::move(device);
    opened_ = vx::Desktop::open(std::move(options), error);
    if (!opened_) return;
    createWindow();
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
