// Dialogs that fit the screen: what each item can spare, and taking it a row or a column at a
// time where every item crossed can spare it.
#include "dialog_fit.h"

#include <algorithm>
#include <climits>

#include "system_classes.h"

namespace vx {

namespace {

// Room for a short name (eight and three characters and the dot) in the fields and the lists,
// and the rows a list box keeps.
constexpr int kNameChars = 12;
constexpr int kListRows = 3;
constexpr ULONG kStaticKind = 0x007F;

int textWidth(const Font& f, const std::string& s, bool mnemonics) {
    int w = 0;
    for (unsigned char c : s)
        if (!mnemonics || c != '~') w += f.advance(c);
    return w;
}

bool isClass(const std::string& name, PCSZ systemClass) {
    const char* sys = systemClassName(systemClass);
    return sys && name == sys;
}

// One axis of the dialog: an item's extent along it and across it, and what it keeps.
struct Axis {
    bool vertical;
    int& from(Rect& r) const { return vertical ? r.y0 : r.x0; }
    int& to(Rect& r) const { return vertical ? r.y1 : r.x1; }
    int acrossFrom(const Rect& r) const { return vertical ? r.x0 : r.y0; }
    int acrossTo(const Rect& r) const { return vertical ? r.x1 : r.y1; }
    int keeps(const Size& s) const { return vertical ? s.h : s.w; }
};

// One round of taking: what items keep, what is kept between two items, and whether only
// stretches that cross an item may be taken.
struct Round {
    bool last;
    int gap;
    bool itemsOnly;
};

std::vector<int> edgesOf(std::vector<FitItem>& items, int start, int end, bool along, const Axis& axis) {
    std::vector<int> edges{start, end};
    for (FitItem& it : items) {
        edges.push_back(std::clamp(along ? axis.from(it.r) : axis.acrossFrom(it.r), start, end));
        edges.push_back(std::clamp(along ? axis.to(it.r) : axis.acrossTo(it.r), start, end));
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    return edges;
}

// What the stretch [s0, s1) along the axis can spare: in every band across, either the item it
// crosses there gives way, or the empty run it lies in does, down to the gap kept between two
// items (nothing is kept beside the border). `crossed` tells whether it crosses any item.
int roomOf(std::vector<FitItem>& items, const Axis& axis, const Round& round, const std::vector<int>& bands,
           int start, int end, int s0, int s1, bool& crossed) {
    int room = INT_MAX;
    crossed = false;
    for (std::size_t j = 0; j + 1 < bands.size(); ++j) {
        const int b0 = bands[j], b1 = bands[j + 1];
        int before = start, after = end;
        bool itemBefore = false, itemAfter = false, inside = false;
        for (FitItem& it : items) {
            if (axis.acrossFrom(it.r) >= b1 || axis.acrossTo(it.r) <= b0) continue;
            const int a = axis.from(it.r), b = axis.to(it.r);
            if (a < s1 && b > s0) {
                inside = true;
                room = std::min(room, b - a - axis.keeps(round.last ? it.last : it.least));
            } else if (b <= s0 && b >= before) {
                before = b, itemBefore = true;
            } else if (a >= s1 && a <= after) {
                after = a, itemAfter = true;
            }
        }
        crossed = crossed || inside;
        if (!inside) room = std::min(room, after - before - (itemBefore && itemAfter ? round.gap : 0));
    }
    return std::max(0, room);
}

// Takes up to `excess` units out of [start, end) along the axis and returns how many it took.
// Each step picks the stretch between two item edges with the most to spare and takes units at
// its far end: everything at or beyond them moves back, whatever crosses them shrinks.
int squeeze(std::vector<FitItem>& items, const Axis& axis, const Round& round, int start, int& end, int excess,
            int acrossStart, int acrossEnd) {
    int taken = 0;
    while (taken < excess) {
        const std::vector<int> edges = edgesOf(items, start, end, true, axis);
        const std::vector<int> bands = edgesOf(items, acrossStart, acrossEnd, false, axis);
        int best = -1, bestRoom = 0, nextRoom = 0, bestLength = 0;
        for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
            bool crossed = false;
            const int room = roomOf(items, axis, round, bands, start, end, edges[i], edges[i + 1], crossed);
            if (round.itemsOnly && !crossed) continue;
            if (room > bestRoom) {
                nextRoom = bestRoom;
                bestRoom = room, best = edges[i + 1], bestLength = edges[i + 1] - edges[i];
            } else {
                nextRoom = std::max(nextRoom, room);
            }
        }
        if (best < 0) break;
        // Down to the next best stretch at once, but never past this one's own length.
        const int n = std::clamp(bestRoom - nextRoom, 1, std::min({bestLength, bestRoom, excess - taken}));
        for (FitItem& it : items)
            for (int* v : {&axis.from(it.r), &axis.to(it.r)}) {
                if (*v >= best)
                    *v -= n;
                else if (*v > best - n)
                    *v = best - n;
            }
        end -= n;
        taken += n;
    }
    return taken;
}

}  // namespace

FitItem fitItem(Desktop& d, const res::DialogItemData& item, const std::string& className, const Rect& r) {
    const Font& font = d.font();
    const FontInfo& fi = font.info();
    const int ave = std::max(1, fi.aveCharWidth), row = std::max(1, fi.maxBaselineExt);
    Size keep{r.width(), r.height()};
    FitItem f{r, keep, keep};
    if (isClass(className, WC_LISTBOX)) {
        const int border = d.look().listBoxBorder();
        const int bar = int(d.sysValues().get(SV_CXVSCROLL));
        // A list's rows begin with a column for the cursor's mark.
        f.least = {2 * border + bar + (kNameChars + 1) * ave, 2 * border + kListRows * row};
        f.last = {2 * border + bar + ave, 2 * border + row};
    } else if (isClass(className, WC_BUTTON)) {
        const int text = textWidth(font, item.text, true);
        f.least.w = text + 2 * ave;
        f.last.w = text;
    } else if (isClass(className, WC_ENTRYFIELD)) {
        const int frame = r.width() - d.look().entryFieldTextArea(r, fi, (item.style & ES_MARGIN) != 0).width();
        f.least.w = frame + kNameChars * ave;
        f.last.w = frame + 2 * ave;
    } else if (isClass(className, WC_STATIC) && (item.style & kStaticKind) == SS_TEXT) {
        // A text the program sets later keeps room for a short one.
        f.least.w = item.text.empty() ? kNameChars * ave : textWidth(font, item.text, (item.style & DT_MNEMONIC) != 0);
        f.last.w = ave;
    }
    f.least = {std::min(f.least.w, keep.w), std::min(f.least.h, keep.h)};
    f.last = {std::min(f.last.w, f.least.w), std::min(f.last.h, f.least.h)};
    return f;
}

Size fitDialog(std::vector<FitItem>& items, Size size, const Rect& inside, Size room, int gap) {
    if (inside.empty()) return size;
    const Size border{size.w - inside.width(), size.h - inside.height()};
    // What needs more than the whole room inside the border is cut instead, keeping its margins
    // from the border: a long line of text does not push the items above or below it aside.
    const int inner = std::max(0, room.w - border.w);
    for (FitItem& it : items)
        if (it.least.w > inner) {
            it.least.w = std::max(0, inner - (it.r.x0 - inside.x0) - (inside.x1 - it.r.x1));
            it.last.w = std::min(it.last.w, it.least.w);
        }
    const Axis across{false}, up{true};
    int right = inside.x1, top = inside.y1;
    // Rows: the list boxes' first, then the gaps', then the list boxes' down to their last.
    int excess = size.h - room.h;
    for (Round round : {Round{.last = false, .gap = 0, .itemsOnly = true},
                        Round{.last = false, .gap = 0, .itemsOnly = false},
                        Round{.last = true, .gap = 0, .itemsOnly = true}})
        if (excess > 0) excess -= squeeze(items, up, round, inside.y0, top, excess, inside.x0, right);
    // Columns: items keep what they need and a gap between them, then lose the gap, then keep
    // only what they keep at the last.
    excess = size.w - room.w;
    for (Round round : {Round{.last = false, .gap = gap, .itemsOnly = false},
                        Round{.last = false, .gap = 0, .itemsOnly = false},
                        Round{.last = true, .gap = 0, .itemsOnly = false}})
        if (excess > 0) excess -= squeeze(items, across, round, inside.x0, right, excess, inside.y0, top);
    return {right - inside.x1 + size.w, top - inside.y1 + size.h};
}

}  // namespace vx
