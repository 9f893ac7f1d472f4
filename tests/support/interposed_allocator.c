/* An allocator of its own, preloaded ahead of the C library's as users do with faster ones:
   blocks come from one mapped arena, and free forgets them. Memory of the arena handed to the
   C library's free aborts the process, which is what a library bound past it would do. */
#define _GNU_SOURCE
#include <stddef.h>
#include <string.h>
#include <sys/mman.h>

static char* arena;
static size_t used;
static const size_t capacity = (size_t)1 << 32;

static void* take(size_t n, size_t alignment) {
    if (!arena) {
        void* p = mmap(NULL, capacity, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (p == MAP_FAILED) return NULL;
        arena = p;
    }
    if (alignment < 16) alignment = 16;
    size_t at = (used + 16 + alignment - 1) / alignment * alignment;
    n = (n + 15) / 16 * 16;
    if (at + n > capacity) return NULL;
    used = at + n;
    *(size_t*)(arena + at - sizeof(size_t)) = n;
    return arena + at;
}

static size_t sizeOf(void* p) { return *(size_t*)((char*)p - sizeof(size_t)); }

void* malloc(size_t n) { return take(n, 16); }
void* calloc(size_t count, size_t n) { return count && n > capacity / count ? NULL : take(count * n, 16); }
void free(void* p) { (void)p; }
void* realloc(void* p, size_t n) {
    void* q = take(n, 16);
    if (p && q) memcpy(q, p, sizeOf(p) < n ? sizeOf(p) : n);
    return q;
}
void* memalign(size_t alignment, size_t n) { return take(n, alignment); }
void* aligned_alloc(size_t alignment, size_t n) { return take(n, alignment); }
int posix_memalign(void** out, size_t alignment, size_t n) {
    *out = take(n, alignment);
    return *out ? 0 : 12;
}
size_t malloc_usable_size(void* p) { return p ? sizeOf(p) : 0; }
