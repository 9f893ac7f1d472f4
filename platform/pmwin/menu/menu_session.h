#pragma once
// Menu mode: the user moves through a menu bar and its pull-downs, or through a pop-up
// menu, with the keyboard and the mouse, in a loop of its own until a choice or a back-out.
#include <vector>

#include "desktop.h"
#include "menu_layout.h"
#include "modal_loop.h"

namespace vx {

struct MenuLevel {
    HWND window = 0;                               // the bar, or this pull-down's own window
    const std::vector<MenuItem>* items = nullptr;  // owned by the bar or by the caller
    PulldownLayout layout;                         // pull-downs only
    int highlight = -1;
};

class MenuSession final : private ModalClient {
public:
    // On a menu bar when `bar` is set, else on a pop-up menu of `popupItems` for `owner`.
    MenuSession(Desktop& d, HWND owner, HWND bar, const std::vector<MenuItem>* popupItems);
    ~MenuSession();
    MenuSession(const MenuSession&) = delete;
    MenuSession& operator=(const MenuSession&) = delete;

    // Ways in: the bar with an item highlighted (its pull-down open when asked), a pop-up
    // menu at a screen point, or a mouse press on the bar.
    void enterBar(int item, bool openPulldown);
    void openPopup(Point screenTopLeft);
    void press(USHORT msg);
    // Tracks until the user chooses or backs out, then closes and delivers the choice.
    void run();
    void end() { done_ = true; }
    bool done() const { return done_; }

    const MenuLevel& level(std::size_t i) const { return levels_[i]; }
    std::size_t depth() const { return levels_.size(); }
    int barHighlight() const { return bar_ && !levels_.empty() ? levels_[0].highlight : -1; }
    // Repaints what is open, after an item changed.
    void repaint();

private:
    struct Hit {
        int level = -1;
        int item = -1;
    };

    // Its modal loop: the trackers' input is the menu's, every other window gets its messages.
    bool finished() override;
    ModalVerdict sort(const QMSG& m) override;
    void track(const QMSG& m) override;
    bool givesWayToShutdown() const override { return true; }

    bool onBar() const { return bar_ != 0; }
    const std::vector<MenuItem>& itemsOf(std::size_t level) const { return *levels_[level].items; }
    const std::vector<Rect>& rectsOf(std::size_t level) const;
    void setHighlight(std::size_t level, int item);
    // Opens the pull-down of the highlighted item of `level`, highlighting its first (+1),
    // last (-1) or no (0) item.
    void openPulldown(std::size_t level, int highlightFrom);
    void closeAbove(std::size_t level);
    void moveOnBar(int step);
    void choose(std::size_t level, int item);
    void close();
    void deliver();

    // Input (menu_session_input.cpp).
    void key(MPARAM mp1, MPARAM mp2);
    bool navigate(USHORT vk);
    bool mnemonic(unsigned char ch, bool alt);
    void mouse(USHORT msg);
    void move();
    void release();
    Hit hitTest(Point screen) const;

    Desktop& d_;
    HWND owner_ = 0;
    HWND bar_ = 0;
    HWND keyTracker_ = 0;
    HWND mouseTracker_ = 0;
    HWND oldFocus_ = 0;
    HWND oldCapture_ = 0;
    std::vector<MenuLevel> levels_;
    bool done_ = false;
    bool closed_ = false;
    bool navigated_ = false;  // the user did something beyond entering
    bool buttonDown_ = false;
    // What goes out once the menu is closed: the choice, or input that was not the menu's.
    QMSG pending_{};
    bool pendingAtPointer_ = false;
};

// A window that shows one pull-down level of a session (menu_popup.cpp).
HWND createPulldownWindow(Desktop& d, MenuSession& s, std::size_t level, HWND owner, const Rect& screen);
// Where a pull-down of `size` goes: below `anchor`, or beside it, kept on a screen of `screen`.
Point placePulldown(Size screen, Size size, const Rect& anchor, bool beside);

}  // namespace vx
