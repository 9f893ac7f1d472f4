// WS_SAVEBITS: the screen under a top-level window is kept while it shows and put back when it
// goes, so that the windows beneath need not paint again. Whatever changes beneath in the
// meantime is marked stale and painted afresh instead.
#include <algorithm>

#include "desktop.h"

namespace vx {

void Desktop::saveBitsUnder(Window& w) {
    dropSavedBits(w.hwnd);
    // Top-level windows only: what lies in front of a window when its bits go back is read
    // off the desktop's z-order.
    if (w.parent != HWND_DESKTOP) return;
    // What is still to be painted beneath is painted now, so that the copy is what it should be.
    updateWindow(desktopWindow());
    Rect screen = screenRect(w).intersect(surface().bounds());
    if (screen.empty()) return;
    SavedBits s;
    s.window = w.hwnd;
    s.screen = screen;
    s.bits = surface().copy(screen);
    savedBits_.push_back(std::move(s));
}

bool Desktop::restoreBitsUnder(HWND h) {
    auto it = std::find_if(savedBits_.begin(), savedBits_.end(), [h](const SavedBits& s) { return s.window == h; });
    if (it == savedBits_.end()) return false;
    SavedBits s = std::move(*it);
    savedBits_.erase(it);
    // Windows in front of this one keep what they show.
    Region back(s.screen);
    for (HWND k : desktopWindow().children) {
        if (k == h) break;
        if (const Window* above = find(k); above && above->visible()) back.subtract(screenRect(*above));
    }
    Region clean = back;
    clean.subtract(s.stale);
    for (const Rect& r : clean.rects()) surface().paste(*s.bits, {s.screen.x0, s.screen.y0}, r);
    Region stale = back;
    stale.intersect(s.stale);
    if (!stale.empty()) invalidate(desktopWindow(), stale, true);
    return true;
}

void Desktop::dropSavedBits(HWND h) {
    savedBits_.erase(std::remove_if(savedBits_.begin(), savedBits_.end(),
                                    [h](const SavedBits& s) { return s.window == h; }),
                     savedBits_.end());
}

bool Desktop::hasSavedBits(HWND h) const {
    return std::any_of(savedBits_.begin(), savedBits_.end(), [h](const SavedBits& s) { return s.window == h; });
}

void Desktop::staleUnderSavedBits(const Window& w, const Region& screen) {
    for (SavedBits& s : savedBits_) {
        if (!s.screen.intersects(screen.bounds()) || isDescendant(w.hwnd, s.window)) continue;
        // Only what the window would show with the saved-over window gone: a frame's own
        // change leaves its client's pixels alone.
        Region part = visibleRegion(w, s.window);
        part.intersect(screen);
        part.intersect(s.screen);
        s.stale.add(part);
    }
}

}  // namespace vx
