#pragma once
// How the system's own windows look: one implementation for cells, one for pixels.
#include <string_view>

#include "painter.h"

namespace vx {

enum class FrameButton { Minimize, Maximize, Restore };
enum class MessageIcon { None, Question, Warning, Information, Error };

struct ScrollBarLook {
    bool vertical = true;
    bool enabled = true;
    int sliderStart = 0;   // along the bar, in the bar's own coordinates
    int sliderLength = 0;  // 0: no slider
    int arrowLength = 0;
    int pressedPart = 0;   // 0 none, 1 first arrow, 2 second arrow, 3 slider
};

struct ButtonLook {
    std::string_view text;
    bool isDefault = false;
    bool pressed = false;
    bool focused = false;
    bool enabled = true;
};

class Look {
public:
    virtual ~Look() = default;
    // Colours of the desktop and of dialogs.
    virtual Rgb desktopColour() const = 0;
    virtual Rgb dialogColour() const = 0;
    virtual Rgb dialogTextColour() const = 0;
    // The frame's border band (everything outside `inner`, in the frame's coordinates).
    virtual void drawFrameBorder(Painter& p, const Rect& inner, bool active, bool sizing) const = 0;
    virtual void drawTitleBar(Painter& p, std::string_view title, bool active) const = 0;
    virtual void drawSysMenuButton(Painter& p, bool active, bool pressed) const = 0;
    virtual void drawFrameButton(Painter& p, const Rect& r, FrameButton kind, bool pressed) const = 0;
    virtual void drawScrollBar(Painter& p, const ScrollBarLook& s) const = 0;
    virtual void drawPushButton(Painter& p, const ButtonLook& b) const = 0;
    virtual void drawMessageIcon(Painter& p, const Rect& r, MessageIcon icon) const = 0;
    // Width of the minimize and maximize buttons together, and of the system menu button.
    virtual int minMaxWidth(int buttonWidth) const { return 2 * buttonWidth; }
};

}  // namespace vx
