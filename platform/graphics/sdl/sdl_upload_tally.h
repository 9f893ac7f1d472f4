#pragma once
// What the window's presents hand to SDL: the window pixels asked to be shown and those copied
// there first. With PM_BENCH_UPLOADS set to a file, the totals are written there after each
// present, for a benchmark to read the pixels each step sent.
#include <cstdint>
#include <string>

namespace vx {

struct UploadCounts {
    std::uint64_t presents = 0;
    std::uint64_t updated = 0;  // window pixels given to SDL_UpdateWindowSurface(Rects)
    std::uint64_t copied = 0;   // window pixels written from the screen
};

class UploadTally {
public:
    // Reads PM_BENCH_UPLOADS.
    UploadTally();
    void update(std::uint64_t pixels) { counts_.updated += pixels; }
    void copy(std::uint64_t pixels) { counts_.copied += pixels; }
    // One present is over.
    void presented();
    const UploadCounts& counts() const { return counts_; }

private:
    UploadCounts counts_;
    std::string path_;  // empty: told to nobody
    std::string partPath_;
};

}  // namespace vx
