#pragma once
// The look on a raster screen, in the spirit of the 16-colour window systems of its day: gray
// bevelled controls outlined in black, a navy title and highlight, and the VGA palette's pure
// colours for the message icons. Its drawing is spread over look_raster*.cpp by subject. Its
// measures are those of the 12-pixel system font of a 640x480 screen, scaled by LookScale to
// the system font in use; `line` below is the width of one line at that scale.
#include <vector>

#include "look.h"
#include "device_values.h"
#include "look_scale.h"

namespace vx {

namespace raster {

constexpr Rgb kDesktop = 0x008080;
constexpr Rgb kFace = 0xC0C0C0;
constexpr Rgb kLight = 0xFFFFFF;
constexpr Rgb kShadow = 0x808080;
constexpr Rgb kDark = 0x000000;
constexpr Rgb kActive = 0x000080;
constexpr Rgb kInactive = 0x808080;
constexpr Rgb kInactiveText = 0xD8D8D8;
constexpr Rgb kActiveBand = 0x9C9CCC;
constexpr Rgb kInactiveBand = 0xC0C0C0;
// A scroll bar's track is the shadow's gray, so that its face-gray slider, with a white top
// and left edge, stands out from it.
constexpr Rgb kTrack = 0x808080;
constexpr Rgb kMenuShadow = 0x404040;

enum class Direction { Up, Down, Left, Right };

// A face-gray box outlined in black with a white top-left and a deeper gray bottom-right edge,
// or sunk when pressed. Returns where its content goes, moved by a line when pressed.
Rect raisedBox(Painter& p, const Rect& r, bool pressed, const LookScale& s);
// A solid triangle of the given base width, pointing one way, centred on (cx, cy).
void triangle(Painter& p, int cx, int cy, int base, Direction dir, Rgb c);
// An arrow mark sized to its box; disabled marks are gray with a white emboss.
void arrowMark(Painter& p, const Rect& r, Direction dir, bool enabled, int line);
// A tick, two strokes two lines thick, centred in r.
void checkMark(Painter& p, const Rect& r, Rgb c, int line);
// Raised or sunken edges `line` wide.
void bevel(Painter& p, const Rect& r, bool raised, Rgb light, Rgb dark, int line);
// An outline `line` wide just inside r.
void outline(Painter& p, const Rect& r, Rgb c, int line);
// The icon scaled into a square of `side` with its top left at `at`.
void scaledIcon(Painter& p, const IconPixels& icon, Point at, int side);

}  // namespace raster

class RasterLook final : public Look {
public:
    Rgb desktopColour() const override { return raster::kDesktop; }
    Rgb dialogColour() const override { return raster::kFace; }
    Rgb dialogTextColour() const override { return raster::kDark; }

    void drawFrameBorder(Painter& p, const Rect& inner, bool active, bool sizing, Size corner) const override;
    void drawTitleBar(Painter& p, std::string_view title, bool active) const override;
    void drawSysMenuButton(Painter& p, bool active, bool pressed) const override;
    void drawFrameButton(Painter& p, const Rect& r, FrameButton kind, bool pressed) const override;
    void drawScrollBar(Painter& p, const ScrollBarLook& s) const override;
    // The slider's top edge and light line, and its bottom edge and two rows of shadow.
    int sliderEndDepth() const override { return 3 * scale_.line(); }
    void drawPushButton(Painter& p, const ButtonLook& b) const override;
    void drawMessageIcon(Painter& p, const Rect& r, MessageIcon icon) const override;
    MenuMetrics menuMetrics(const FontInfo& font, int cyMenu) const override;
    void drawMenuBar(Painter& p) const override;
    void drawMenuBarItem(Painter& p, const Rect& r, const MenuItemLook& item) const override;
    void drawMenuBarSeparator(Painter& p, const Rect& r) const override;
    void drawPulldownFrame(Painter& p, const Rect& box) const override;
    void drawPulldownItem(Painter& p, const Rect& r, const MenuItemLook& item) const override;
    void drawPulldownSeparator(Painter& p, const Rect& r) const override;
    Rect placeDialogItem(const Rect& units, Size charBox, const Rect& inside) const override;
    void drawIcon(Painter& p, const Rect& r, const IconPixels& icon) const override;
    Rect entryFieldTextArea(const Rect& bounds, const FontInfo& font, bool margin) const override;
    void drawEntryField(Painter& p, const EntryFieldLook& e) const override;
    int listBoxBorder() const override { return scale_.line(); }
    void drawListBoxFrame(Painter& p) const override;
    void drawListBoxBackground(Painter& p, const Rect& r) const override;
    void drawListBoxItem(Painter& p, const Rect& r, const ListItemLook& item) const override;
    int sysMenuWidth(int titleBarHeight) const override { return titleBarHeight; }
    void drawMnemonicMark(Painter& p, int x, int baseline, int advance, Rgb colour) const override;
    bool showsIcons() const override { return true; }
    void drawIconMark(Painter&, const Rect&) const override {}
    void drawScaledIcon(Painter& p, const IconPixels& icon, Point at, int side) const override {
        raster::scaledIcon(p, icon, at, side);
    }

    MessageBoxMetrics messageBoxMetrics(const FontInfo& font) const override;
    IconicFrame iconicFrame(Size icon, const FontInfo& font) const override;
    Size minTrackSize() const override { return {scale_.px(80), scale_.px(40)}; }
    int trackStep() const override { return scale_.px(8); }

    std::unique_ptr<Font> openSystemFont(Size screen, std::string& error) const override;
    void useSystemFont(const FontInfo& font) override;
    std::span<const SysValueDefault> sysValueDefaults() const override;

private:
    LookScale scale_;
    std::vector<SysValueDefault> values_ = rasterSysValues(scale_);
};

}  // namespace vx
