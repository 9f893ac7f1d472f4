#pragma once
// The standard frame window and what it keeps.
#include <vector>

#include "desktop.h"
#include "menu.h"

namespace vx {

struct AccelEntry {
    USHORT fs = 0;
    USHORT key = 0;
    USHORT cmd = 0;
};

struct FrameData final : ControlData {
    ULONG createFlags = 0;
    std::vector<AccelEntry> accels;
    std::vector<std::uint32_t> iconArgb;  // 0xAARRGGBB, iconSize x iconSize
    std::vector<std::uint8_t> iconInvert; // pixels that invert what lies beneath
    int iconSize = 0;
    bool minimized = false;
    bool maximized = false;
    int restoreX = 0, restoreY = 0, restoreCx = 0, restoreCy = 0;
    bool active = false;
    bool fillsScreen = false;  // placed by the shell over the whole screen, and following it
    // A dialog: the frame has no client, its procedure is the dialog's, and it ends with a result.
    bool dialog = false;
    bool dismissed = false;
    USHORT result = 0;
    HWND focusBefore = 0;  // where the focus goes back to when the dialog ends
};

FrameData* frameData(Desktop& d, HWND frame);
// Positions the frame controls and the client in the frame's current size.
void layoutFrame(Desktop& d, HWND frame);
// Lets the user move or size the frame with the mouse (from a press at `start`) or, when
// `keyboard` is set, with the arrow keys.
void trackFrame(Desktop& d, HWND frame, bool sizing, bool keyboard, Point start, int edges);
// The system menu of a frame, opened under its system menu button.
void openSystemMenu(Desktop& d, HWND frame);
// Border thickness of a frame, by its flags.
Size frameBorder(Desktop& d, ULONG createFlags);
// How far from each corner a sizing border sizes both ways: the title bar's height, or the
// border's own thickness where that is more.
Size sizingCorner(Desktop& d, Size border);
bool frameTranslateAccel(Desktop& d, HWND frame, QMSG& msg);
// The frame's icon scaled into a square of `side` with its top left at `at` (raster only).
void drawFrameIcon(Painter& p, const FrameData& fd, Point at, int side);

}  // namespace vx

namespace vx {
// Loads the menu, accelerator table and icon that the flags ask for from a module's resources.
// False for the menu when the flags ask for one that the module does not have.
bool loadFrameResources(Desktop& d, FrameData& fd, ULONG flags, HMODULE hmod, USHORT id,
                        std::vector<MenuItem>& menu);
// An icon of a module's resources, square, as the system draws it.
bool loadModuleIcon(HMODULE hmod, USHORT id, std::vector<std::uint32_t>& argb, std::vector<std::uint8_t>& invert,
                    int& size);
}  // namespace vx

namespace vx {
HWND createStdWindow(Desktop& d, HWND parent, ULONG flStyle, ULONG flags, PCSZ clientClass, PCSZ title,
                     ULONG styleClient, HMODULE hmod, USHORT id, HWND* clientOut);
}  // namespace vx
