// What the C library of this WebAssembly toolchain declares but leaves out.
#include <sys/stat.h>
#include <unistd.h>
// Needs size_t first: the toolchain's own header leaves it to the includer.
#include <sys/random.h>

#include <algorithm>
#include <cerrno>

// Random bytes from the browser's generator, which getentropy reaches 256 bytes at a time.
extern "C" ssize_t getrandom(void* buffer, size_t length, unsigned) {
    auto* out = static_cast<unsigned char*>(buffer);
    size_t done = 0;
    while (done < length) {
        const size_t part = std::min<size_t>(length - done, 256);
        if (getentropy(out + done, part) != 0) return done > 0 ? ssize_t(done) : -1;
        done += part;
    }
    return ssize_t(done);
}

// A process starts with a umask of 0777 here, where a Linux login gives 022: every file made
// with the usual 0666 would be made with no permissions at all, and could not be read again.
__attribute__((constructor)) static void usualUmask() { ::umask(022); }
