#pragma once
// Everything in the window system that depends on the kind of device: how the system's own
// windows look and measure, the system font, and the system values' defaults and ranges. One
// implementation for cells, one for pixels; the desktop builds the one its device needs.
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "font.h"
#include "painter.h"
#include "sys_values.h"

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

// One item of a menu bar or pull-down, as the look draws it.
struct MenuItemLook {
    std::string_view label;     // '~' marks the mnemonic
    std::string_view shortcut;  // the text after the tab, drawn right-aligned
    bool highlighted = false;
    bool enabled = true;
    bool checked = false;
    bool cascade = false;   // opens a pull-down beside it
    int labelX = 0;         // from the item's left edge; in pull-downs the check column lies before it
    int shortcutRight = 0;  // right end of the shortcut column, from the item's left edge
};

// Sizes of menus, in the device's units.
struct MenuMetrics {
    int barPad = 0;           // on each side of a bar item's label
    int barSeparator = 0;     // width of the bar that sets a button-separator item apart
    int border = 0;           // pull-down frame
    int shadow = 0;           // pull-down shadow, right of and below the frame
    int inset = 0;            // above the first and below the last pull-down item
    int itemHeight = 0;       // pull-down text item
    int separatorHeight = 0;  // pull-down separator
    int checkWidth = 0;       // the check column at the left of a pull-down
    int shortcutGap = 0;      // least space between a label and its shortcut
    int arrowWidth = 0;       // the cascade mark at the right of a pull-down item
    int rightPad = 0;         // after the last column of a pull-down
};

// A message box's layout, in the device's units.
struct MessageBoxMetrics {
    int lineHeight = 0;     // from one line of text to the next
    int margin = 0;         // above the text, and below the buttons
    int textLeft = 0;       // left of the text when there is no icon
    int iconLeft = 0;
    int iconWidth = 0;      // the icon's own box
    int iconHeight = 0;
    int iconAdvance = 0;    // how far an icon moves the text right
    int minTextHeight = 0;  // the text block's least height
    int textGap = 0;        // between the text and the buttons
    int horizontalPad = 0;  // left and right of the text or of the button row, together
    int captionPad = 0;     // beside the caption, together
    int buttonWidth = 0;
    int buttonHeight = 0;
    int buttonGap = 0;
};

// Where a minimized frame goes and how big it is, with `at` from the desktop's bottom left.
struct IconicFrame {
    Point at;
    Size size;
};

struct ButtonLook {
    std::string_view text;
    bool isDefault = false;
    bool pressed = false;
    bool focused = false;
    bool enabled = true;
};

// An entry field as the look draws it: `text` is the part that shows, from its first
// visible character; the field decides which part that is from entryFieldTextArea().
struct EntryFieldLook {
    std::string_view text;
    bool margin = false;      // ES_MARGIN
    bool enabled = true;
    bool moreLeft = false;    // text scrolled out of sight on that side
    bool moreRight = false;
    // The selection within `text`, drawn highlighted; empty when they are equal.
    std::size_t selFirst = 0, selLast = 0;
};

// One row of a list box.
struct ListItemLook {
    std::string_view text;
    bool selected = false;
    bool cursored = false;    // the item the keyboard works on, marked while the box has the focus
    bool focused = false;     // the list box has the focus
};

// Keeps `r` inside `inside` (unless that is empty), shrunk rather than moved so that it can
// meet nothing new, and at least one unit each way.
Rect keepInside(Rect r, const Rect& inside);

class Look {
public:
    virtual ~Look() = default;
    // Colours of the desktop and of dialogs.
    virtual Rgb desktopColour() const = 0;
    virtual Rgb dialogColour() const = 0;
    virtual Rgb dialogTextColour() const = 0;
    // The frame's border band (everything outside `inner`, in the frame's coordinates). A
    // sizing border sizes both ways within `corner` of each corner.
    virtual void drawFrameBorder(Painter& p, const Rect& inner, bool active, bool sizing, Size corner) const = 0;
    virtual void drawTitleBar(Painter& p, std::string_view title, bool active) const = 0;
    virtual void drawSysMenuButton(Painter& p, bool active, bool pressed) const = 0;
    virtual void drawFrameButton(Painter& p, const Rect& r, FrameButton kind, bool pressed) const = 0;
    virtual void drawScrollBar(Painter& p, const ScrollBarLook& s) const = 0;
    // How far into the slider from each end its drawing differs from its middle; a slider
    // that moves with its length unchanged needs painting only that far around each end.
    virtual int sliderEndDepth() const = 0;
    virtual void drawPushButton(Painter& p, const ButtonLook& b) const = 0;
    virtual void drawMessageIcon(Painter& p, const Rect& r, MessageIcon icon) const = 0;
    // Menus: the bar's background, its items and the bar before a button-separator item;
    // a pull-down's frame (its shadow goes outside `box`), items and separators. Separator
    // rectangles span the whole frame.
    virtual MenuMetrics menuMetrics(const FontInfo& font, int cyMenu) const = 0;
    virtual void drawMenuBar(Painter& p) const = 0;
    virtual void drawMenuBarItem(Painter& p, const Rect& r, const MenuItemLook& item) const = 0;
    virtual void drawMenuBarSeparator(Painter& p, const Rect& r) const = 0;
    virtual void drawPulldownFrame(Painter& p, const Rect& box) const = 0;
    virtual void drawPulldownItem(Painter& p, const Rect& r, const MenuItemLook& item) const = 0;
    virtual void drawPulldownSeparator(Painter& p, const Rect& r) const = 0;
    // Where an item of a dialog template lands: `units` in dialog units (a quarter of the
    // character box across, an eighth of it up), x right and y up from the dialog's bottom left;
    // the result in device units, the same way up. Items stay inside `inside`, the dialog's
    // area within its border, so that none paints over the border (an empty `inside`: no bound).
    virtual Rect placeDialogItem(const Rect& units, Size charBox, const Rect& inside) const = 0;
    // A static icon control's picture, inside `r`.
    virtual void drawIcon(Painter& p, const Rect& r, const IconPixels& icon) const = 0;
    // Entry field: where its text row lies in a field of size `bounds` (the horizontal extent
    // and the rows the cursor may cover), and its drawing.
    virtual Rect entryFieldTextArea(const Rect& bounds, const FontInfo& font, bool margin) const = 0;
    virtual void drawEntryField(Painter& p, const EntryFieldLook& e) const = 0;
    // List box: its border on each side and the border itself, the background of rows
    // that hold no item, and one item row.
    virtual int listBoxBorder() const = 0;
    virtual void drawListBoxFrame(Painter& p) const = 0;
    virtual void drawListBoxBackground(Painter& p, const Rect& r) const = 0;
    virtual void drawListBoxItem(Painter& p, const Rect& r, const ListItemLook& item) const = 0;
    // Width of the minimize and maximize buttons together, and of the system menu button.
    virtual int minMaxWidth(int buttonWidth) const { return 2 * buttonWidth; }
    virtual int sysMenuWidth(int titleBarHeight) const = 0;
    // The mark under a mnemonic character drawn at x with the given advance.
    virtual void drawMnemonicMark(Painter& p, int x, int baseline, int advance, Rgb colour) const = 0;
    // Whether the program's icon shows (a minimized frame, the system menu button, the host's
    // task bar); where it does not, a minimized frame shows this mark at the top of `r`.
    virtual bool showsIcons() const = 0;
    // The program's icon scaled into a square of `side` at `at`, where the look shows icons.
    virtual void drawScaledIcon(Painter& p, const IconPixels& icon, Point at, int side) const = 0;
    virtual void drawIconMark(Painter& p, const Rect& r) const = 0;

    // Measures.
    virtual MessageBoxMetrics messageBoxMetrics(const FontInfo& font) const = 0;
    virtual IconicFrame iconicFrame(Size icon, const FontInfo& font) const = 0;
    // The least size a frame can be tracked to, and how far one arrow key moves or sizes it.
    virtual Size minTrackSize() const = 0;
    virtual int trackStep() const = 0;

    // The device's system font, for a screen of the given size; null with a reason.
    virtual std::unique_ptr<Font> openSystemFont(Size screen, std::string& error) const = 0;
    // The system font the desktop opened: a look whose measures follow it takes them from here,
    // before anything is measured or drawn and before the system values are set.
    virtual void useSystemFont(const FontInfo&) {}
    // The system values that depend on the device, in the order they are defined.
    virtual std::span<const SysValueDefault> sysValueDefaults() const = 0;
};

std::unique_ptr<Look> makeCellLook();
std::unique_ptr<Look> makeRasterLook();

}  // namespace vx
