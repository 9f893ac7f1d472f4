/*
 * Runs a device on the module's side behind a table of plain functions. exportDevice wraps the
 * device in a vx_presenter and hands out its pointer with the table; each call from the program
 * brings that pointer back and is passed on to the device's presenter. A present first points the
 * module's surface at the lent screen and adopts its changes, then shows it and clears the damage.
 * The pointer is dead once closePresenter has run.
 */
#include "module_export.h"

#include <cstddef>
#include <cstring>
#include <span>

#include "cell_surface.h"
#include "raster_surface.h"

struct vx_presenter {
    std::unique_ptr<vx::Device> device;
    vx::Region damage;  // kept for its storage: a present that is not of the whole damage
};

namespace vx {

namespace {

// The program lends its arrays by pointer cast, so a field that moved on one side must stop the
// build rather than be read as another.
static_assert(sizeof(vx_cell) == sizeof(Cell) && offsetof(vx_cell, ch) == offsetof(Cell, ch) &&
                  offsetof(vx_cell, fg) == offsetof(Cell, fg) && offsetof(vx_cell, bg) == offsetof(Cell, bg) &&
                  offsetof(vx_cell, underline) == offsetof(Cell, underline),
              "vx_cell is the cell surface's cell");

static_assert(sizeof(vx_rect) == sizeof(Rect) && offsetof(vx_rect, x0) == offsetof(Rect, x0) &&
                  offsetof(vx_rect, y1) == offsetof(Rect, y1),
              "vx_rect is a Rect");
static_assert(sizeof(vx_move) == sizeof(SurfaceMove) && offsetof(vx_move, source) == offsetof(SurfaceMove, source) &&
                  offsetof(vx_move, dy) == offsetof(SurfaceMove, dy),
              "vx_move is a SurfaceMove");

// The cast holds only for pairs whose layouts are asserted above. A null pointer or a count of
// zero or less gives an empty span.
template <typename To, typename From>
std::span<const To> spanOf(const From* items, int32_t count) {
    return count > 0 && items ? std::span<const To>(reinterpret_cast<const To*>(items), std::size_t(count))
                              : std::span<const To>{};
}

// The module's surface shows the program's screen as it is lent, with its changes: nothing is
// copied, and a terminal still scrolls by the moves.
void follow(Surface& mine, const vx_screen& s) {
    const Size size{s.width, s.height};
    // Both kinds are checked before each cast; a screen of the other kind leaves the surface as it
    // was.
    if (s.kind == VX_SCREEN_CELLS && mine.kind() == Surface::Kind::Cells)
        static_cast<CellSurface&>(mine).lend(reinterpret_cast<const Cell*>(s.cells), size);
    else if (s.kind == VX_SCREEN_PIXELS && mine.kind() == Surface::Kind::Raster)
        static_cast<RasterSurface&>(mine).lend(s.pixels, size, s.pitch);
    else
        return;
    mine.adoptChanges(spanOf<Rect>(s.damage, s.damage_count), spanOf<SurfaceMove>(s.moves, s.move_count),
                      s.moves_lost != 0, spanOf<Rect>(s.drawn, s.drawn_count));
}

void closePresenter(vx_presenter* p) { std::unique_ptr<vx_presenter> gone(p); }

void present(vx_presenter* p, const vx_screen* s) {
    Surface& mine = *p->device->surface;
    follow(mine, *s);
    // A whole present passes the surface's own damage, so that a presenter can still tell it by
    // its address.
    if (s->whole) {
        p->device->presenter->present(mine, mine.damaged());
    } else {
        // Lent from a region, so already disjoint.
        p->damage.assignDisjoint(spanOf<Rect>(s->damage, s->damage_count));
        p->device->presenter->present(mine, p->damage);
    }
    // Cleared only after the present, which may have been given this very region by reference.
    mine.clearDamage();
}

// Enums cross as bytes and are cast back by the program, so both sides need the same numbering.
// Without an event, out stays untouched.
int nextEvent(vx_presenter* p, vx_event* out, int32_t timeoutMs) {
    InputEvent e;
    if (!p->device->presenter->nextEvent(e, timeoutMs)) return 0;
    *out = vx_event{std::uint8_t(e.type), std::uint8_t(e.key), e.mods, std::uint8_t(e.repeat), std::uint8_t(e.button),
                    std::uint32_t(e.ch), e.pos.x, e.pos.y, e.wheel, e.size.w, e.size.h};
    return 1;
}

void setTitle(vx_presenter* p, const char* utf8, std::size_t length) {
    p->device->presenter->setTitle(std::string_view(utf8, length));
}
void setIcon(vx_presenter* p, const std::uint32_t* argb, int32_t w, int32_t h) {
    p->device->presenter->setIcon(argb, w, h);
}
void alarm(vx_presenter* p, int32_t hz, int32_t ms) { p->device->presenter->alarm(hz, ms); }
std::size_t clipboardText(vx_presenter* p, char* utf8, std::size_t size) {
    return p->device->presenter->clipboardText(utf8, size);
}
void setClipboardText(vx_presenter* p, const char* utf8, std::size_t length) {
    p->device->presenter->setClipboardText(std::string_view(utf8, length));
}
void restore(vx_presenter* p) { p->device->presenter->restore(); }
int lendPixels(vx_presenter* p, vx_pixels* out) {
    LentPixels lent;
    if (!p->device->presenter->lendPixels(lent)) return 0;
    *out = vx_pixels{lent.pixels, lent.pitch, lent.size.w, lent.size.h};
    return 1;
}

constexpr vx_presenter_ops kOps{&closePresenter, &present,          &nextEvent, &setTitle,  &setIcon, &alarm,
                                &clipboardText,  &setClipboardText, &restore,   &lendPixels};

}  // namespace

// Kind and size are read while device still owns the surface. After the release, only the table's
// close frees the presenter and its device.
void exportDevice(std::unique_ptr<Device> device, vx_opened_device& out) {
    auto p = std::make_unique<vx_presenter>();
    const Surface& s = *device->surface;
    out.kind = s.kind() == Surface::Kind::Cells ? VX_SCREEN_CELLS : VX_SCREEN_PIXELS;
    out.width = s.size().w;
    out.height = s.size().h;
    p->device = std::move(device);
    out.ops = &kOps;
    out.presenter = p.release();
}

// With a 512-byte buffer, 600 bytes of text are cut to 511 and a closing zero; a null buffer or
// size 0 writes nothing.
void writeLine(const std::string& text, char* buffer, std::size_t size) {
    if (!buffer || size == 0) return;
    const std::size_t n = std::min(text.size(), size - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = 0;
}

}  // namespace vx
