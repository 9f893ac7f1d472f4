#pragma once
// The terminal module: the terminal device (ncurses) in a shared object of its own, loaded only
// when a terminal session opens, so that a window session neither maps ncurses nor has every
// symbol lookup of its own libraries pass it. It meets the program through vx_terminal_table
// (module_interface.h).
#include <memory>
#include <string>

#include "device.h"
#include "device_module.h"
#include "module_interface.h"

namespace vx {

using LoadedTerminal = LoadedTable<vx_terminal_table>;

// The module linked into this executable (test programs), else vexolan-terminal.so where the
// graphical module is looked for. On failure `module` is null and `error` says why in one line.
LoadedTerminal loadTerminalModule(std::string& error);

// The tty device, through the terminal module, which it keeps loaded.
std::unique_ptr<Device> openTerminalDevice(std::string& error);

}  // namespace vx

// The module's one entry point: its table, whatever version it is of.
extern "C" const vx_terminal_table* vx_terminal_module(void);
