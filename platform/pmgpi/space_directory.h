#pragma once
// Where the graphics calls find the presentation space behind a handle. The window system owns
// the spaces, as they belong to its windows, and attaches itself while its desktop is open.
#include "pmgpi.h"
#include "presentation_space.h"

namespace vx {

class SpaceDirectory {
public:
    virtual PresentationSpace* space(HPS hps) = 0;
    // A run of text was drawn; counted for benchmarks.
    virtual void textRunDrawn() {}

protected:
    ~SpaceDirectory() = default;
};

// Null detaches; the graphics calls then fail as for a stale handle.
void attachSpaceDirectory(SpaceDirectory* directory);
PresentationSpace* spaceOf(HPS hps);
void textRunDrawn();

}  // namespace vx
