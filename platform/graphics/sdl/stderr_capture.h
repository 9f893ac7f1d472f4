#pragma once
// Keeps what is written to stderr, by this process and the libraries in it, until `release`
// puts stderr back and hands the text over. The pipe never blocks a writer: what does not fit
// it is lost, which only shortens a complaint.
#include <string>

#include "unique_fd.h"

namespace vx {

class StderrCapture {
public:
    StderrCapture();
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;
    ~StderrCapture();

    // stderr as it was, and the text written since; empty when capturing could not start.
    std::string release();

    // Writes text released earlier to stderr after all, for when it was not the cause of a failure.
    static void passOn(const std::string& text);

private:
    UniqueFd saved_;
    UniqueFd reader_;
};

}  // namespace vx
