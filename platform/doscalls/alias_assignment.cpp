// DOS names for a whole folder, worked out in one pass however many of its names share their
// first characters.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "dos_names.h"
#include "folder_listing.h"

namespace vx {

namespace {

// Each name without a fitting 8.3 form tries this many hashed aliases, in the order that has
// always given names their aliases. Only a name in a family that is nearly full gets past
// them; it then takes the free code nearest its first one.
constexpr unsigned kHashedTries = 16;

uint32_t fold16(uint32_t h) { return ((h >> 16) ^ h) & 0xFFFF; }
uint32_t fold20(uint32_t h) { return ((h >> 20) ^ h) & 0xFFFFF; }

// The codes in use in one family of aliases, those with the same characters before the tilde
// and the same extension: one bit for each of the 2^bits codes.
class CodeSet {
public:
    explicit CodeSet(int bits) : codes_(uint32_t(1) << bits), words_(codes_ / 64, 0) {}

    void mark(uint32_t code) { words_[code / 64] |= uint64_t(1) << (code % 64); }

    // The first unmarked code from `start` on, wrapping round; nothing when all are marked.
    std::optional<uint32_t> nextFree(uint32_t start) const {
        size_t word = start / 64;
        uint64_t free = ~words_[word] & (~uint64_t(0) << (start % 64));
        for (size_t step = 0; step <= words_.size(); ++step) {
            if (free != 0) return uint32_t(word * 64 + __builtin_ctzll(free));
            word = (word + 1) % words_.size();
            free = ~words_[word];
        }
        return std::nullopt;
    }

private:
    uint32_t codes_;
    std::vector<uint64_t> words_;
};

struct Unnamed {
    FolderEntry* entry;
    AliasStem stem;
    uint32_t hash;  // for salt 0
};

std::string familyOf(const AliasStem& stem, size_t baseChars) {
    return stem.base.substr(0, baseChars) + "." + stem.ext;
}

// Takes the free code of a family nearest `start` whose alias no other name has.
bool takeNearest(Unnamed& u, CodeSet& codes, size_t baseChars, uint32_t start, int digits,
                 std::unordered_set<std::string>& taken) {
    while (std::optional<uint32_t> code = codes.nextFree(start)) {
        codes.mark(*code);
        std::string alias = aliasWith(u.stem, baseChars, *code, digits);
        if (taken.insert(alias).second) {
            u.entry->dosName = std::move(alias);
            return true;
        }
        start = *code;  // a fitting host name has that alias
    }
    return false;
}

// Names left after the hashed tries: the nearest free code of their family, and in a family
// whose 16-bit codes are all used, the nearest of 20-bit codes behind two characters.
void nameCrowded(std::vector<Unnamed>& left, const std::vector<std::pair<std::string, uint32_t>>& hashed,
                 std::unordered_set<std::string>& taken) {
    std::unordered_map<std::string, CodeSet> narrow;
    std::unordered_map<std::string, CodeSet> wide;
    for (const Unnamed& u : left) narrow.try_emplace(familyOf(u.stem, 3), 16);
    for (const auto& [family, code] : hashed) {
        auto it = narrow.find(family);
        if (it != narrow.end()) it->second.mark(code);
    }
    for (Unnamed& u : left) {
        if (takeNearest(u, narrow.at(familyOf(u.stem, 3)), 3, fold16(u.hash), 4, taken)) continue;
        CodeSet& codes = wide.try_emplace(familyOf(u.stem, 2), 20).first->second;
        takeNearest(u, codes, 2, fold20(u.hash), 5, taken);
    }
}

}  // namespace

void assignDosNames(std::vector<FolderEntry>& entries) {
    std::sort(entries.begin(), entries.end(),
              [](const FolderEntry& a, const FolderEntry& b) { return a.hostName < b.hostName; });
    std::unordered_set<std::string> taken;
    taken.reserve(entries.size() * 2);
    std::vector<Unnamed> unnamed;
    for (FolderEntry& e : entries) {
        e.dosName.clear();
        std::optional<std::string> fit = fittingDosName(e.hostName);
        if (fit && taken.insert(*fit).second)
            e.dosName = std::move(*fit);
        else
            unnamed.push_back({&e, aliasStem(e.hostName), aliasHash(e.hostName, 0)});
    }

    std::vector<std::pair<std::string, uint32_t>> hashed;
    std::vector<Unnamed> left;
    for (Unnamed& u : unnamed) {
        for (unsigned salt = 0; salt < kHashedTries && u.entry->dosName.empty(); ++salt) {
            uint32_t code = fold16(salt == 0 ? u.hash : aliasHash(u.entry->hostName, salt));
            std::string alias = aliasWith(u.stem, 3, code, 4);
            if (taken.insert(alias).second) {
                u.entry->dosName = std::move(alias);
                hashed.emplace_back(familyOf(u.stem, 3), code);
            }
        }
        if (u.entry->dosName.empty()) left.push_back(std::move(u));
    }
    if (!left.empty()) nameCrowded(left, hashed, taken);

    std::erase_if(entries, [](const FolderEntry& e) { return e.dosName.empty(); });
    std::sort(entries.begin(), entries.end(),
              [](const FolderEntry& a, const FolderEntry& b) { return a.dosName < b.dosName; });
}

}  // namespace vx
