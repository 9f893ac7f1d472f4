#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "tty_curses.h"
#include "tty_presenter.h"

namespace vx {

namespace {

using Clock = std::chrono::steady_clock;

InputEvent simpleEvent(InputEvent::Type type) {
    InputEvent e;
    e.type = type;
    return e;
}

}  // namespace

bool TtyPresenter::nextEvent(InputEvent& event, int timeoutMs) {
    if (!terminal_) return false;
    auto deadline = Clock::now() + std::chrono::milliseconds(std::max(timeoutMs, 0));
    for (;;) {
        if (takeSignal(event)) return true;
        // ncurses may hold keys it read ahead, which poll cannot see: ask it first.
        if (!inputClosed_ && readInput(event)) return true;
        if (pasteEnded(event)) return true;
        int waitMs = -1;
        if (timeoutMs >= 0) {
            auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            waitMs = int(std::max<decltype(left)>(left, 0));
        }
        bool pasting = clipboard_.pasting();
        if (pasting) {
            int quiet = clipboard_.msUntilPasteEnds(Clock::now());
            waitMs = waitMs < 0 ? quiet : std::min(waitMs, quiet);
        }
        pollfd fds[2] = {{guard_->wakeFd(), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
        int ready = ::poll(fds, inputClosed_ ? 1 : 2, waitMs);
        if (ready < 0 && errno != EINTR) return false;
        if (!inputClosed_ && (fds[1].revents & (POLLHUP | POLLERR | POLLNVAL))) {
            // The terminal is gone; nothing more will come from it.
            inputClosed_ = true;
            clipboard_.endPaste();
            event = simpleEvent(InputEvent::Type::Hangup);
            return true;
        }
        // A paste that is still coming in keeps the wait to its time, however long it runs.
        bool late = timeoutMs >= 0 && Clock::now() >= deadline;
        if (pasting ? late : ready == 0) return false;
    }
}

// Reads what the terminal pasted, a bounded run of it at a time, until the end mark.
bool TtyPresenter::readPasted(InputEvent& event) {
    constexpr int kMostAtOnce = 4096;
    for (int i = 0; i < kMostAtOnce; ++i) {
        wint_t c = 0;
        int got = wget_wch(stdscr, &c);
        if (got == ERR) return false;
        if (got == KEY_CODE_YES && int(c) == kPasteEndCode) {
            clipboard_.endPaste();
            event = simpleEvent(InputEvent::Type::Paste);
            return true;
        }
        if (got == KEY_CODE_YES && int(c) == KEY_MOUSE) {
            MEVENT m{};
            getmouse(&m);
        }
        // A key sequence inside pasted text is no key: it stands there as something unknown,
        // which the window system refuses.
        clipboard_.addPasted(got == KEY_CODE_YES ? U'\uFFFD' : char32_t(c), Clock::now());
    }
    return false;
}

// A paste whose end mark never came ends once it has been quiet for a while.
bool TtyPresenter::pasteEnded(InputEvent& event) {
    if (!clipboard_.pasting() || clipboard_.msUntilPasteEnds(Clock::now()) > 0) return false;
    clipboard_.endPaste();
    event = simpleEvent(InputEvent::Type::Paste);
    return true;
}

bool TtyPresenter::takeSignal(InputEvent& event) {
    for (;;) {
        switch (guard_->take()) {
            case TtySignal::None: return false;
            case TtySignal::Close: event = simpleEvent(InputEvent::Type::CloseRequest); return true;
            case TtySignal::Hangup: event = simpleEvent(InputEvent::Type::Hangup); return true;
            case TtySignal::Resize: {
                winsize ws{};
                if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0 &&
                    (ws.ws_col != getmaxx(stdscr) || ws.ws_row != getmaxy(stdscr))) {
                    resizeterm(ws.ws_row, ws.ws_col);
                    // The terminal cut, kept or moved what it showed: the next present starts
                    // afresh.
                    shadow_.reset({0, 0}, false);
                    resizedSinceClear_ = true;
                    // Left touched, the screen would be updated by the next read of a key,
                    // before the present and even where nothing may be shown.
                    untouchwin(stdscr);
                }
                if (resized(event)) return true;
                break;
            }
        }
    }
}

bool TtyPresenter::resized(InputEvent& event) {
    Size now = size();
    if (now == lastSize_) return false;
    lastSize_ = now;
    event = simpleEvent(InputEvent::Type::Resize);
    event.size = now;
    return true;
}

bool TtyPresenter::readInput(InputEvent& event) {
    if (!extraKeysKnown_) {
        registerExtraKeys();
        extraKeysKnown_ = true;
    }
    for (;;) {
        if (clipboard_.pasting()) return readPasted(event);
        wint_t c = 0;
        int got = wget_wch(stdscr, &c);
        if (got == ERR) return false;
        if (got == KEY_CODE_YES) {
            if (keyCodeEvent(int(c), 0, event)) return true;
        } else if (c == 0x1B) {
            if (!afterEscape(event)) inputMap_.translateKey(0x1B, false, 0, event);
            return true;
        } else if (inputMap_.translateKey(int(c), false, 0, event)) {
            return true;
        }
    }
}

bool TtyPresenter::keyCodeEvent(int code, std::uint8_t extraMods, InputEvent& event) {
    if (code == KEY_RESIZE) return resized(event);
    if (code == kPasteStartCode) {
        clipboard_.beginPaste(std::chrono::steady_clock::now());
        return false;
    }
    if (code == KEY_MOUSE) {
        MEVENT m{};
        if (getmouse(&m) != OK || !translateTtyMouse(m.x, m.y, m.bstate, event)) return false;
        event.mods |= extraMods;
        return true;
    }
    return inputMap_.translateKey(code, true, extraMods, event);
}

// Terminals send Alt+key as Esc followed by the key. ncurses has waited its short escape
// delay already, so what follows at once belongs to the same key press.
bool TtyPresenter::afterEscape(InputEvent& event) {
    wint_t c = 0;
    int got = wget_wch(stdscr, &c);
    if (got == ERR) return false;
    if (got == KEY_CODE_YES) return keyCodeEvent(int(c), ModAlt, event);
    if (c == 0x1B) {
        // Two Esc presses: this one is the second's, to be read on its own.
        unget_wch(wchar_t(c));
        return false;
    }
    return inputMap_.translateKey(int(c), false, ModAlt, event);
}

}  // namespace vx
