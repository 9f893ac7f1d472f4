// The terminal module's entry point: the tty device, with ncurses behind it kept inside,
// handed out through the plain table of module_interface.h.
#include "module_export.h"
#include "terminal_module.h"
#include "tty_presenter.h"

namespace vx {

namespace {

int openTerminal(vx_opened_device* out, char* error, std::size_t size) {
    std::string why;
    std::unique_ptr<Device> device = openTtyDevice(why);
    if (!device) {
        writeLine(why, error, size);
        return 0;
    }
    exportDevice(std::move(device), *out);
    return 1;
}

constexpr vx_terminal_table kModule{VX_MODULE_VERSION, &openTerminal};

}  // namespace

}  // namespace vx

extern "C" __attribute__((visibility("default"))) const vx_terminal_table* vx_terminal_module(void) {
    return &vx::kModule;
}
