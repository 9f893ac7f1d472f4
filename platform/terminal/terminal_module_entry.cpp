// The terminal module's entry point: the tty device, with ncurses behind it kept inside.
#include "terminal_module.h"
#include "tty_presenter.h"

namespace vx {

namespace {

constexpr TerminalModule kModule{kTerminalModuleVersion, &openTtyDevice};

}  // namespace

}  // namespace vx

extern "C" __attribute__((visibility("default"))) const vx::TerminalModule* vx_terminal_module(int version) {
    return version == vx::kTerminalModuleVersion ? &vx::kModule : nullptr;
}
