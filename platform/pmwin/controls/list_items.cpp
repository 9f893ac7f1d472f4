#include "list_items.h"

#include <algorithm>

#include "cp850.h"

namespace vx {

namespace {

// Item texts are at most this long: their lengths travel in 16 signed bits.
constexpr std::size_t kMaxText = 0x7FFF;

}  // namespace

ListItems::ListItems() {
    for (int c = 0; c < 256; ++c) fold_[std::size_t(c)] = cp850Upper(static_cast<unsigned char>(c));
}

int ListItems::compare(std::string_view a, std::string_view b) const {
    std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        unsigned char x = fold_[static_cast<unsigned char>(a[i])], y = fold_[static_cast<unsigned char>(b[i])];
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    int bytes = a.compare(b);
    return bytes < 0 ? -1 : bytes > 0 ? 1 : 0;
}

ListItems::Place ListItems::locate(int index) const {
    Place p;
    std::size_t left = std::size_t(index);
    while (p.chunk < chunks_.size() && left >= chunks_[p.chunk].size()) left -= chunks_[p.chunk++].size();
    p.at = left;
    return p;
}

int ListItems::indexOf(const Place& p) const {
    std::size_t index = p.at;
    for (std::size_t c = 0; c < p.chunk; ++c) index += chunks_[c].size();
    return int(index);
}

std::string_view ListItems::text(int index) const {
    if (index < 0 || index >= count_) return {};
    Place p = locate(index);
    return textOf(chunks_[p.chunk][p.at]);
}

// Behind the items equal to it, so that equal texts keep the order they came in: the first
// run whose last item comes after the text, and in it the first such item.
ListItems::Place ListItems::sortedPlace(std::string_view text, bool ascending) const {
    auto after = [&](std::string_view t, const Item& it) {
        int c = compare(t, textOf(it));
        return ascending ? c < 0 : c > 0;
    };
    auto chunk = std::upper_bound(chunks_.begin(), chunks_.end(), text,
                                  [&](std::string_view t, const Chunk& c) { return after(t, c.back()); });
    if (chunk == chunks_.end()) return chunks_.empty() ? Place{} : Place{chunks_.size() - 1, chunks_.back().size()};
    auto at = std::upper_bound(chunk->begin(), chunk->end(), text, after);
    return {std::size_t(chunk - chunks_.begin()), std::size_t(at - chunk->begin())};
}

ListItems::Place ListItems::insertAt(Place p, const Item& item) {
    if (chunks_.empty()) chunks_.emplace_back().reserve(kChunk);
    if (p.chunk >= chunks_.size()) p = {chunks_.size() - 1, chunks_.back().size()};
    if (chunks_[p.chunk].size() >= kChunk) {
        // A full run gives its second half to a new one behind it.
        Chunk& full = chunks_[p.chunk];
        Chunk half;
        half.reserve(kChunk);
        half.assign(full.begin() + kChunk / 2, full.end());
        full.resize(kChunk / 2);
        chunks_.insert(chunks_.begin() + std::ptrdiff_t(p.chunk) + 1, std::move(half));
        if (p.at > kChunk / 2) p = {p.chunk + 1, p.at - kChunk / 2};
    }
    Chunk& c = chunks_[p.chunk];
    c.insert(c.begin() + std::ptrdiff_t(p.at), item);
    ++count_;
    return p;
}

void ListItems::pack(std::size_t room) {
    std::string packed;
    packed.reserve(pool_.size() - unused_ + room);
    for (Chunk& c : chunks_)
        for (Item& it : c) {
            std::uint32_t at = std::uint32_t(packed.size());
            packed.append(pool_, it.offset, it.length);
            it.offset = at;
        }
    pool_.swap(packed);
    unused_ = 0;
}

ListItems::Item ListItems::store(std::string_view text) {
    // Once most of the pool is dead text, it is packed again.
    if (unused_ > 4096 && unused_ > pool_.size() / 2) pack(text.size());
    Item it{std::uint32_t(pool_.size()), std::uint32_t(text.size())};
    pool_.append(text);
    return it;
}

int ListItems::insert(int where, std::string_view text) {
    if (count_ >= kMaxItems || text.size() > kMaxText || pool_.size() + text.size() > UINT32_MAX) return -2;
    Place p;
    if (where == kEnd)
        p = {chunks_.size(), 0};
    else if (where == kSortAscending || where == kSortDescending)
        p = sortedPlace(text, where == kSortAscending);
    else if (where >= 0)
        p = locate(std::min(where, count_));
    else
        return -1;
    // Appending to the last run, rather than starting a new one, keeps the runs full.
    if (p.chunk >= chunks_.size() && !chunks_.empty()) p = {chunks_.size() - 1, chunks_.back().size()};
    return indexOf(insertAt(p, store(text)));
}

bool ListItems::remove(int index) {
    if (index < 0 || index >= count_) return false;
    Place p = locate(index);
    Chunk& c = chunks_[p.chunk];
    unused_ += c[p.at].length;
    c.erase(c.begin() + std::ptrdiff_t(p.at));
    if (c.empty()) chunks_.erase(chunks_.begin() + std::ptrdiff_t(p.chunk));
    --count_;
    return true;
}

bool ListItems::setText(int index, std::string_view text) {
    if (index < 0 || index >= count_ || text.size() > kMaxText) return false;
    Place p = locate(index);
    // Emptied first, so that packing the pool for the new text leaves the old one out.
    Item& it = chunks_[p.chunk][p.at];
    unused_ += it.length;
    it = Item{};
    Item stored = store(text);
    chunks_[p.chunk][p.at] = stored;
    return true;
}

void ListItems::clear() {
    chunks_.clear();
    count_ = 0;
    // The pool keeps its room for the next fill.
    pool_.clear();
    unused_ = 0;
}

int ListItems::findByFirstCharacter(unsigned char c, int after) const {
    if (count_ == 0) return -1;
    unsigned char want = fold_[c];
    int start = after < 0 || after >= count_ - 1 ? 0 : after + 1;
    Place p = locate(start);
    int index = start;
    for (int k = 0; k < count_; ++k) {
        std::string_view t = textOf(chunks_[p.chunk][p.at]);
        std::size_t lead = t.find_first_not_of(' ');
        if (!t.empty() && (fold_[static_cast<unsigned char>(t[0])] == want ||
                           (lead != std::string_view::npos && fold_[static_cast<unsigned char>(t[lead])] == want)))
            return index;
        // On to the next item, round to the first after the last.
        if (++p.at == chunks_[p.chunk].size()) p = {p.chunk + 1, 0};
        if (++index == count_) p = {}, index = 0;
    }
    return -1;
}

}  // namespace vx
