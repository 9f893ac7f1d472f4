/*
 * Produces random input for the soak and converts events to and from lines of text.
 * Generator::next hands out events from a queue and, when it is empty, draws one kind of action,
 * which may queue several events in a row. The random choices all come from one engine, so a seed
 * repeats its events only while the number and order of the draws, and the screen passed to next,
 * stay the same. format and parse must agree on words and field order, or a written run can't be
 * played back.
 */
#include "soak_events.h"

#include <array>
#include <climits>
#include <cstdio>
#include <sstream>

#include "pmwin.h"

namespace soak {

namespace {

using vx::InputEvent;
using vx::Key;
using vx::MouseButton;
using Type = InputEvent::Type;

// Indexed by the numeric value of Key, so the order must follow the enumeration. The assertion
// below checks only the number of names; two swapped names would go unnoticed by the compiler.
constexpr std::array<const char*, 32> kKeyNames{
    "none", "char", "enter", "esc", "tab", "backspace", "space", "up", "down", "left", "right",
    "pageup", "pagedown", "home", "end", "insert", "delete", "f1", "f2", "f3", "f4", "f5", "f6",
    "f7", "f8", "f9", "f10", "f11", "f12", "shift", "ctrl", "alt"};
// Relies on Alt being the last key of the enumeration.
constexpr int kKeyCount = int(Key::Alt) + 1;
static_assert(kKeyNames.size() == std::size_t(kKeyCount));

// The cast to an unsigned type turns a negative value into a huge one, so a single comparison
// covers both ends of the range.
const char* keyName(Key k) { return std::size_t(k) < kKeyNames.size() ? kKeyNames[std::size_t(k)] : "none"; }

std::optional<Key> keyNamed(const std::string& s) {
    for (std::size_t i = 0; i < kKeyNames.size(); ++i)
        if (s == kKeyNames[i]) return Key(i);
    return std::nullopt;
}

const char* buttonName(MouseButton b) {
    return b == MouseButton::Right ? "right" : b == MouseButton::Middle ? "middle" : "left";
}

std::optional<MouseButton> buttonNamed(const std::string& s) {
    if (s == "left") return MouseButton::Left;
    if (s == "right") return MouseButton::Right;
    if (s == "middle") return MouseButton::Middle;
    return std::nullopt;
}

// Leaves kind at its default, Input.
Event inputEvent(const InputEvent& in) {
    Event e;
    e.input = in;
    return e;
}

Event mouseAt(Type t, MouseButton b, vx::Point p) {
    InputEvent in = inputOf(t);
    in.button = b;
    in.pos = p;
    return inputEvent(in);
}

}  // namespace

InputEvent inputOf(Type t) {
    InputEvent e;
    e.type = t;
    return e;
}

InputEvent keyDown(Key k, std::uint8_t mods, char32_t ch) {
    InputEvent e = inputOf(Type::KeyDown);
    e.key = k;
    e.mods = mods;
    e.ch = ch;
    return e;
}

// Writes an event as a word followed by its fields, separated by spaces. Characters are written as
// code points, so that control characters and spaces can't break up the line: pressing A without
// modifiers gives "keydown char 0 65 0".
std::string format(const Event& e) {
    char buf[160];
    const InputEvent& in = e.input;
    switch (e.kind) {
        case Event::Kind::Epoch:
            std::snprintf(buf, sizeof buf, "epoch %s %d %d %llu %d", e.raster ? "raster" : "cells", e.size.w,
                          e.size.h, (unsigned long long)e.seed, e.index);
            return buf;
        case Event::Kind::SysValue:
            std::snprintf(buf, sizeof buf, "sysvalue %d %ld", e.id, e.value);
            return buf;
        // Input events are told apart by their own type in the second switch.
        case Event::Kind::Input: break;
    }
    switch (in.type) {
        case Type::KeyDown:
        case Type::KeyUp:
            std::snprintf(buf, sizeof buf, "%s %s %u %u %d", in.type == Type::KeyDown ? "keydown" : "keyup",
                          keyName(in.key), unsigned(in.mods), unsigned(in.ch), in.repeat ? 1 : 0);
            return buf;
        case Type::MouseDown:
        case Type::MouseUp:
            std::snprintf(buf, sizeof buf, "%s %s %d %d %u", in.type == Type::MouseDown ? "down" : "up",
                          buttonName(in.button), in.pos.x, in.pos.y, unsigned(in.mods));
            return buf;
        case Type::MouseMove:
            std::snprintf(buf, sizeof buf, "move %d %d %u", in.pos.x, in.pos.y, unsigned(in.mods));
            return buf;
        case Type::Wheel:
            std::snprintf(buf, sizeof buf, "wheel %d %d %d %u", in.pos.x, in.pos.y, in.wheel, unsigned(in.mods));
            return buf;
        case Type::Resize:
            std::snprintf(buf, sizeof buf, "resize %d %d", in.size.w, in.size.h);
            return buf;
        case Type::CloseRequest: return "close";
        case Type::FocusLost: return "focuslost";
        case Type::Paste: return "paste";
        case Type::Hangup: return "hangup";
        case Type::Finished: return "finished";
        case Type::None: return "none";
    }
    return "none";
}

// Reads the first word to choose the kind, then the fields in the order format writes them. A
// missing required field or an unknown name gives nothing; text after the last field is ignored.
std::optional<Event> parse(const std::string& line) {
    std::istringstream in(line);
    std::string word;
    // Extraction skips leading blanks, so an indented # still starts a comment. A word that was
    // read is never empty, which makes word[0] valid.
    if (!(in >> word) || word[0] == '#') return std::nullopt;
    Event e;
    if (word == "epoch") {
        std::string kind;
        unsigned long long seed = 0;
        e.kind = Event::Kind::Epoch;
        if (!(in >> kind >> e.size.w >> e.size.h >> seed >> e.index) || (kind != "cells" && kind != "raster"))
            return std::nullopt;
        e.raster = kind == "raster";
        e.seed = seed;
        return e;
    }
    if (word == "sysvalue") {
        e.kind = Event::Kind::SysValue;
        if (!(in >> e.id >> e.value)) return std::nullopt;
        return e;
    }
    InputEvent& ev = e.input;
    // Mouse and wheel lines may leave the modifiers out; the value then stays 0.
    unsigned mods = 0;
    if (word == "keydown" || word == "keyup") {
        std::string name;
        unsigned ch = 0;
        int repeat = 0;
        // Modifiers and character are required here, while repeat may be missing and then counts
        // as 0.
        if (!(in >> name >> mods >> ch)) return std::nullopt;
        in >> repeat;
        std::optional<Key> k = keyNamed(name);
        if (!k) return std::nullopt;
        ev = keyDown(*k, std::uint8_t(mods), char32_t(ch));
        // keyDown has set the type to KeyDown, so a release corrects it afterwards.
        if (word == "keyup") ev.type = Type::KeyUp;
        ev.repeat = repeat != 0;
        return e;
    }
    if (word == "down" || word == "up") {
        std::string button;
        if (!(in >> button >> ev.pos.x >> ev.pos.y)) return std::nullopt;
        in >> mods;
        std::optional<MouseButton> b = buttonNamed(button);
        if (!b) return std::nullopt;
        ev.type = word == "down" ? Type::MouseDown : Type::MouseUp;
        ev.button = *b;
        ev.mods = std::uint8_t(mods);
        return e;
    }
    if (word == "move") {
        if (!(in >> ev.pos.x >> ev.pos.y)) return std::nullopt;
        in >> mods;
        ev.type = Type::MouseMove;
        ev.mods = std::uint8_t(mods);
        return e;
    }
    if (word == "wheel") {
        if (!(in >> ev.pos.x >> ev.pos.y >> ev.wheel)) return std::nullopt;
        in >> mods;
        ev.type = Type::Wheel;
        ev.mods = std::uint8_t(mods);
        return e;
    }
    if (word == "resize") {
        if (!(in >> ev.size.w >> ev.size.h)) return std::nullopt;
        ev.type = Type::Resize;
        return e;
    }
    if (word == "close") ev.type = Type::CloseRequest;
    else if (word == "focuslost") ev.type = Type::FocusLost;
    else if (word == "paste") ev.type = Type::Paste;
    else if (word == "finished") ev.type = Type::Finished;
    else if (word == "none") ev.type = Type::None;
    else return std::nullopt;
    return e;
}

// Draws the two coordinates separately, each with its own chance of lying near an edge. Points may
// fall outside the screen. The braces in the return evaluate from left to right, which fixes x
// before y in the random sequence.
vx::Point Generator::point(vx::Size screen, bool raster) {
    const int margin = raster ? 40 : 4;
    // Edges and corners hold the title bar, the menu bar, the scroll bars and the frame's
    // border, so a third of the points land near one.
    auto along = [&](int extent) {
        if (chance(33)) {
            // With a margin of 4 and an extent of 80, e is 0 to 7, giving -2 to 5 at the near edge
            // and 74 to 81 at the far one.
            int e = int(below(std::uint64_t(2 * margin)));
            return chance(50) ? e - margin / 2 : extent - 1 - e + margin / 2;
        }
        // Spreads evenly over the extent and one margin on either side: -4 to 83 for 80 cells.
        return int(below(std::uint64_t(extent + 2 * margin))) - margin;
    };
    return {along(screen.w), along(screen.h)};
}

// One draw in ten goes to each of the first three groups and seven in ten to printable ASCII, 0x20
// to 0x7E. The third group ends at 0x2FFFF and includes the surrogate range.
char32_t Generator::character() {
    switch (below(10)) {
        case 0: return char32_t(below(0x20));                 // control characters
        case 1: return char32_t(0xA0 + below(0x60));          // Latin-1
        case 2: return char32_t(0x100 + below(0x2FF00));      // anywhere else, unassigned included
        default: return char32_t(0x20 + below(0x5F));         // printable ASCII
    }
}

std::uint8_t Generator::mods() {
    if (chance(55)) return 0;
    // 1 to 7, so at least one of the three low bits is set.
    return std::uint8_t(1 + below(7));
}

void Generator::key() {
    // Starts at 1 to leave out "none" and reaches the last key, 31.
    Key k = Key(1 + below(kKeyCount - 1));
    char32_t ch = k == Key::Character ? character() : 0;
    std::uint8_t m = mods();
    InputEvent down = keyDown(k, m, ch);
    down.repeat = chance(5);
    pending_.push_back(inputEvent(down));
    // Most presses get no release, so the program also meets a key press directly after another.
    if (chance(30)) {
        InputEvent up = down;
        up.type = Type::KeyUp;
        up.repeat = false;
        pending_.push_back(inputEvent(up));
    }
}

// Queues a whole gesture at once. The button that goes down is the one that comes up, so a gesture
// never leaves a button pressed.
void Generator::mouse(vx::Size screen, bool raster) {
    // The second draw splits the remaining 40 percent, which makes 60 left, 20 right and 20
    // middle.
    MouseButton b = chance(60) ? MouseButton::Left : chance(50) ? MouseButton::Right : MouseButton::Middle;
    vx::Point at = point(screen, raster);
    switch (below(3)) {
        case 0:  // click
            pending_.push_back(mouseAt(Type::MouseDown, b, at));
            pending_.push_back(mouseAt(Type::MouseUp, b, at));
            break;
        case 1:  // double click
            for (int i = 0; i < 2; ++i) {
                pending_.push_back(mouseAt(Type::MouseDown, b, at));
                pending_.push_back(mouseAt(Type::MouseUp, b, at));
            }
            break;
        default: {  // drag, sometimes with a key pressed on the way
            pending_.push_back(mouseAt(Type::MouseDown, b, at));
            int moves = 1 + int(below(6));
            for (int i = 0; i < moves; ++i) {
                // Half of the moves jump to a new random point; the others shift by -5 to 5 in
                // each direction and aren't held within the screen.
                if (chance(50))
                    at = point(screen, raster);
                else
                    at = {at.x + int(below(11)) - 5, at.y + int(below(11)) - 5};
                pending_.push_back(mouseAt(Type::MouseMove, b, at));
                // Queues the key between two moves, while the button is still down.
                if (chance(8)) key();
            }
            pending_.push_back(mouseAt(Type::MouseUp, b, at));
            break;
        }
    }
}

// Draws sizes from 1 up, never 0. Nearly a third are tiny, at most 8 by 8; the rest reach 1600 by
// 1200 in raster and 300 by 225 in cells.
void Generator::resize(bool raster) {
    const int large = raster ? 1600 : 300;
    InputEvent in = inputOf(Type::Resize);
    if (chance(30)) {
        in.size = {1 + int(below(8)), 1 + int(below(8))};
    } else {
        in.size = {1 + int(below(std::uint64_t(large))), 1 + int(below(std::uint64_t(large * 3 / 4)))};
    }
    pending_.push_back(inputEvent(in));
}

void Generator::sysValue() {
    Event e;
    e.kind = Event::Kind::SysValue;
    // Runs from -3 to SV_CSYSVALUES + 2, so that three identifiers below zero and three from
    // SV_CSYSVALUES up are tried as well.
    e.id = int(below(SV_CSYSVALUES + 6)) - 3;
    // Mixes negative values from -1 to -100000, the limits of long and int, values below 2^20 and,
    // in two draws of six, small ones from 0 to 63.
    switch (below(6)) {
        case 0: e.value = -long(below(100000)) - 1; break;
        case 1: e.value = chance(50) ? LONG_MAX : LONG_MIN; break;
        case 2: e.value = chance(50) ? INT_MAX : INT_MIN; break;
        case 3: e.value = long(below(1u << 20)); break;
        default: e.value = long(below(64)); break;
    }
    pending_.push_back(e);
}

// The bounds on r are cumulative percentages: 28 is a key, the 8 up to 36 a burst of typing, the
// 30 up to 66 a mouse gesture. Widening one branch therefore narrows its neighbour. Each branch
// queues at least one event, so the loop body runs at most once in a call.
Event Generator::next(vx::Size screen, bool raster) {
    while (pending_.empty()) {
        std::uint64_t r = below(100);
        if (r < 28) {
            key();
        } else if (r < 36) {
            // A burst of 1 to 8 characters without modifiers or releases, as from fast typing.
            int n = 1 + int(below(8));
            for (int i = 0; i < n; ++i) pending_.push_back(inputEvent(keyDown(Key::Character, 0, character())));
        } else if (r < 66) {
            mouse(screen, raster);
        } else if (r < 76) {
            InputEvent mv = inputOf(Type::MouseMove);
            mv.pos = point(screen, raster);
            pending_.push_back(inputEvent(mv));
        } else if (r < 81) {
            InputEvent wh = inputOf(Type::Wheel);
            wh.pos = point(screen, raster);
            // -3 to 3, with 0 included.
            wh.wheel = int(below(7)) - 3;
            wh.mods = mods();
            pending_.push_back(inputEvent(wh));
        } else if (r < 85) {
            resize(raster);
        } else if (r < 94) {
            sysValue();
        } else if (r < 96) {
            pending_.push_back(inputEvent(inputOf(Type::FocusLost)));
        } else if (r < 98) {
            pending_.push_back(inputEvent(inputOf(Type::Paste)));
        } else {
            pending_.push_back(inputEvent(inputOf(Type::CloseRequest)));
        }
    }
    // The rest of a gesture waits for later calls and is handed out before anything new is drawn.
    // Its points keep the screen size of the call that queued it, even if the screen has changed
    // since.
    Event e = pending_.front();
    pending_.pop_front();
    return e;
}

}  // namespace soak
