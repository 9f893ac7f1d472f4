#include "soak_run.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <malloc.h>
#include <optional>
#include <string>

#include "client.h"
#include "headless_desktop.h"
#include "program_state.h"
#include "shell.h"
#include "vexolan.h"

#if defined(__SANITIZE_ADDRESS__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

int VexolanMain(int argc, char* argv[]);

namespace soak {

namespace {

using vx::InputEvent;
using Type = InputEvent::Type;

// An epoch that is asked to end and still runs after this many rounds of Esc, a close
// request and "o" (the OK of the question) can no longer be ended by its user.
constexpr int kEndingRounds = 40;

void send(int out, const std::string& line) {
    std::string s = line + "\n";
    const char* p = s.data();
    std::size_t n = s.size();
    while (n > 0) {
        ssize_t put = ::write(out, p, n);
        if (put <= 0) return;
        p += put;
        n -= std::size_t(put);
    }
}

[[noreturn]] void fail(int out, int code, const std::string& why) {
    send(out, "# failed: " + why);
    std::fprintf(stderr, "soak: %s\n", why.c_str());
    std::fflush(stderr);
    ::_exit(code);
}

long heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return long(__sanitizer_get_current_allocated_bytes());
#else
    return long(mallinfo2().uordblks);
#endif
}

// What a window system promises whatever the input: the active window and the one with the
// focus are never disabled, for a disabled window is one under a modal one.
void checkInvariants(vx::Desktop& d, int out) {
    char why[160];
    if (vx::Window* a = d.find(d.active()); a && !a->enabled()) {
        std::snprintf(why, sizeof why, "the active window %#x is disabled", unsigned(d.active()));
        fail(out, kInvariant, why);
    }
    if (HWND f = d.focus(); f && d.find(f)) {
        vx::Window* frame = d.find(d.frameOf(f));
        if (frame && !frame->enabled()) {
            std::snprintf(why, sizeof why, "the focus window %#x is in the disabled window %#x", unsigned(f),
                          unsigned(frame->hwnd));
            fail(out, kInvariant, why);
        }
    }
}

// Whether the program's question "Really want to end program?" is up: a box beside the main
// window with an OK and a Cancel button. Read from the window tree, so that it holds on
// both kinds of screen.
bool quitQuestionShown(vx::Desktop& d) {
    for (HWND top : d.desktopWindow().children) {
        vx::Window* f = d.find(top);
        if (!f || top == hwndFrame || !f->enabled() || !d.isShowing(*f)) continue;
        vx::Window* client = d.find(WinWindowFromID(top, FID_CLIENT));
        if (!client) continue;
        bool ok = false, cancel = false;
        for (HWND k : client->children)
            if (vx::Window* b = d.find(k)) {
                ok = ok || b->text == "~OK";
                cancel = cancel || b->text == "~Cancel";
            }
        if (ok && cancel) return true;
    }
    return false;
}

// The way out of an epoch: whatever is open is backed out of, then the program is asked to
// end and the question answered with OK.
Event endingEvent(int step) {
    Event e;
    switch (step % 3) {
        case 0: e.input = keyDown(vx::Key::Escape); break;
        case 1: e.input = inputOf(Type::CloseRequest); break;
        default: e.input = keyDown(vx::Key::Character, 0, U'o'); break;
    }
    return e;
}

struct Totals {
    long events = 0;
    long epochs = 0;
    long rasterEpochs = 0;
    long endedEarly = 0;  // the user's own OK ended the program before its events ran out
};

// One run of the program from its start on a fresh desktop. `next` gives the epoch's events
// and nothing once they are over.
void runEpoch(const Event& epoch, const std::function<std::optional<Event>()>& next, int out, Totals& totals) {
    send(out, format(epoch));
    vxtest::resetProgramState();
    using Kind = vxtest::HeadlessDesktop::Kind;
    vxtest::HeadlessDesktop hd(epoch.raster ? Kind::Raster : Kind::Cells, epoch.size);
    if (!hd.opened()) fail(out, kBadSetting, "the headless desktop did not open");
    // Pastes bring a path with a character code page 850 lacks and a second line.
    hd.presenter().clipboard = "C:\\VX\\A\xe2\x82\xac.VXN\r\nmore";
    int ending = -1;
    bool over = false;
    // The question to end is cancelled as it shows, 49 times in 50, so that a run gets
    // somewhere; the 50th time it takes the random input like any other window.
    bool questionUp = false;
    std::mt19937_64 cancels(epoch.seed ^ 0x9e3779b97f4a7c15ull);
    hd.presenter().onIdle = [&](vx::HeadlessPresenter& p) {
        vx::Desktop& d = hd.desktop();
        checkInvariants(d, out);
        std::optional<Event> e;
        const bool question = quitQuestionShown(d);
        if (question && !questionUp && !over && cancels() % 50 != 0) e = Event{.input = keyDown(vx::Key::Escape)};
        questionUp = question;
        if (!e && ending < 0 && !over) e = next();
        if (!e) {
            over = true;
            if (++ending >= 3 * kEndingRounds) fail(out, kCannotEnd, "the program did not end when asked to");
            e = endingEvent(ending);
        }
        send(out, format(*e));
        ++totals.events;
        if (e->kind == Event::Kind::SysValue) {
            WinSetSysValue(HWND_DESKTOP, SHORT(e->id), LONG(e->value));
            // Something must come, or the desktop would take the silence for a hang-up.
            p.push(inputOf(Type::None));
        } else if (e->kind == Event::Kind::Input && e->input.type != Type::Hangup) {
            p.push(e->input);
        } else {
            p.push(inputOf(Type::None));
        }
    };
    char program[] = "vexolan";
    char* argv[] = {program, nullptr};
    VexolanMain(1, argv);
    if (!over) ++totals.endedEarly;
    ++totals.epochs;
    if (epoch.raster) ++totals.rasterEpochs;
}

void setUpDrive() {
    // Whatever the events save goes to a folder of its own, never to where the soak started.
    char dir[] = "/tmp/vx-soak-XXXXXX";
    if (::mkdtemp(dir)) ::setenv("PM_DRIVES", (std::string("C=") + dir).c_str(), 1);
}

void report(const char* what, const Totals& t) {
    std::fprintf(stderr, "soak: %s%ld events in %ld epochs (%ld on cells, %ld on raster), %ld ended by OK\n", what,
                 t.events, t.epochs, t.epochs - t.rasterEpochs, t.rasterEpochs, t.endedEarly);
}

}  // namespace

int runRandom(const RandomRun& run, int out) {
    setUpDrive();
    Totals totals;
    long heapAfterWarmUp = 0, heapLast = 0, samples = 0;
    auto start = std::chrono::steady_clock::now();
    auto progress = [&] {
        if (run.events > 0) return double(totals.events) / double(run.events);
        std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        return spent.count() / run.seconds;
    };
    auto timeUp = [&] { return progress() >= 1; };
    std::mt19937_64 seeds(run.seed);
    for (int index = 0; !timeUp(); ++index) {
        Event epoch;
        epoch.kind = Event::Kind::Epoch;
        epoch.index = index;
        epoch.seed = seeds();
        epoch.raster = run.kinds == 2 || (run.kinds == 3 && index % 2 == 1);
        epoch.size = epoch.raster ? vx::Size{640, 480} : vx::Size{80, 25};
        Generator gen(epoch.seed);
        vx::Size screen = epoch.size;
        int left = run.epochEvents;
        runEpoch(epoch, [&]() -> std::optional<Event> {
            if (left-- <= 0 || timeUp()) return std::nullopt;
            vx::Desktop* d = vx::Desktop::get();
            if (d) screen = d->surface().size();
            return gen.next(screen, epoch.raster);
        }, out, totals);
        // Kept as two figures, for a list of them would grow the heap it measures. The first
        // quarter of the run fills the caches that stay (the C library's among them).
        long now = heapInUse();
        if (!samples && progress() >= 0.25) heapAfterWarmUp = now;
        if (heapAfterWarmUp) ++samples;
        heapLast = now;
    }
    char what[96];
    std::snprintf(what, sizeof what, "seed %llu: ", (unsigned long long)run.seed);
    report(what, totals);
    // Between epochs, once warm, the heap must stay where it was.
    if (samples >= 4) {
        long growth = heapLast - heapAfterWarmUp;
        std::fprintf(stderr, "soak: heap between epochs: %ld bytes after a quarter of the run, %ld at its end\n",
                     heapAfterWarmUp, heapLast);
        if (growth > run.heapLimit) {
            char why[128];
            std::snprintf(why, sizeof why, "the heap grew by %ld bytes over %ld epochs", growth, samples);
            fail(out, kHeapGrowth, why);
        }
    }
    return kPassed;
}

int runReplay(const std::vector<Event>& events, int out) {
    setUpDrive();
    Totals totals;
    std::size_t i = 0;
    while (i < events.size()) {
        Event epoch;
        epoch.kind = Event::Kind::Epoch;
        if (events[i].kind == Event::Kind::Epoch) epoch = events[i++];
        runEpoch(epoch, [&]() -> std::optional<Event> {
            if (i >= events.size() || events[i].kind == Event::Kind::Epoch) return std::nullopt;
            return events[i++];
        }, out, totals);
    }
    report("replay: ", totals);
    return kPassed;
}

}  // namespace soak
