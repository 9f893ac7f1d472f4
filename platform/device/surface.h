#pragma once
// The screen's memory: what every window draws into, and what a presenter shows.
#include <array>
#include <memory>
#include <span>

#include "geometry.h"
#include "region.h"

namespace vx {

// A copy of `source` (clipped as the surface clipped it) by (dx, dy).
struct SurfaceMove {
    Rect source;
    int dx = 0;
    int dy = 0;
};

class Surface {
public:
    enum class Kind { Raster, Cells };

    virtual ~Surface() = default;
    virtual Kind kind() const = 0;
    virtual void resize(Size size) = 0;
    // Operations clip to the surface bounds and record what they touch as damage.
    virtual void fill(const Rect& r, Rgb colour) = 0;
    virtual void invert(const Rect& r) = 0;
    // Copies the contents of `src` by (dx, dy); parts of the source outside the surface
    // leave their destination as it was.
    virtual void move(const Rect& src, int dx, int dy) = 0;
    // A surface of the same kind holding a copy of `r` (clipped to this one), to be put back
    // later with paste: the bits saved under a window that goes away again.
    virtual std::unique_ptr<Surface> copy(const Rect& r) const = 0;
    // Puts `from`, a surface of the same kind, with its top left at `at`, touching only `clip`.
    virtual void paste(const Surface& from, Point at, const Rect& clip) = 0;
    Size size() const { return size_; }
    Rect bounds() const { return {0, 0, size_.w, size_.h}; }

    void damage(const Rect& r) {
        Rect c = r.intersect(bounds());
        damage_.add(c);
        if (recordsMoves_) drawn_.add(c);
    }
    // Everything changed since the last clear, moved cells included.
    const Region& damaged() const { return damage_; }
    // The moves among those changes, in the order they were made, for a presenter that can
    // replay them more cheaply than it redraws (a terminal scrolls rows); the damage still
    // covers them. Empty once more were made than are kept. A surface may record none.
    std::span<const SurfaceMove> moves() const {
        return movesOverflowed_ ? std::span<const SurfaceMove>{} : std::span<const SurfaceMove>(moves_.data(), moveCount_);
    }
    // The damage that the moves do not account for: what was drawn, carried along by the
    // moves made after it. Meaningful while moves() is not empty.
    const Region& drawnAfterMoves() const { return drawn_; }
    // The changes of another surface that this one shows (see lend()), taken over as its own.
    void adoptChanges(std::span<const Rect> damage, std::span<const SurfaceMove> moves, bool movesLost,
                      std::span<const Rect> drawn) {
        clearDamage();
        damage_.assignDisjoint(damage);
        for (const SurfaceMove& m : moves) recordMove(m.source, m.dx, m.dy);
        movesOverflowed_ = movesLost;
        drawn_.assignDisjoint(drawn);
    }
    void clearDamage() {
        damage_.clear();
        drawn_.clear();
        moveCount_ = 0;
        movesOverflowed_ = false;
    }

protected:
    // A move of `source` by (dx, dy), made: its destination is damaged, and what was drawn
    // inside the source moves with it, while what it covers is the move's now.
    void noteMove(const Rect& source, int dx, int dy) {
        const Rect dest = source.translated(dx, dy);
        if (!drawn_.empty()) {
            carried_ = drawn_;
            carried_.intersect(source);
            carried_.translate(dx, dy);
            drawn_.subtract(dest);
            drawn_.add(carried_);
        }
        damage_.add(dest);
        recordMove(source, dx, dy);
    }
    void recordMove(const Rect& source, int dx, int dy) {
        if (moveCount_ == moves_.size())
            movesOverflowed_ = true;
        else
            moves_[moveCount_++] = {source, dx, dy};
    }

    Size size_;
    Region damage_;
    Region drawn_;
    bool recordsMoves_ = false;  // set by a surface that records its moves

private:
    Region carried_;  // kept to keep its storage: moves come at every scroll
    static constexpr std::size_t kMovesKept = 8;
    std::array<SurfaceMove, kMovesKept> moves_{};
    std::size_t moveCount_ = 0;
    bool movesOverflowed_ = false;
};

}  // namespace vx
