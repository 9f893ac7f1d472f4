#include "module_import.h"

#include <cstddef>

#include "cell_surface.h"
#include "raster_surface.h"

namespace vx {

namespace {

class ModulePresenter final : public Presenter {
public:
    ModulePresenter(const vx_opened_device& opened, std::shared_ptr<void> library, RasterSurface* screen)
        : library_(std::move(library)), presenter_(opened.presenter), ops_(opened.ops), screen_(screen) {}
    ~ModulePresenter() override { ops_->close(presenter_); }
    ModulePresenter(const ModulePresenter&) = delete;
    ModulePresenter& operator=(const ModulePresenter&) = delete;

    void present(const Surface& surface, const Region& damage) override {
        vx_screen s{};
        s.width = surface.size().w;
        s.height = surface.size().h;
        const bool cells = surface.kind() == Surface::Kind::Cells;
        s.kind = cells ? VX_SCREEN_CELLS : VX_SCREEN_PIXELS;
        if (s.width > 0 && s.height > 0) {
            if (cells)
                s.cells = reinterpret_cast<const vx_cell*>(&static_cast<const CellSurface&>(surface).at(0, 0));
            else
                s.pixels = static_cast<const RasterSurface&>(surface).data();
        }
        s.pitch = cells ? s.width : static_cast<const RasterSurface&>(surface).pitch();
        // Lent as they are kept: a Rect is a vx_rect, a SurfaceMove a vx_move (module_export.cpp
        // checks the layouts).
        s.damage = reinterpret_cast<const vx_rect*>(damage.rects().data());
        s.damage_count = int32_t(damage.rects().size());
        s.whole = &damage == &surface.damaged();
        s.moves_lost = surface.moves().empty();
        s.moves = reinterpret_cast<const vx_move*>(surface.moves().data());
        s.move_count = int32_t(surface.moves().size());
        s.drawn = reinterpret_cast<const vx_rect*>(surface.drawnAfterMoves().rects().data());
        s.drawn_count = int32_t(surface.drawnAfterMoves().rects().size());
        ops_->present(presenter_, &s);
    }
    bool nextEvent(InputEvent& event, int timeoutMs) override {
        vx_event e{};
        if (!ops_->next_event(presenter_, &e, timeoutMs)) return false;
        event = InputEvent{};
        event.type = InputEvent::Type(e.type);
        event.key = Key(e.key);
        event.mods = e.mods;
        event.repeat = e.repeat != 0;
        event.button = MouseButton(e.button);
        event.ch = char32_t(e.ch);
        event.pos = {e.x, e.y};
        event.wheel = e.wheel;
        event.size = {e.width, e.height};
        // The pixels lent before may be gone: the screen takes the new ones before it is resized.
        if (event.type == InputEvent::Type::Resize) adoptPixels();
        return true;
    }
    void setTitle(std::string_view title) override { ops_->set_title(presenter_, title.data(), title.size()); }
    void setIcon(const std::uint32_t* argb, int w, int h) override { ops_->set_icon(presenter_, argb, w, h); }
    void alarm(int frequencyHz, int durationMs) override { ops_->alarm(presenter_, frequencyHz, durationMs); }
    std::size_t clipboardText(char* utf8, std::size_t size) override {
        return ops_->clipboard_text(presenter_, utf8, size);
    }
    void setClipboardText(std::string_view utf8) override {
        ops_->set_clipboard_text(presenter_, utf8.data(), utf8.size());
    }
    void restore() override {
        // The window goes with its pixels; the program may still draw after the session ended.
        if (screen_) screen_->ownPixels();
        ops_->restore(presenter_);
    }

    // Draws the screen straight into the module's pixels where it lends them, else into the
    // screen's own. Empties the screen when either changes, for the resize that follows.
    void adoptPixels() {
        if (!screen_) return;
        vx_pixels lent{};
        if (ops_->lend_pixels(presenter_, &lent) && lent.pixels && lent.pitch >= lent.width && lent.width > 0 &&
            lent.height > 0) {
            screen_->drawInto(lent.pixels, lent.pitch, {lent.width, lent.height});
            lending_ = true;
        } else if (lending_) {
            screen_->drawInto(nullptr, 0, {});
            lending_ = false;
        }
        // A screen of its own is copied to the window at each present, where the moves it made
        // may be cheaper to repeat than the pixels they moved are to copy again.
        screen_->recordMoves(!lending_);
    }

private:
    // Declared first so that it goes last, after the module has closed its presenter.
    std::shared_ptr<void> library_;
    vx_presenter* presenter_;
    const vx_presenter_ops* ops_;
    RasterSurface* screen_;  // the program's raster screen, which the device drops after this
    bool lending_ = false;
};

}  // namespace

std::unique_ptr<Device> importDevice(const vx_opened_device& opened, std::shared_ptr<void> library,
                                     const char* name) {
    auto device = std::make_unique<Device>();
    device->name = name;
    const Size size{opened.width, opened.height};
    RasterSurface* raster = nullptr;
    if (opened.kind == VX_SCREEN_CELLS) {
        device->surface = std::make_unique<CellSurface>(size);
    } else {
        // Sized once it knows where to draw: a screen of its own is a block of its own.
        auto screen = std::make_unique<RasterSurface>(Size{});
        raster = screen.get();
        device->surface = std::move(screen);
    }
    device->module = library;
    auto presenter = std::make_unique<ModulePresenter>(opened, std::move(library), raster);
    presenter->adoptPixels();
    if (raster) raster->resize(size);
    device->presenter = std::move(presenter);
    return device;
}

}  // namespace vx
