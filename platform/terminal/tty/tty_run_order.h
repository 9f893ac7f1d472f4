#pragma once
// The order in which a present writes its cells, run by run, a run being cells of one row that
// are written with one look: screen order, except that a run goes beside an earlier one of its
// look, after it or before it, where the change of colours it saves costs more than the
// cursor's longer way adds.
#include <array>
#include <cstdint>
#include <vector>

#include "tty_styles.h"
#include "tty_writer.h"

namespace vx {

class TtyRunOrder {
public:
    struct Run {
        int y = 0, x0 = 0, x1 = 0;  // cells x0 to x1 of row y, both written
        int look = 0;
        int prev = -1, next = -1;
    };

    void clear();
    // Cells written with `style` and `attrs`, showing only their background where `blank`,
    // have one look; -1 when more looks were met than are kept apart, and the runs then stay
    // in screen order.
    int look(const TtyCellStyle& style, std::uint8_t attrs, bool blank);
    // Runs are added in screen order.
    void add(int y, int x0, int x1, int look);
    // Orders the runs for `writer` as it stands, on a screen `width` columns wide.
    void plan(const TtyWriter& writer, int width);

    int first() const { return first_; }
    const Run& run(int i) const { return runs_[std::size_t(i)]; }

private:
    struct Look {
        TtyCellStyle style;
        std::uint8_t attrs = 0;
        bool blank = false;
        TtyPen pen;  // what writing a run of it leaves, from plain attributes
        int first = -1, last = -1;  // its runs in the plan so far
    };
    static constexpr int kLooks = 16;
    // What going from the end of run `from` (-1: the writer as it stands) to the start of run
    // `to` (-1: none) writes.
    int cost(int from, int to) const;
    // Runs first to last, one after another in the plan.
    void unlink(int first, int last);
    void linkAfter(int first, int last, int after);
    void linkBefore(int first, int last, int before);

    std::array<Look, kLooks> looks_;
    // What going from one look to another costs, once counted; -1 before.
    mutable std::array<std::int16_t, kLooks * kLooks> changeCosts_;
    int lookCount_ = 0;
    bool tooManyLooks_ = false;
    std::vector<Run> runs_;
    int first_ = -1;
    const TtyWriter* writer_ = nullptr;
    int width_ = 0;
};

}  // namespace vx
