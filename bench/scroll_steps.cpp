/*
 * Drives the program's window through one kind of step and averages what a step costs. measureStep
 * opens a session of its own, warms it up through a StepDriver, then takes the difference of the
 * desktop's counters, the heap count and the clock around the counted steps. The driver reverses
 * direction after each step, so any number of steps stays near the starting position.
 */
#include "scroll_steps.h"

#include <chrono>

#include "alloc_counter.h"
#include "client.h"
#include "shell.h"

namespace bench {

const char* stepName(Step s) {
    switch (s) {
        case Step::Line: return "line step";
        case Step::Page: return "page step";
        case Step::FullRepaint: return "full repaint";
    }
    return "";
}

const char* screenName(Screen s) { return s == Screen::Cells ? "cells" : "pixels"; }

StepDriver::StepDriver(ProgramSession& session, Step step) : session_(session), step_(step) {
    // Line steps start in the middle of the range, page steps at one end of it.
    if (step_ == Step::Line) {
        // The message moves the slider to position 10; the pump then finishes the repaint before
        // the first step.
        WinSendMsg(hwndClient, WM_VSCROLL, 0, MPFROM2SHORT(10, SB_SLIDERTRACK));
        session_.pump();
    }
}

void StepDriver::operator()() {
    switch (step_) {
        case Step::Line: session_.key(down_ ? vx::Key::Down : vx::Key::Up); break;
        case Step::Page: session_.key(down_ ? vx::Key::PageDown : vx::Key::PageUp); break;
        case Step::FullRepaint: session_.repaintClient(); break;
    }
    down_ = !down_;
}

StepCost measureStep(Screen screen, Step step, int steps) {
    ProgramSession session(screen, kClientRows);
    StepCost cost;
    // Gives all zeros without a desktop; refusing steps of 0 also keeps the divisions below valid.
    if (!session.opened() || steps <= 0) return cost;
    StepDriver next(session, step);
    for (int i = 0; i < 4; ++i) next();
    vx::DesktopStats before = session.desktop().stats();
    unsigned long allocations = vxtest::heapAllocations();
    // The clock is read innermost, so the time leaves out reading the other counters.
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < steps; ++i) next();
    auto elapsed = std::chrono::steady_clock::now() - start;
    allocations = vxtest::heapAllocations() - allocations;
    vx::DesktopStats after = session.desktop().stats();
    cost.sysValueQueries = double(after.sysValueQueries - before.sysValueQueries) / steps;
    // A row is three text runs: name, description and value.
    cost.rowsDrawn = double(after.textRuns - before.textRuns) / 3 / steps;
    cost.heapAllocations = double(allocations) / steps;
    cost.microseconds = std::chrono::duration<double, std::micro>(elapsed).count() / steps;
    return cost;
}

}  // namespace bench
