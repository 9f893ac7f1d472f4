// A system value that changed takes effect where the window system uses it.
#include "desktop.h"

namespace vx {

void Desktop::sysValueChanged(SHORT id) {
    switch (id) {
        case SV_CXSIZEBORDER: case SV_CYSIZEBORDER: case SV_CXBORDER: case SV_CYBORDER:
        case SV_CXDLGFRAME: case SV_CYDLGFRAME: case SV_CXVSCROLL: case SV_CYHSCROLL:
        case SV_CYVSCROLLARROW: case SV_CXHSCROLLARROW: case SV_CYVSLIDER: case SV_CXHSLIDER:
        case SV_CYTITLEBAR: case SV_CXMINMAXBUTTON: case SV_CYMINMAXBUTTON: case SV_CYMENU: {
            // Frames lay themselves out again; their clients hear of it through WM_SIZE.
            std::vector<HWND> tops = desktopWindow().children;
            for (HWND h : tops) send(h, WM_SYSVALUECHANGED, MPFROMSHORT(id), 0);
            break;
        }
        case SV_CURSORRATE:
            cursor_.rateChanged(*this);
            break;
        default:
            // The others are read where they are used: mouse, scroll bar repeat and alarms.
            break;
    }
}

}  // namespace vx
