/*
 * Keeps one process-wide pointer to the attached directory and forwards lookups and text counts to
 * it; with none attached, lookups give null and counts are dropped.
 */
#include "space_directory.h"

namespace vx {

namespace {

SpaceDirectory*& attached() {
    static SpaceDirectory* directory = nullptr;
    return directory;
}

}  // namespace

void attachSpaceDirectory(SpaceDirectory* directory) { attached() = directory; }

PresentationSpace* spaceOf(HPS hps) { return attached() ? attached()->space(hps) : nullptr; }

void textRunDrawn() {
    if (attached()) attached()->textRunDrawn();
}

}  // namespace vx
