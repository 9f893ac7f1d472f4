// The system values each kind of device decides: frame and control geometry, the double-click
// area, icon and pointer sizes and byte alignment.
#include "device_values.h"

#include <algorithm>
#include <iterator>

namespace vx {

namespace {

constexpr SysValueDefault kCellValues[] = {
    {SV_CXDBLCLK, 1, 1, 4},        {SV_CYDBLCLK, 1, 1, 4},
    {SV_CXSIZEBORDER, 1, 1, 2},    {SV_CYSIZEBORDER, 1, 1, 2},
    {SV_CXBORDER, 1, 1, 1},        {SV_CYBORDER, 1, 1, 1},
    {SV_CXDLGFRAME, 1, 1, 2},      {SV_CYDLGFRAME, 1, 1, 2},
    {SV_CXVSCROLL, 1, 1, 3},       {SV_CYHSCROLL, 1, 1, 2},
    {SV_CYVSCROLLARROW, 1, 1, 2},  {SV_CXHSCROLLARROW, 1, 1, 3},
    {SV_CYVSLIDER, 1, 1, 2},       {SV_CXHSLIDER, 2, 1, 4},
    {SV_CYTITLEBAR, 1, 1, 2},      {SV_CXMINMAXBUTTON, 3, 3, 5},
    {SV_CYMINMAXBUTTON, 1, 1, 2},  {SV_CYMENU, 1, 1, 2},
    {SV_CXICON, 6, 6, 6, false},   {SV_CYICON, 3, 3, 3, false},
    {SV_CXPOINTER, 1, 1, 1, false}, {SV_CYPOINTER, 1, 1, 1, false},
    {SV_CXBYTEALIGN, 1, 1, 1, false},
};

constexpr SysValueDefault kRasterValues[] = {
    {SV_CXDBLCLK, 4, 1, 32},         {SV_CYDBLCLK, 4, 1, 32},
    {SV_CXSIZEBORDER, 6, 1, 16},     {SV_CYSIZEBORDER, 6, 1, 16},
    {SV_CXBORDER, 1, 1, 4},          {SV_CYBORDER, 1, 1, 4},
    {SV_CXDLGFRAME, 4, 1, 16},       {SV_CYDLGFRAME, 4, 1, 16},
    {SV_CXVSCROLL, 17, 8, 48},       {SV_CYHSCROLL, 17, 8, 48},
    {SV_CYVSCROLLARROW, 17, 8, 48},  {SV_CXHSCROLLARROW, 17, 8, 48},
    {SV_CYVSLIDER, 17, 6, 48},       {SV_CXHSLIDER, 17, 6, 48},
    {SV_CYTITLEBAR, 20, 12, 48},     {SV_CXMINMAXBUTTON, 20, 12, 48},
    {SV_CYMINMAXBUTTON, 20, 12, 48}, {SV_CYMENU, 20, 12, 48},
    {SV_CXICON, 32, 32, 32, false},  {SV_CYICON, 32, 32, 32, false},
    {SV_CXPOINTER, 32, 32, 32, false}, {SV_CYPOINTER, 32, 32, 32, false},
    {SV_CXBYTEALIGN, 8, 8, 8, false},
};

// What the system font's size changes: the geometry of frames and controls, and the icon. The
// double-click area is the hand's, not the look's, and the pointer is the host's.
bool followsFont(SHORT id) {
    switch (id) {
        case SV_CXSIZEBORDER: case SV_CYSIZEBORDER: case SV_CXBORDER: case SV_CYBORDER:
        case SV_CXDLGFRAME: case SV_CYDLGFRAME: case SV_CXVSCROLL: case SV_CYHSCROLL:
        case SV_CYVSCROLLARROW: case SV_CXHSCROLLARROW: case SV_CYVSLIDER: case SV_CXHSLIDER:
        case SV_CYTITLEBAR: case SV_CXMINMAXBUTTON: case SV_CYMINMAXBUTTON: case SV_CYMENU:
            return true;
        default:
            return false;
    }
}

}  // namespace

std::span<const SysValueDefault> cellSysValues() { return kCellValues; }
std::span<const SysValueDefault> rasterSysValues() { return kRasterValues; }

std::vector<SysValueDefault> rasterSysValues(const LookScale& scale) {
    std::vector<SysValueDefault> values(std::begin(kRasterValues), std::end(kRasterValues));
    for (SysValueDefault& v : values) {
        if (v.id == SV_CXICON || v.id == SV_CYICON) {
            v.value = v.min = v.max = v.value * scale.bitmapFactor();
        } else if (followsFont(v.id)) {
            // The least stays, so that a settings file kept on a smaller screen still applies.
            v.value = std::max(v.min, scale.px(v.value));
            v.max = std::max(v.max, scale.px(v.max));
        }
    }
    return values;
}

}  // namespace vx
