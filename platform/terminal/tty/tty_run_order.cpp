/*
 * Reorders the runs of a frame so that the cursor moves and pen changes between them cost the
 * writer less. A caller clears the object, turns styles into look indices with look(), adds the
 * runs in screen order, then calls plan(). The runs keep their place in runs_; the drawing order
 * is a doubly linked list of indices through prev and next, headed by first_, with -1 for no
 * neighbour. Planning changes only those links.
 */
#include "tty_run_order.h"

namespace vx {

// Old entries stay in looks_, but lookCount_ hides them, so an index from before the clear must
// not be used afterwards.
void TtyRunOrder::clear() {
    lookCount_ = 0;
    tooManyLooks_ = false;
    runs_.clear();
    first_ = -1;
}

// Finds or stores a look and returns its index. A blank cell shows no foreground, so two blanks on
// one background share an index even if their foregrounds differ. A full table gives -1 and makes
// plan() keep screen order.
int TtyRunOrder::look(const TtyCellStyle& style, std::uint8_t attrs, bool blank) {
    for (int i = 0; i < lookCount_; ++i) {
        const Look& l = looks_[std::size_t(i)];
        if (l.blank == blank && l.attrs == attrs && l.style.bg.value == style.bg.value &&
            (blank || l.style.fg.value == style.fg.value))
            return i;
    }
    if (lookCount_ == kLooks) {
        tooManyLooks_ = true;
        return -1;
    }
    Look& l = looks_[std::size_t(lookCount_)];
    l.style = style;
    l.attrs = attrs;
    l.blank = blank;
    return lookCount_++;
}

void TtyRunOrder::add(int y, int x0, int x1, int look) {
    int i = int(runs_.size());
    Run r;
    r.y = y;
    r.x0 = x0;
    r.x1 = x1;
    r.look = look;
    r.prev = i - 1;
    runs_.push_back(r);
    if (i > 0) runs_[std::size_t(i - 1)].next = i;
    else first_ = 0;
}

// Usable only while plan() has writer_ set. A negative `to` is the end of the list and costs
// nothing; a negative `from` means the writer's present cursor and pen.
int TtyRunOrder::cost(int from, int to) const {
    if (to < 0) return 0;
    const Run& t = runs_[std::size_t(to)];
    const Look& l = looks_[std::size_t(t.look)];
    if (from < 0) {
        return writer_->moveCost(writer_->cursorX(), writer_->cursorY(), t.x0, t.y) +
               writer_->penCost(writer_->pen(), l.style, l.attrs, l.blank);
    }
    const Run& f = runs_[std::size_t(from)];
    // Past the last column the cursor waits or wraps, as the terminal has it.
    bool known = f.x1 + 1 < width_;
    // x1 is inclusive: at width 80, a run ending at 78 leaves the cursor at 79, one ending at 79
    // leaves it unknown.
    int x = known ? f.x1 + 1 : TtyWriter::kUnknown, y = known ? f.y : TtyWriter::kUnknown;
    std::int16_t& change = changeCosts_[std::size_t(f.look * kLooks + t.look)];
    if (change < 0) change = std::int16_t(writer_->penCost(looks_[std::size_t(f.look)].pen, l.style, l.attrs, l.blank));
    return writer_->moveCost(x, y, t.x0, t.y) + change;
}

// Cuts out the chain first..last, whose inner links stay. It must precede either link call, which
// overwrites the chain's outer links.
void TtyRunOrder::unlink(int first, int last) {
    Run& f = runs_[std::size_t(first)];
    Run& l = runs_[std::size_t(last)];
    if (f.prev >= 0) runs_[std::size_t(f.prev)].next = l.next;
    else first_ = l.next;
    if (l.next >= 0) runs_[std::size_t(l.next)].prev = f.prev;
    f.prev = l.next = -1;
}

void TtyRunOrder::linkAfter(int first, int last, int after) {
    Run& a = runs_[std::size_t(after)];
    runs_[std::size_t(first)].prev = after;
    runs_[std::size_t(last)].next = a.next;
    if (a.next >= 0) runs_[std::size_t(a.next)].prev = last;
    a.next = first;
}

void TtyRunOrder::linkBefore(int first, int last, int before) {
    Run& b = runs_[std::size_t(before)];
    runs_[std::size_t(last)].next = before;
    runs_[std::size_t(first)].prev = b.prev;
    if (b.prev >= 0) runs_[std::size_t(b.prev)].next = first;
    else first_ = first;
    b.prev = last;
}

// Runs are weighed in screen order, those of one look that follow each other as one: what
// taking them out of their place saves against what putting them after the last run of their
// look so far, or before the first, costs. Both sides of the run they join share their look,
// so only the cursor's way changes there.
void TtyRunOrder::plan(const TtyWriter& writer, int width) {
    // Once the table overflowed, a run may carry look -1, which cannot index looks_.
    if (tooManyLooks_ || runs_.size() < 2) return;
    writer_ = &writer;
    width_ = width;
    const TtyPen plain{TtyWriter::kUnknown, TtyWriter::kUnknown, 0, true};
    changeCosts_.fill(-1);
    for (int i = 0; i < lookCount_; ++i) {
        Look& l = looks_[std::size_t(i)];
        l.pen = writer.penAfter(plain, l.style, l.attrs, l.blank);
        l.first = l.last = -1;
    }
    const int count = int(runs_.size());
    for (int i = 0; i < count; ++i) {
        // Those after i are still in screen order.
        int j = i;
        while (j + 1 < count && runs_[std::size_t(j + 1)].look == runs_[std::size_t(i)].look) ++j;
        Look& l = looks_[std::size_t(runs_[std::size_t(i)].look)];
        int prev = runs_[std::size_t(i)].prev, next = runs_[std::size_t(j)].next;
        // Also true after earlier moves: in A B A B, the second A joins the first, so the second B
        // already follows its own look.
        if (l.last < 0 || l.last == prev) {
            if (l.first < 0) l.first = i;
            l.last = j;
            i = j;
            continue;
        }
        int saved = cost(prev, i) + cost(j, next) - cost(prev, next);
        int afterNext = runs_[std::size_t(l.last)].next;
        int after = cost(l.last, i) + cost(j, afterNext) - cost(l.last, afterNext);
        int beforePrev = runs_[std::size_t(l.first)].prev;
        int before = cost(beforePrev, i) + cost(j, l.first) - cost(beforePrev, l.first);
        // A tie leaves the runs in place. With saved 9, after 4 and before 6, they go after.
        if (saved <= after && saved <= before) {
            l.last = j;
        } else if (after <= before) {
            unlink(i, j);
            linkAfter(i, j, l.last);
            l.last = j;
        } else {
            unlink(i, j);
            linkBefore(i, j, l.first);
            l.first = i;
        }
        i = j;
    }
    writer_ = nullptr;
}

}  // namespace vx
