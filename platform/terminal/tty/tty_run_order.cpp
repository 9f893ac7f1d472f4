#include "tty_run_order.h"

namespace vx {

void TtyRunOrder::clear() {
    lookCount_ = 0;
    tooManyLooks_ = false;
    runs_.clear();
    first_ = -1;
}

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
    int x = known ? f.x1 + 1 : TtyWriter::kUnknown, y = known ? f.y : TtyWriter::kUnknown;
    std::int16_t& change = changeCosts_[std::size_t(f.look * kLooks + t.look)];
    if (change < 0) change = std::int16_t(writer_->penCost(looks_[std::size_t(f.look)].pen, l.style, l.attrs, l.blank));
    return writer_->moveCost(x, y, t.x0, t.y) + change;
}

void TtyRunOrder::unlink(int i) {
    Run& r = runs_[std::size_t(i)];
    if (r.prev >= 0) runs_[std::size_t(r.prev)].next = r.next;
    else first_ = r.next;
    if (r.next >= 0) runs_[std::size_t(r.next)].prev = r.prev;
    r.prev = r.next = -1;
}

void TtyRunOrder::linkAfter(int i, int after) {
    Run& r = runs_[std::size_t(i)];
    Run& a = runs_[std::size_t(after)];
    r.prev = after;
    r.next = a.next;
    if (a.next >= 0) runs_[std::size_t(a.next)].prev = i;
    a.next = i;
}

void TtyRunOrder::linkBefore(int i, int before) {
    Run& r = runs_[std::size_t(i)];
    Run& b = runs_[std::size_t(before)];
    r.next = before;
    r.prev = b.prev;
    if (b.prev >= 0) runs_[std::size_t(b.prev)].next = i;
    else first_ = i;
    b.prev = i;
}

// Each run in screen order is weighed once: what taking it out of its place saves against
// what putting it after the last run of its look so far, or before the first, costs. Both
// sides of the run it joins share its look, so only the cursor's way changes there.
void TtyRunOrder::plan(const TtyWriter& writer, int width) {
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
    for (int i = 0; i < int(runs_.size()); ++i) {
        const Run& r = runs_[std::size_t(i)];
        Look& l = looks_[std::size_t(r.look)];
        if (l.last < 0) {
            l.first = l.last = i;
            continue;
        }
        if (l.last == r.prev) {
            l.last = i;
            continue;
        }
        int prev = r.prev, next = r.next;
        int saved = cost(prev, i) + cost(i, next) - cost(prev, next);
        if (saved <= 0) {
            l.last = i;
            continue;
        }
        int afterNext = runs_[std::size_t(l.last)].next;
        int after = cost(l.last, i) + cost(i, afterNext) - cost(l.last, afterNext);
        int beforePrev = runs_[std::size_t(l.first)].prev;
        int before = cost(beforePrev, i) + cost(i, l.first) - cost(beforePrev, l.first);
        if (saved <= after && saved <= before) {
            l.last = i;
        } else if (after <= before) {
            unlink(i);
            linkAfter(i, l.last);
            l.last = i;
        } else {
            unlink(i);
            linkBefore(i, l.first);
            l.first = i;
        }
    }
    writer_ = nullptr;
}

}  // namespace vx
