// Running a dialog modally: WinDlgBox, WinDismissDlg.
#include "dialog.h"
#include "frame.h"
#include "modal_loop.h"
#include "module_resources.h"
#include "resource_file.h"

namespace vx {

// Runs a dialog modally until its FrameData says dismissed or the window is gone. WinDismissDlg
// only records the result, sets that mark and hides the frame, so the window outlives the loop and
// WinDlgBox can still read its saved focus before destroying it.
USHORT processDialog(Desktop& d, HWND dlg) {
    Window* w = d.find(dlg);
    FrameData* fd = frameData(d, dlg);
    if (!w || !fd || !fd->dialog) return DID_ERROR;
    // The owner's top-level window takes no input while the dialog runs.
    HWND ownerFrame = d.frameOf(w->owner);
    if (ownerFrame == dlg) ownerFrame = 0;
    Window* of = d.find(ownerFrame);
    // Remembered so that an owner already disabled on entry, say by an outer dialog, is not
    // enabled at the end.
    const bool disabledOwner = of && of->enabled();
    if (disabledOwner) d.enableWindow(ownerFrame, false);
    // The procedure may have dismissed the dialog during WM_INITDLG; it is then not shown or
    // activated.
    if (!fd->dismissed) {
        d.setWindowPos(*w, HWND_TOP, 0, 0, 0, 0, SWP_SHOW | SWP_ZORDER);
        d.activate(dlg);
    }
    runModalUntil(d, [&] {
        // Looked up again at each test, because a handled message may destroy the dialog and leave
        // the earlier pointer dangling.
        FrameData* f = frameData(d, dlg);
        return !f || f->dismissed;
    });
    fd = frameData(d, dlg);
    USHORT result = fd ? fd->result : USHORT(DID_ERROR);
    // Cleared so that a later run of the same window does not end at once.
    if (fd) fd->dismissed = false;
    if (disabledOwner && d.find(ownerFrame)) d.enableWindow(ownerFrame, true);
    return result;
}

}  // namespace vx

using vx::Desktop;

extern "C" {

USHORT WinDlgBox(HWND hwndParent, HWND hwndOwner, PFNWP pfnDlgProc, HMODULE hmod, USHORT idDlg,
                 PVOID pCreateParams) {
    Desktop* d = Desktop::get();
    // Module 0 is the program's own resources; the platform loads no other modules.
    if (!d || hmod != 0) return DID_ERROR;
    auto file = vx::res::ResourceFile::parse(vx::res::moduleResources());
    if (!file.ok()) return DID_ERROR;
    auto bytes = file.value().find(vx::res::ResourceType::dialog, idDlg);
    if (!bytes) return DID_ERROR;
    HWND dlg = vx::createDialog(*d, hwndParent, hwndOwner, pfnDlgProc, *bytes, pCreateParams);
    if (!dlg) return DID_ERROR;
    USHORT result = vx::processDialog(*d, dlg);
    vx::FrameData* fd = vx::frameData(*d, dlg);
    // Read before destroyWindow, since the frame's data goes with the window.
    HWND back = fd ? fd->focusBefore : 0;
    d->destroyWindow(dlg);
    if (d->find(back)) {
        if (HWND f = d->frameOf(back)) d->activate(f);
        d->setFocus(back);
    }
    return result;
}

BOOL WinDismissDlg(HWND hwndDlg, USHORT usResult) {
    Desktop* d = Desktop::get();
    vx::Window* w = d ? d->find(hwndDlg) : nullptr;
    vx::FrameData* fd = w ? vx::frameData(*d, hwndDlg) : nullptr;
    if (!fd || !fd->dialog) return FALSE;
    fd->dismissed = true;
    fd->result = usResult;
    // Hidden at once: what it covered comes back before its procedure returns.
    d->setWindowPos(*w, 0, 0, 0, 0, 0, SWP_HIDE);
    return TRUE;
}

}  // extern "C"
