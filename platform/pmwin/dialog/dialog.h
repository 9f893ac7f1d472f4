#pragma once
// The dialog manager: dialogs made from templates, run modally, with the keyboard interface
// of their items.
#include <cstdint>
#include <span>

#include "desktop.h"

namespace vx {

// A dialog's items are the children of its frame, made in template order at the bottom of the
// z-order one after another: the frame's children list them in template order, which is also
// the tab order.

// Makes the dialog of a template with every item in template order, hidden, fitted to the
// screen when the template is larger (dialog_fit.h), and sends it WM_INITDLG; the focus goes to the first tab stop unless the procedure answers TRUE. Returns
// 0 when the template cannot be read or an item cannot be made.
HWND createDialog(Desktop& d, HWND parent, HWND owner, PFNWP proc, std::span<const std::uint8_t> dlgTemplate,
                  PVOID createParams);
// Shows the dialog and runs it, its owner disabled, until it is dismissed; returns the result
// given to WinDismissDlg, DID_ERROR when the dialog went away without one.
USHORT processDialog(Desktop& d, HWND dialog);
// The item of `dialog` that holds `h` (a control or a window inside one), or 0.
HWND dialogItemOf(Desktop& d, HWND dialog, HWND h);

}  // namespace vx
