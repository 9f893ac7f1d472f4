// Replaces the global allocation functions with counting ones; a benchmark or a test reads
// the count before and after a stretch of work. One thread, so a plain counter does.
#include "alloc_counter.h"

#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

unsigned long allocations = 0;

// Plain forms of new pass alignment 0, which takes the malloc branch. The count goes up before the
// attempt, so a request that ends in bad_alloc is counted too.
void* allocate(std::size_t n, std::size_t alignment) {
    ++allocations;
    // malloc(0) may return null, which the check below would take for exhausted memory, while
    // operator new owes its caller a real pointer even for zero bytes.
    if (n == 0) n = 1;
    // aligned_alloc gets a size rounded up to a multiple of the alignment: 100 bytes at 64 become
    // 163 / 64 * 64 = 128.
    void* p = alignment > alignof(std::max_align_t) ? std::aligned_alloc(alignment, (n + alignment - 1) / alignment * alignment)
                                                    : std::malloc(n);
    if (!p) throw std::bad_alloc();
    return p;
}

}  // namespace

namespace vxtest {

unsigned long heapAllocations() { return allocations; }

}  // namespace vxtest

void* operator new(std::size_t n) { return allocate(n, 0); }
void* operator new[](std::size_t n) { return allocate(n, 0); }
void* operator new(std::size_t n, std::align_val_t a) { return allocate(n, std::size_t(a)); }
void* operator new[](std::size_t n, std::align_val_t a) { return allocate(n, std::size_t(a)); }
// The noexcept forms must turn bad_alloc into null here, since an exception leaving them would
// terminate the process.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    try {
        return allocate(n, 0);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    try {
        return allocate(n, 0);
    } catch (...) {
        return nullptr;
    }
}
// Blocks from malloc and from aligned_alloc both go back through free, so size and alignment can
// be ignored. The count is not lowered: it totals allocations made, not blocks still held.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
