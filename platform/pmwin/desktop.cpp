/*
 * Sets up the process's single desktop, takes it down, and keeps its window classes, alarm, host
 * title and response to changed system values. open settles the device, look and font in that
 * order before it builds the Desktop, so a failure returns false with nothing installed. From then
 * on get hands out the object, until close has destroyed the windows, restored the presenter and
 * freed it.
 */
#include "desktop.h"

#include <cstdlib>

#include "cp850.h"
#include "module_font.h"
#include "system_classes.h"

namespace vx {

namespace {

// The process has one desktop; every entry point of the window system reaches it here.
std::unique_ptr<Desktop>& theDesktop() {
    static std::unique_ptr<Desktop> desktop;
    return desktop;
}

// The one place that asks which kind of device this is.
std::unique_ptr<Look> lookFor(const Surface& s) {
    return s.kind() == Surface::Kind::Cells ? makeCellLook() : makeRasterLook();
}

}  // namespace

bool Desktop::open(DesktopOptions options, std::string& error) {
    // Opening twice succeeds and leaves the running desktop as it is; the new options are ignored.
    if (theDesktop()) return true;
    if (!options.device) {
        const char* name = std::getenv("PM_DISPLAY");
        DeviceResult r = openDevice(name ? name : "");
        if (!r.device) {
            error = r.error;
            return false;
        }
        options.device = std::move(r.device);
    }
    // The look is made before the font, because it supplies the font when the device offers
    // neither a system font nor font modules.
    std::unique_ptr<Look> look = lookFor(*options.device->surface);
    if (!options.font) {
        const Size screen = options.device->surface->size();
        if (options.device->systemFont)
            options.font = options.device->systemFont(screen.h, error);
        else if (options.device->fonts)
            options.font = openModuleFont(*options.device->fonts, options.device->module, screen.h, error);
        else
            options.font = look->openSystemFont(screen, error);
        if (!options.font) return false;
    }
    // get returns null until the constructor has finished, so code that runs during construction
    // must use the reference it is given.
    theDesktop() = std::make_unique<Desktop>(std::move(options.device), std::move(options.font), std::move(look),
                                             std::move(options.clock));
    attachSpaceDirectory(theDesktop().get());
    return true;
}

void Desktop::close() {
    if (!theDesktop()) return;
    // Windows go first, while their procedures can still reach the desktop.
    theDesktop()->destroyAllWindows();
    theDesktop()->presenter().restore();
    // The directory lets go of the desktop before the object is freed, so it isn't left with a
    // dangling pointer.
    attachSpaceDirectory(nullptr);
    theDesktop().reset();
}

void Desktop::destroyAllWindows() {
    // The list is copied because destroying windows may change the desktop's children during the
    // loop.
    std::vector<HWND> tops = desktopWindow().children;
    for (HWND h : tops) destroyWindow(h);
}

Desktop* Desktop::get() { return theDesktop().get(); }

// Members initialise in declaration order, not in the order written here. clock_ is declared
// before start_, which reads it, and that order must stay.
Desktop::Desktop(std::unique_ptr<Device> device, std::unique_ptr<Font> font, std::unique_ptr<Look> look,
                 std::unique_ptr<Clock> clock)
    : device_(std::move(device)),
      font_(std::move(font)),
      look_(std::move(look)),
      clock_(clock ? std::move(clock) : std::make_unique<SteadyClock>()),
      start_(clock_->now()) {
    // The look gets the font before it is asked for the default system values, so that those can
    // follow the font's measurements.
    look_->useSystemFont(font_->info());
    Size sz = surface().size();
    sysValues_.reset(look_->sysValueDefaults(), sz.w, sz.h);

    auto desk = std::make_unique<Window>();
    desk->hwnd = HWND_DESKTOP;
    desk->proc = desktopWindowProc;
    desk->style = WS_VISIBLE;
    desk->cx = sz.w;
    desk->cy = sz.h;
    // The whole screen starts out as needing paint.
    desk->update.add({0, 0, sz.w, sz.h});
    windows_.addFixed(HWND_DESKTOP, std::move(desk));
    registerSystemClasses(*this);
}

Desktop::~Desktop() = default;

const WindowClass* Desktop::findClass(const std::string& name) const {
    auto it = classes_.find(name);
    return it == classes_.end() ? nullptr : it->second.get();
}

bool Desktop::registerClass(WindowClass cls) {
    if (cls.name.empty() || !cls.proc) return false;
    std::string name = cls.name;
    // Registering a name again replaces the class and frees the earlier one, so a pointer from
    // findClass must not be kept across it.
    classes_[name] = std::make_unique<WindowClass>(std::move(cls));
    return true;
}

ULONG Desktop::now() const {
    return ULONG(std::chrono::duration_cast<std::chrono::milliseconds>(clock_->now() - start_).count());
}

void Desktop::alarm(USHORT kind) {
    // With SV_ALARM at zero every kind is silent. Otherwise a kind that is neither note nor error
    // sounds as a warning.
    if (!sysValues_.get(SV_ALARM)) return;
    SHORT freq = SV_WARNINGFREQ, dur = SV_WARNINGDURATION;
    if (kind == WA_NOTE) {
        freq = SV_NOTEFREQ;
        dur = SV_NOTEDURATION;
    } else if (kind == WA_ERROR) {
        freq = SV_ERRORFREQ;
        dur = SV_ERRORDURATION;
    }
    presenter().alarm(int(sysValues_.get(freq)), int(sysValues_.get(dur)));
}

void Desktop::setHostTitle(const std::string& cp850) {
    if (cp850 == hostTitle_) return;
    hostTitle_ = cp850;
    std::string utf8;
    // The bytes are read as unsigned, since characters from 128 up could otherwise turn negative
    // before the conversion.
    for (unsigned char c : cp850) appendUtf8(utf8, cp850ToUnicode(c));
    presenter().setTitle(utf8);
}

// A system value that changed takes effect where the window system uses it.
void Desktop::sysValueChanged(SHORT id) {
    switch (id) {
        case SV_CXSIZEBORDER: case SV_CYSIZEBORDER: case SV_CXBORDER: case SV_CYBORDER:
        case SV_CXDLGFRAME: case SV_CYDLGFRAME: case SV_CXVSCROLL: case SV_CYHSCROLL:
        case SV_CYVSCROLLARROW: case SV_CXHSCROLLARROW: case SV_CYVSLIDER: case SV_CXHSLIDER:
        case SV_CYTITLEBAR: case SV_CXMINMAXBUTTON: case SV_CYMINMAXBUTTON: case SV_CYMENU: {
            // Frames lay themselves out again; their clients hear of it through WM_SIZE.
            std::vector<HWND> tops = desktopWindow().children;
            for (HWND h : tops) send(h, WM_SYSVALUECHANGED, MPFROMSHORT(id), 0);
            break;
        }
        case SV_CURSORRATE:
            cursor_.rateChanged(*this);
            break;
        default:
            // The others are read where they are used: mouse, scroll bar repeat and alarms.
            break;
    }
}

}  // namespace vx
