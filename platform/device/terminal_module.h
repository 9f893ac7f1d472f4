#pragma once
// The terminal module: the terminal device (ncurses) in a shared object of its own, loaded only
// when a terminal session opens, so that a window session neither maps ncurses nor has every
// symbol lookup of its own libraries pass it.
#include <memory>
#include <string>

#include "device.h"
#include "device_module.h"

namespace vx {

// Changes whenever TerminalModule or a type it passes changes; program and module must agree.
inline constexpr int kTerminalModuleVersion = 1;

struct TerminalModule {
    int version;
    // The tty device on the terminal of standard input and output: a CellSurface of the
    // terminal's size. Null with a one-line reason.
    std::unique_ptr<Device> (*openTerminal)(std::string& error);
};

using LoadedTerminal = LoadedTable<TerminalModule>;

// The module linked into this executable (test programs), else vexolan-terminal.so where the
// graphical module is looked for. On failure `module` is null and `error` says why in one line.
LoadedTerminal loadTerminalModule(std::string& error);

// The tty device, through the terminal module, which it keeps loaded.
std::unique_ptr<Device> openTerminalDevice(std::string& error);

}  // namespace vx

// The module's one entry point: its table when it was built for `version`, else null.
extern "C" const vx::TerminalModule* vx_terminal_module(int version);
