// The entry field and the list box: what filling a list box costs as it grows, and what
// typing, moving and painting allocate once the controls are up.
//
//   controls_bench [Google Benchmark options]
//
// Sorted inserts find their place by binary search, so filling a box with n items costs
// about n log n: 11,000 items cost about 13 times 1,100, where a linear search would cost
// about 100 times. The run fails when a key or a paint allocates: those are exact counts.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "checked_reporter.h"
#include "headless_desktop.h"

namespace {

// Names as a folder of settings files gives them: 8.3, sharing their first letters, in the
// order the host happens to list them.
std::vector<std::string> fileNames(int n) {
    std::vector<std::string> names;
    unsigned seed = 12345;
    char buf[16];
    for (int i = 0; i < n; ++i) {
        seed = seed * 1103515245u + 12345u;
        std::snprintf(buf, sizeof buf, "VX%06X.VXN", (seed >> 8) & 0xFFFFFF);
        names.push_back(buf);
    }
    return names;
}

// The controls sit in a window of their own, as in a dialog: the active window's text is the
// host window's title, and it is not the entry field's.
HWND makeHost() {
    return WinCreateWindow(HWND_DESKTOP, WC_STATIC, "", WS_VISIBLE, 0, 0, 640, 480, 0, HWND_TOP, 1, nullptr, nullptr);
}

HWND makeList(HWND host) {
    return WinCreateWindow(host, WC_LISTBOX, "", WS_VISIBLE, 2, 2, 25, 10, host, HWND_TOP, 1, nullptr, nullptr);
}

void fill(HWND list, const std::vector<std::string>& names) {
    WinSendMsg(list, LM_DELETEALL, 0, 0);
    for (const std::string& n : names) WinSendMsg(list, LM_INSERTITEM, MPFROMSHORT(LIT_SORTASCENDING), MPFROMP(n.c_str()));
}

void BM_SortedFill(benchmark::State& state) {
    vxtest::HeadlessDesktop hd;
    HWND list = makeList(makeHost());
    std::vector<std::string> names = fileNames(int(state.range(0)));
    for (auto _ : state) {
        fill(list, names);
        hd.pump();
    }
    state.counters["items"] = double(names.size());
}
BENCHMARK(BM_SortedFill)->Arg(1100)->Arg(11000)->Unit(benchmark::kMillisecond);

// The best of a few fills, in seconds.
double fillSeconds(int n) {
    vxtest::HeadlessDesktop hd;
    HWND list = makeList(makeHost());
    std::vector<std::string> names = fileNames(n);
    double best = 1e9;
    for (int run = 0; run < 5; ++run) {
        auto t0 = std::chrono::steady_clock::now();
        fill(list, names);
        std::chrono::duration<double> took = std::chrono::steady_clock::now() - t0;
        best = std::min(best, took.count());
    }
    return best;
}

// Heap allocations of `steps` repetitions of `step`, each pumped and painted, after a warm-up.
template <class Step>
unsigned long allocationsOf(vxtest::HeadlessDesktop& hd, int steps, Step step) {
    for (int i = 0; i < 8; ++i) step(i), hd.pump();
    unsigned long before = vxtest::heapAllocations();
    for (int i = 0; i < steps; ++i) step(i), hd.pump();
    return vxtest::heapAllocations() - before;
}

struct SteadyState {
    unsigned long entryKeys = 0;
    unsigned long clipboardKeys = 0;
    unsigned long listKeys = 0;
    unsigned long listPaints = 0;
    unsigned long wheel = 0;
    unsigned long clicks = 0;
};

SteadyState steadyState(vxtest::HeadlessDesktop::Kind kind) {
    SteadyState s;
    vxtest::HeadlessDesktop hd(kind, kind == vxtest::HeadlessDesktop::Kind::Cells ? vx::Size{80, 25} : vx::Size{640, 480});
    vx::Size screen = hd.desktop().surface().size();
    HWND host = makeHost();
    HWND entry = WinCreateWindow(host, WC_ENTRYFIELD, "", WS_VISIBLE | ES_MARGIN | ES_AUTOSCROLL, 2,
                                 SHORT(screen.h - 20), SHORT(screen.w / 4), 16, host, HWND_TOP, 2, nullptr, nullptr);
    WinSendMsg(entry, EM_SETTEXTLIMIT, MPFROMSHORT(80), 0);
    WinSetFocus(HWND_DESKTOP, entry);
    hd.pump();
    // Type to the limit and back: the text scrolls both ways.
    s.entryKeys = allocationsOf(hd, 200, [&](int i) {
        if ((i / 100) % 2 == 0)
            hd.desktop().handleEvent(vxtest::keyEvent(vx::Key::Character, 0, U'a' + char32_t(i % 26)));
        else
            hd.desktop().handleEvent(vxtest::keyEvent(vx::Key::Backspace));
    });
    // Select, copy, cut and paste back: the clipboard goes through buffers of its own.
    WinSetWindowText(entry, "C:\\VX\\SETTINGS.VXN");
    const std::pair<vx::Key, std::uint8_t> clipboardKeys[] = {
        {vx::Key::Home, vx::ModShift}, {vx::Key::Insert, vx::ModControl}, {vx::Key::Delete, vx::ModShift},
        {vx::Key::Insert, vx::ModShift}, {vx::Key::Left, vx::ModShift},
    };
    s.clipboardKeys = allocationsOf(hd, 100, [&](int i) {
        auto [key, mods] = clipboardKeys[i % 5];
        hd.desktop().handleEvent(vxtest::keyEvent(key, mods));
    });

    HWND list = makeList(host);
    fill(list, fileNames(500));
    WinSetFocus(HWND_DESKTOP, list);
    hd.pump();
    const vx::Key moves[] = {vx::Key::Down, vx::Key::PageDown, vx::Key::Up, vx::Key::PageUp, vx::Key::End, vx::Key::Home};
    s.listKeys = allocationsOf(hd, 120, [&](int i) {
        hd.desktop().handleEvent(vxtest::keyEvent(i % 7 == 6 ? vx::Key::Character : moves[i % 6], 0, U'v'));
    });
    s.listPaints = allocationsOf(hd, 50, [&](int) { WinInvalidateRect(list, nullptr, TRUE); });
    vx::Rect r = hd.desktop().screenRect(*hd.desktop().find(list));
    s.wheel = allocationsOf(hd, 40, [&](int i) {
        hd.desktop().handleEvent(vxtest::mouseEvent(vx::InputEvent::Type::Wheel, {r.x0 + 1, r.y0 + 1}, i % 2 ? 1 : -1));
    });
    vx::Rect er = hd.desktop().screenRect(*hd.desktop().find(entry));
    s.clicks = allocationsOf(hd, 40, [&](int i) {
        vx::Point at = i % 2 ? vx::Point{r.x0 + 2, r.y0 + 1 + i % 5} : vx::Point{er.x0 + 3 + i % 7, er.y0};
        hd.desktop().handleEvent(vxtest::mouseEvent(vx::InputEvent::Type::MouseDown, at));
        hd.desktop().handleEvent(vxtest::mouseEvent(vx::InputEvent::Type::MouseUp, at));
    });
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    bool steady = true;
    for (auto kind : {vxtest::HeadlessDesktop::Kind::Cells, vxtest::HeadlessDesktop::Kind::Raster}) {
        SteadyState s = steadyState(kind);
        std::printf("%s: heap allocations for 200 entry field keys %lu, 100 clipboard keys %lu, 120 list box keys "
                    "%lu, 50 list box paints %lu, 40 wheel turns %lu, 40 clicks %lu\n",
                    kind == vxtest::HeadlessDesktop::Kind::Cells ? "cells" : "pixels", s.entryKeys, s.clipboardKeys,
                    s.listKeys, s.listPaints, s.wheel, s.clicks);
        steady = steady && s.entryKeys == 0 && s.clipboardKeys == 0 && s.listKeys == 0 && s.listPaints == 0 &&
                 s.wheel == 0 && s.clicks == 0;
    }
    double small = fillSeconds(1100), large = fillSeconds(11000);
    std::printf("sorted fill: 1,100 items %.2f ms, 11,000 items %.2f ms, ratio %.1f (n log n: about 13; linear "
                "search: about 100)\n",
                small * 1e3, large * 1e3, large / small);
    benchmark::Initialize(&argc, argv);
    bench::CheckedReporter reporter;
    const bool checked = bench::runChecked(reporter);
    if (!steady) std::fprintf(stderr, "a key, a paint, a wheel turn or a click allocated on the heap\n");
    return steady && checked ? 0 : 1;
}
