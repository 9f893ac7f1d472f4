#pragma once
// Opaque 32-bit handles for owned objects: a slot index with a generation, so that a stale
// handle finds nothing instead of a newer object.
#include <cstdint>
#include <memory>
#include <vector>

namespace vx {

template <class T>
class HandleTable {
public:
    // Handles below `firstIndex` are reserved for fixed objects.
    explicit HandleTable(std::uint32_t firstIndex = 1) : first_(firstIndex) {}

    std::uint32_t add(std::unique_ptr<T> object) {
        std::uint32_t index = 0;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = std::uint32_t(slots_.size());
            slots_.emplace_back();
        }
        Slot& s = slots_[index];
        s.object = std::move(object);
        return encode(index, s.generation);
    }
    // A fixed handle value (a well-known window); the slot is index `handle`, generation 0.
    void addFixed(std::uint32_t handle, std::unique_ptr<T> object) {
        if (fixed_.size() <= handle) fixed_.resize(handle + 1);
        fixed_[handle] = std::move(object);
    }
    T* find(std::uint32_t handle) const {
        if (handle < fixed_.size() && fixed_[handle]) return fixed_[handle].get();
        std::uint32_t index = 0, generation = 0;
        if (!decode(handle, index, generation)) return nullptr;
        const Slot& s = slots_[index];
        if (!s.object || s.generation != generation) return nullptr;
        return s.object.get();
    }
    std::unique_ptr<T> remove(std::uint32_t handle) {
        std::uint32_t index = 0, generation = 0;
        if (!decode(handle, index, generation)) return nullptr;
        Slot& s = slots_[index];
        if (!s.object || s.generation != generation) return nullptr;
        auto out = std::move(s.object);
        s.generation = (s.generation + 1) & 0x7FFF;
        free_.push_back(index);
        return out;
    }

private:
    struct Slot {
        std::unique_ptr<T> object;
        std::uint32_t generation = 0;
    };
    std::uint32_t encode(std::uint32_t index, std::uint32_t generation) const {
        return ((generation + 1) << 16) | (index + first_);
    }
    bool decode(std::uint32_t handle, std::uint32_t& index, std::uint32_t& generation) const {
        if ((handle >> 16) == 0) return false;
        std::uint32_t low = handle & 0xFFFF;
        if (low < first_) return false;
        index = low - first_;
        generation = (handle >> 16) - 1;
        return index < slots_.size();
    }

    std::uint32_t first_;
    std::vector<Slot> slots_;
    std::vector<std::unique_ptr<T>> fixed_;
    std::vector<std::uint32_t> free_;
};

}  // namespace vx
