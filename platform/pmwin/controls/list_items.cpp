#include "list_items.h"

#include <algorithm>

#include "dos_names.h"

namespace vx {

namespace {

// Item texts are at most this long: their lengths travel in 16 signed bits.
constexpr std::size_t kMaxText = 0x7FFF;

}  // namespace

int ListItems::compare(std::string_view a, std::string_view b) {
    std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        unsigned char x = dosUpper(static_cast<unsigned char>(a[i])), y = dosUpper(static_cast<unsigned char>(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b) < 0 ? -1 : a == b ? 0 : 1;
}

std::string_view ListItems::text(int index) const {
    if (index < 0 || index >= count()) return {};
    const Item& it = items_[std::size_t(index)];
    return std::string_view(pool_).substr(it.offset, it.length);
}

ListItems::Item ListItems::store(std::string_view text) {
    // Once most of the pool is dead text, it is packed again.
    if (unused_ > 4096 && unused_ > pool_.size() / 2) {
        std::string packed;
        packed.reserve(pool_.size() - unused_ + text.size());
        for (Item& it : items_) {
            std::uint32_t at = std::uint32_t(packed.size());
            packed.append(pool_, it.offset, it.length);
            it.offset = at;
        }
        pool_.swap(packed);
        unused_ = 0;
    }
    Item it{std::uint32_t(pool_.size()), std::uint32_t(text.size())};
    pool_.append(text);
    return it;
}

void ListItems::dropText(const Item& item) { unused_ += item.length; }

int ListItems::insert(int where, std::string_view text) {
    if (count() >= kMaxItems || text.size() > kMaxText || pool_.size() + text.size() > UINT32_MAX) return -2;
    std::vector<Item>::iterator at;
    auto textOf = [this](const Item& it) { return std::string_view(pool_).substr(it.offset, it.length); };
    if (where == kEnd) {
        at = items_.end();
    } else if (where == kSortAscending) {
        // Behind the items equal to it, so that equal texts keep the order they came in.
        at = std::upper_bound(items_.begin(), items_.end(), text,
                              [&](std::string_view t, const Item& it) { return compare(t, textOf(it)) < 0; });
    } else if (where == kSortDescending) {
        at = std::upper_bound(items_.begin(), items_.end(), text,
                              [&](std::string_view t, const Item& it) { return compare(t, textOf(it)) > 0; });
    } else if (where >= 0) {
        at = items_.begin() + std::min(where, count());
    } else {
        return -1;
    }
    auto index = at - items_.begin();
    Item stored = store(text);
    items_.insert(items_.begin() + index, stored);
    return int(index);
}

bool ListItems::remove(int index) {
    if (index < 0 || index >= count()) return false;
    dropText(items_[std::size_t(index)]);
    items_.erase(items_.begin() + index);
    return true;
}

bool ListItems::setText(int index, std::string_view text) {
    if (index < 0 || index >= count() || text.size() > kMaxText) return false;
    dropText(items_[std::size_t(index)]);
    items_[std::size_t(index)] = Item{};
    items_[std::size_t(index)] = store(text);
    return true;
}

void ListItems::clear() {
    // The room stays for the next fill.
    items_.clear();
    pool_.clear();
    unused_ = 0;
}

int ListItems::findByFirstCharacter(unsigned char c, int after) const {
    int n = count();
    if (n == 0) return -1;
    unsigned char want = dosUpper(c);
    int start = after < 0 || after >= n ? 0 : after + 1;
    for (int k = 0; k < n; ++k) {
        int i = (start + k) % n;
        std::string_view t = text(i);
        if (t.empty()) continue;
        std::size_t lead = t.find_first_not_of(' ');
        bool match = dosUpper(static_cast<unsigned char>(t[0])) == want ||
                     (lead != std::string_view::npos && dosUpper(static_cast<unsigned char>(t[lead])) == want);
        if (match) return i;
    }
    return -1;
}

}  // namespace vx
