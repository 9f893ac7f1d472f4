// Update regions, presentation spaces, and painting on demand. Nothing here allocates once
// the window is up: regions keep their rectangles inline and spaces are reused.
#include <algorithm>
#include <cstdint>

#include "desktop.h"

namespace vx {

namespace {

constexpr std::size_t kSpacePoolSize = 8;

// Depth first, front to back, parents before their children: what the user looks at comes first.
HWND firstNeedingPaint(const Desktop& d, const Window& w) {
    if (!w.visible()) return 0;
    if (!w.update.empty() && w.hwnd != HWND_DESKTOP) return w.hwnd;
    for (HWND k : w.children)
        if (const Window* kid = d.find(k))
            if (HWND h = firstNeedingPaint(d, *kid)) return h;
    return 0;
}

void paintTree(Desktop& d, HWND h) {
    Window* w = d.find(h);
    if (!w || !w->visible()) return;
    if (!w->update.empty()) d.send(h, WM_PAINT, 0, 0);
    // The paint may have changed the tree: look the window up again for every child.
    for (std::size_t i = 0;; ++i) {
        w = d.find(h);
        if (!w || i >= w->children.size()) return;
        paintTree(d, w->children[i]);
    }
}

// Order for copying parts of a scroll one after another, so that no part overwrites the
// source of a part still to come: against the direction of the move.
long long copyOrder(const Rect& r, int dx, int dy) {
    if (dy > 0) return -r.y0;
    if (dy < 0) return r.y0;
    return dx > 0 ? -r.x0 : r.x0;
}

}  // namespace

void Desktop::invalidate(Window& w, const Region& local, bool includeChildren) {
    if (!isShowing(w)) return;
    Rect sr = screenRect(w);
    if (!savedBits_.empty()) {
        Region screen = local;
        screen.translate(sr.x0, sr.y0);
        staleUnderSavedBits(w, screen);
    }
    Region add = visibleRegion(w);
    add.translate(-sr.x0, -sr.y0);
    add.intersect(local);
    w.update.add(add);
    if (!includeChildren) return;
    for (HWND k : w.children) {
        Window* kid = find(k);
        if (!kid) continue;
        Rect kr = screenRect(*kid).translated(-sr.x0, -sr.y0);
        Region part = local;
        part.intersect(kr);
        if (part.empty()) continue;
        part.translate(-kr.x0, -kr.y0);
        invalidate(*kid, part, true);
    }
}

void Desktop::invalidateScreen(const Rect& screen) {
    Window& desk = desktopWindow();
    invalidate(desk, Region(screen), true);
}

HWND Desktop::windowNeedingPaint() const {
    const Window* desk = find(HWND_DESKTOP);
    if (!desk || !desk->visible()) return 0;
    if (HWND h = firstNeedingPaint(*this, *desk)) return h;
    return desk->update.empty() ? 0 : HWND_DESKTOP;
}

HPS Desktop::openSpace(HWND owner, const Rect& frame, const Region& clip) {
    std::unique_ptr<PresentationSpace> ps;
    if (!spacePool_.empty()) {
        ps = std::move(spacePool_.back());
        spacePool_.pop_back();
    } else {
        ps = std::make_unique<PresentationSpace>(surface(), font());
    }
    ps->place(frame, clip);
    HPS h = spaces_.add(std::move(ps));
    psOwner_.emplace_back(h, owner);
    return h;
}

HPS Desktop::beginPaint(Window& w, RECTL* updateRect) {
    Rect sr = screenRect(w);
    Region clip = w.update;
    clip.translate(sr.x0, sr.y0);
    clip.intersect(visibleRegion(w));
    if (updateRect) {
        Rect b = w.update.bounds();
        Rect a = surfaceToApi(w.bounds(), b);
        *updateRect = b.empty() ? RECTL{0, 0, 0, 0} : RECTL{a.x0, a.y0, a.x1, a.y1};
    }
    w.update.clear();
    HPS hps = openSpace(w.hwnd, sr, clip);
    cursor_.hideForPaint(*this, w.hwnd, hps);
    return hps;
}

HPS Desktop::getPS(Window& w) {
    // What it draws under saved bits is lost on the screen, so those bits are no longer true.
    if (!savedBits_.empty()) staleUnderSavedBits(w, Region(screenRect(w)));
    return openSpace(w.hwnd, screenRect(w), visibleRegion(w));
}

bool Desktop::releasePS(HPS hps) {
    std::unique_ptr<PresentationSpace> ps = spaces_.remove(hps);
    if (!ps) return false;
    cursor_.paintEnded(*this, hps);
    auto it = std::find_if(psOwner_.begin(), psOwner_.end(), [hps](const auto& o) { return o.first == hps; });
    if (it != psOwner_.end()) psOwner_.erase(it);
    if (spacePool_.size() < kSpacePoolSize) {
        // Back to the state of a new space: no saved states, default attributes.
        while (ps->restore(-1)) {
        }
        ps->attributes() = PsAttributes{};
        spacePool_.push_back(std::move(ps));
    }
    return true;
}

Window* Desktop::psWindow(HPS hps) const {
    auto it = std::find_if(psOwner_.begin(), psOwner_.end(), [hps](const auto& o) { return o.first == hps; });
    return it == psOwner_.end() ? nullptr : find(it->second);
}

void Desktop::updateWindow(Window& w) { paintTree(*this, w.hwnd); }

Region Desktop::scrollWindow(Window& w, int dx, int dy, const Rect& scroll, const Rect& clip,
                             bool invalidateUncovered) {
    // Screen coordinates from here on: y grows downwards.
    const Rect sr = screenRect(w);
    const int sdx = dx, sdy = -dy;
    const Rect source = scroll.translated(sr.x0, sr.y0).intersect(sr);
    const Rect limit = clip.translated(sr.x0, sr.y0).intersect(sr);
    const Region vis = visibleRegion(w);
    if (!savedBits_.empty()) {
        Region moving(source);
        moving.add(source.translated(sdx, sdy));
        staleUnderSavedBits(w, moving);
    }
    // The cursor stays where it is in the window while the contents move under it.
    constexpr HPS kScrollSpace = HPS(~0u);
    cursor_.hideForPaint(*this, w.hwnd, kScrollSpace);

    // A pixel can be copied when it lands visible inside the limit and came from a visible
    // pixel inside the scrolled rectangle; every other pixel the scroll touches is uncovered.
    Region movable = vis;
    movable.intersect(limit.intersect(source.translated(sdx, sdy)));
    Region visibleSource = vis;
    visibleSource.translate(sdx, sdy);
    movable.intersect(visibleSource);

    Region uncovered(source);
    uncovered.add(source.translated(sdx, sdy));
    uncovered.intersect(limit);
    uncovered.intersect(vis);
    uncovered.subtract(movable);

    // Each part is copied in turn; a part whose source an earlier copy has overwritten
    // (only possible in a diagonal move) is painted again instead.
    auto parts = movable.rects();
    const std::size_t n = std::min<std::size_t>(parts.size(), 64);
    std::uint64_t done = 0;
    for (std::size_t step = 0; step < n; ++step) {
        std::size_t next = n;
        for (std::size_t i = 0; i < n; ++i)
            if (!(done >> i & 1) && (next == n || copyOrder(parts[i], sdx, sdy) < copyOrder(parts[next], sdx, sdy)))
                next = i;
        Rect from = parts[next].translated(-sdx, -sdy);
        bool clobbered = false;
        for (std::size_t i = 0; i < n; ++i)
            if ((done >> i & 1) && parts[i].intersects(from)) clobbered = true;
        done |= std::uint64_t(1) << next;
        if (clobbered)
            uncovered.add(parts[next]);
        else
            surface().move(from, sdx, sdy);
    }
    for (std::size_t i = n; i < parts.size(); ++i) uncovered.add(parts[i]);

    // What was waiting to be painted moves with the contents.
    Rect sourceLocal = source.translated(-sr.x0, -sr.y0);
    Region carried = w.update;
    carried.intersect(sourceLocal);
    if (!carried.empty()) {
        w.update.subtract(sourceLocal);
        carried.translate(sdx, sdy);
        carried.intersect(limit.translated(-sr.x0, -sr.y0));
        Region visLocal = vis;
        visLocal.translate(-sr.x0, -sr.y0);
        carried.intersect(visLocal);
        w.update.add(carried);
    }

    uncovered.translate(-sr.x0, -sr.y0);
    // Already inside the visible region, it joins the update region as it is.
    if (invalidateUncovered) w.update.add(uncovered);
    cursor_.paintEnded(*this, kScrollSpace);
    return uncovered;
}

}  // namespace vx
