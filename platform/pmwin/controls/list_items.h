#pragma once
// The items of a list box: copies of their texts, in the order the list shows them.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

class ListItems {
public:
    ListItems();

    // Indexes travel in 16 signed bits.
    static constexpr int kMaxItems = 0x7FFF;
    // Where an insert goes besides an index (the platform's LIT_ values).
    static constexpr int kEnd = -1;
    static constexpr int kSortAscending = -2;
    static constexpr int kSortDescending = -3;

    int count() const { return count_; }
    std::string_view text(int index) const;
    // The index the copy went to; -1 for an unknown place, -2 when the list is full.
    int insert(int where, std::string_view text);
    bool remove(int index);
    bool setText(int index, std::string_view text);
    void clear();
    // The first item after `after` (from the start for -1), wrapping round, whose first
    // character matches `c` regardless of case; an item that starts with blanks matches on
    // its first blank or its first other character. -1 when none does.
    int findByFirstCharacter(unsigned char c, int after) const;

    // The order of sorted inserts: by letters regardless of case in code page 850, then by
    // the bytes themselves.
    int compare(std::string_view a, std::string_view b) const;

private:
    // A text's place in the pool: the list moves these, never the texts.
    struct Item {
        std::uint32_t offset = 0;
        std::uint32_t length = 0;
    };
    // The items in runs of at most kChunk: an insert moves the items of one run and walks the
    // runs' sizes, so that filling a list stays close to n log n where one long array would
    // move half the list at every insert.
    static constexpr std::size_t kChunk = 256;
    using Chunk = std::vector<Item>;
    struct Place {
        std::size_t chunk = 0;
        std::size_t at = 0;
    };

    Place locate(int index) const;
    int indexOf(const Place& p) const;
    Place sortedPlace(std::string_view text, bool ascending) const;
    // Where the item went, a full run having been split.
    Place insertAt(Place p, const Item& item);
    std::string_view textOf(const Item& item) const { return std::string_view(pool_).substr(item.offset, item.length); }
    Item store(std::string_view text);
    void pack(std::size_t room);

    std::vector<Chunk> chunks_;  // none empty
    int count_ = 0;
    std::string pool_;
    std::size_t unused_ = 0;  // bytes of the pool that no item refers to any more
    std::array<unsigned char, 256> fold_{};  // upper case in code page 850
};

}  // namespace vx
