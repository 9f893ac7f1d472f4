#pragma once
// One window of the tree, as the window system keeps it.
#include <memory>
#include <string>
#include <vector>

#include "pmwin.h"
#include "region.h"

namespace vx {

struct WindowClass {
    std::string name;
    PFNWP proc = nullptr;
    ULONG style = 0;
    USHORT windowData = 0;
};

// State that a system control keeps beside its window.
struct ControlData {
    virtual ~ControlData() = default;
};

struct Window {
    HWND hwnd = 0;
    HWND parent = 0;
    HWND owner = 0;
    std::vector<HWND> children;  // z-order, topmost first
    const WindowClass* wclass = nullptr;
    PFNWP proc = nullptr;
    ULONG style = 0;
    USHORT id = 0;
    // Position in the parent (from its bottom left, y up) and size.
    int x = 0, y = 0, cx = 0, cy = 0;
    std::string text;
    Region update;  // in the window's own top-left coordinates
    std::vector<unsigned char> data;
    std::unique_ptr<ControlData> control;
    bool destroying = false;

    // The window itself in its own top-left coordinates, and its place in its parent's API ones.
    Rect bounds() const { return {0, 0, cx, cy}; }
    Rect place() const { return Rect::fromSize(x, y, cx, cy); }
    bool visible() const { return (style & WS_VISIBLE) != 0; }
    bool enabled() const { return (style & WS_DISABLED) == 0; }
    template <class T>
    T* controlAs() const {
        return dynamic_cast<T*>(control.get());
    }
};

}  // namespace vx
