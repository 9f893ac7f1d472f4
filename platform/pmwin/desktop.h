#pragma once
// The desktop: the one object that holds the whole window system of the process.
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "clipboard.h"
#include "clock.h"
#include "cursor.h"
#include "device.h"
#include "font.h"
#include "handle_table.h"
#include "look.h"
#include "presentation_space.h"
#include "space_directory.h"
#include "sys_values.h"
#include "window.h"

namespace vx {

// The screen under a shown WS_SAVEBITS window, put back when it goes, except where what lies
// beneath has changed in the meantime (`stale`, screen coordinates).
struct SavedBits {
    HWND window = 0;
    Rect screen;
    std::unique_ptr<Surface> bits;
    Region stale;
};

struct Timer {
    HWND hwnd = 0;
    USHORT id = 0;
    Clock::TimePoint due;
    std::chrono::milliseconds interval{0};
};

// Calls counted for benchmarks: what the program asks of the window system per step.
struct DesktopStats {
    unsigned long sysValueQueries = 0;  // WinQuerySysValue
    unsigned long textRuns = 0;         // GpiCharString and GpiCharStringAt
};

// What tests and start-up choose before the desktop opens.
struct DesktopOptions {
    std::unique_ptr<Device> device;  // null: by PM_DISPLAY
    std::unique_ptr<Font> font;      // null: the device's system font
    std::unique_ptr<Clock> clock;    // null: the host's steady clock
};

class Desktop final : public SpaceDirectory {
public:
    // Opens the process's desktop; false with a one-line reason when no device works.
    static bool open(DesktopOptions options, std::string& error);
    static void close();
    static Desktop* get();
    void destroyAllWindows();

    Desktop(std::unique_ptr<Device> device, std::unique_ptr<Font> font, std::unique_ptr<Look> look,
            std::unique_ptr<Clock> clock = nullptr);
    ~Desktop();

    Device& device() { return *device_; }
    Surface& surface() { return *device_->surface; }
    Presenter& presenter() { return *device_->presenter; }
    const Font& font() const { return *font_; }
    const Look& look() const { return *look_; }
    SysValues& sysValues() { return sysValues_; }
    TextCursor& cursor() { return cursor_; }
    DesktopStats& stats() { return stats_; }
    Clipboard& clipboard() { return clipboard_; }

    // Windows (window_tree.cpp)
    Window* find(HWND h) const { return windows_.find(h); }
    Window& desktopWindow() { return *windows_.find(HWND_DESKTOP); }
    const WindowClass* findClass(const std::string& name) const;
    bool registerClass(WindowClass cls);
    HWND createWindow(HWND parent, const std::string& className, const std::string& text, ULONG style,
                      int x, int y, int cx, int cy, HWND owner, HWND behind, USHORT id, PVOID ctlData);
    bool destroyWindow(HWND h);
    Rect screenRect(const Window& w) const;
    // What of `w` shows on the screen; `ignore` counts as hidden, whatever it is.
    Region visibleRegion(const Window& w, HWND ignore = 0) const;
    bool isShowing(const Window& w) const;  // it and all its ancestors visible
    HWND windowFromPoint(Point screen) const;
    bool setWindowPos(Window& w, HWND behind, int x, int y, int cx, int cy, USHORT fs);
    bool isDescendant(HWND h, HWND ancestor) const;
    HWND frameOf(HWND h) const;  // the top-level window that holds h
    HWND childWithId(HWND parent, USHORT id) const;  // 0 when there is none
    // Enables or disables a window; one that changes is repainted and told with WM_ENABLE.
    bool enableWindow(HWND h, bool enable);

    // Painting (paint.cpp)
    void invalidate(Window& w, const Region& local, bool includeChildren);
    void invalidateScreen(const Rect& screen);
    HWND windowNeedingPaint() const;
    HPS beginPaint(Window& w, RECTL* updateRect);
    HPS getPS(Window& w);
    bool releasePS(HPS hps);
    PresentationSpace* ps(HPS hps) const { return spaces_.find(hps); }
    PresentationSpace* space(HPS hps) override { return ps(hps); }
    void textRunDrawn() override { ++stats_.textRuns; }
    Window* psWindow(HPS hps) const;
    void updateWindow(Window& w);
    // Moves what `w` shows inside `scroll` by (dx, dy), x right and y up, keeping only what
    // lands inside `clip` (both in the window's top-left coordinates). Returns the part left
    // uncovered, which is invalidated when `invalidateUncovered` is set.
    Region scrollWindow(Window& w, int dx, int dy, const Rect& scroll, const Rect& clip, bool invalidateUncovered);

    // Saved screen bits (save_bits.cpp)
    void saveBitsUnder(Window& w);
    // Puts back what `h` covered; false when nothing was saved for it.
    bool restoreBitsUnder(HWND h);
    void dropSavedBits(HWND h);
    bool hasSavedBits(HWND h) const;
    // Something changed, or was meant to be drawn, in `screen` on `w`: what of it lies under
    // saved bits can no longer be restored from them.
    void staleUnderSavedBits(const Window& w, const Region& screen);

    // Messages (queue.cpp)
    MRESULT send(HWND h, USHORT msg, MPARAM mp1, MPARAM mp2);
    bool post(HWND h, USHORT msg, MPARAM mp1, MPARAM mp2);
    // Takes the next message, waiting for input when `wait` is set. False when none came.
    bool nextMessage(QMSG& out, bool remove, bool wait);
    void present();
    void cancelShutdown() { shutdownPending_ = false; }
    // The session ends: the device is gone or has done its job. Pending messages are dropped,
    // nothing more is shown, and from then on every wait for a message returns WM_QUIT with
    // mp1 the process's exit status and mp2 TRUE, so that modal loops close and the program's
    // own loop ends without asking anyone.
    void endSession(int exitStatus);
    bool sessionEnded() const { return sessionEnded_; }
    // A WM_QUIT waits in the queue.
    bool quitQueued() const;
    ULONG now() const;
    void startTimer(HWND h, USHORT id, int ms);
    void stopTimer(HWND h, USHORT id);

    // Input and focus (input.cpp)
    void handleEvent(const InputEvent& e);
    HWND focus() const { return focus_; }
    bool setFocus(HWND h);
    HWND active() const { return active_; }
    void activate(HWND frame);
    HWND capture() const { return capture_; }
    bool setCapture(HWND h);
    Point mousePosition() const { return mouse_; }
    bool translateAccelerator(QMSG& msg);

    void alarm(USHORT kind);
    void setHostTitle(const std::string& cp850);
    void sysValueChanged(SHORT id);
    void resizeScreen(Size size);

private:
    void fireTimers();
    int msUntilNextTimer() const;
    void destroyTree(HWND h);
    HPS openSpace(HWND owner, const Rect& frame, const Region& clip);

    std::unique_ptr<Device> device_;
    std::unique_ptr<Font> font_;
    std::unique_ptr<Look> look_;
    SysValues sysValues_;
    TextCursor cursor_;
    HandleTable<Window> windows_{8};
    HandleTable<PresentationSpace> spaces_{1};
    // Few spaces are open at once: a flat list is quicker than a map and never allocates
    // once it has grown.
    std::vector<std::pair<HPS, HWND>> psOwner_;
    // Released spaces, kept for the next paint.
    std::vector<std::unique_ptr<PresentationSpace>> spacePool_;
    std::map<std::string, std::unique_ptr<WindowClass>> classes_;
    // A vector rather than a deque: a deque frees and allocates blocks as messages pass
    // through it, a vector keeps its room. The queue is short, so taking from the front is cheap.
    std::vector<QMSG> queue_;
    std::vector<Timer> timers_;
    std::vector<SavedBits> savedBits_;
    std::vector<HWND> topWindows_;  // room for resizeScreen's list of the top windows
    std::unique_ptr<Clock> clock_;
    Clock::TimePoint start_;
    HWND focus_ = 0;
    HWND active_ = 0;
    HWND capture_ = 0;
    Point mouse_;
    unsigned mouseButtons_ = 0;
    ULONG lastClickTime_ = 0;
    Point lastClickPos_;
    int lastClickButton_ = 0;
    bool shutdownPending_ = false;
    bool sessionEnded_ = false;
    int exitStatus_ = 0;
    std::string hostTitle_;
    DesktopStats stats_;
    Clipboard clipboard_;
};

}  // namespace vx
