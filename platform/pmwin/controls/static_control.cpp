// The static control: a text, aligned by its DT_ flags, or the program's icon.
#include <cstdlib>

#include "control_paint.h"
#include "frame.h"
#include "system_classes.h"

namespace vx {

namespace {

constexpr ULONG kKindMask = 0x007F;  // the SS_ kind in the low bits of the style

struct StaticData final : ControlData {
    std::vector<std::uint32_t> iconArgb;
    std::vector<std::uint8_t> iconInvert;
    int iconSize = 0;
};

// An icon item names its resource as "#id" (or just the number) in its text.
USHORT iconId(const std::string& text) {
    const char* s = text.c_str();
    if (*s == '#') ++s;
    char* end = nullptr;
    long id = std::strtol(s, &end, 10);
    return end != s && *end == 0 && id > 0 && id <= 0xFFFF ? USHORT(id) : 0;
}

void paintText(Desktop& d, Window& w, Painter& p) {
    const Look& look = d.look();
    p.fill(p.bounds(), look.dialogColour());
    const bool mnemonics = (w.style & DT_MNEMONIC) != 0;
    const int width = p.textWidth(w.text, mnemonics);
    int x = 0;
    if (w.style & DT_CENTER)
        x = (w.cx - width) / 2;
    else if (w.style & DT_RIGHT)
        x = w.cx - width;
    // A text wider than the control starts at its left edge, as a left-aligned one would.
    x = std::max(0, x);
    const FontInfo& fi = p.font();
    if (w.style & DT_VCENTER)
        p.textInBand(x, 0, w.cy, w.text, look.dialogTextColour(), mnemonics);
    else if (w.style & DT_BOTTOM)
        p.text(x, w.cy - fi.descender, w.text, look.dialogTextColour(), mnemonics);
    else
        p.text(x, fi.ascender, w.text, look.dialogTextColour(), mnemonics);
}

}  // namespace

MRESULT EXPENTRY staticWindowProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    Desktop& d = *Desktop::get();
    Window* w = d.find(hwnd);
    if (!w) return 0;
    switch (msg) {
        case WM_CREATE: {
            auto data = std::make_unique<StaticData>();
            if ((w->style & kKindMask) == SS_ICON)
                if (USHORT id = iconId(w->text))
                    loadModuleIcon(0, id, data->iconArgb, data->iconInvert, data->iconSize);
            w->control = std::move(data);
            return 0;
        }
        case WM_PAINT: {
            ControlPaint paint(d, *w);
            Painter& p = paint.painter();
            auto* s = w->controlAs<StaticData>();
            if ((w->style & kKindMask) == SS_ICON) {
                p.fill(p.bounds(), d.look().dialogColour());
                if (s && s->iconSize)
                    d.look().drawIcon(p, p.bounds(), {s->iconArgb.data(), s->iconInvert.data(), s->iconSize});
            } else {
                paintText(d, *w, p);
            }
            return 0;
        }
        case WM_QUERYDLGCODE:
            return MRESULT(DLGC_STATIC);
        case WM_BUTTON1DOWN:
        case WM_BUTTON1DBLCLK:
            // A label takes no input: the click belongs to the dialog around it.
            return 0;
        default:
            return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
}

}  // namespace vx
