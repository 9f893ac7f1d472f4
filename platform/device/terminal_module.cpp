#include "terminal_module.h"

#include "device_module.h"
#include "module_import.h"

// Test programs link the module's code in; the program itself never does and loads it.
#pragma weak vx_terminal_module

namespace vx {

LoadedTerminal loadTerminalModule(std::string& error) {
    return loadDeviceModule<vx_terminal_table>("terminal module", "vexolan-terminal.so", "vx_terminal_module",
                                               vx_terminal_module, error);
}

std::unique_ptr<Device> openTerminalDevice(std::string& error) {
    LoadedTerminal terminal = loadTerminalModule(error);
    if (!terminal.module) {
        error = "tty: " + error;
        return nullptr;
    }
    vx_opened_device opened{};
    char why[512] = "";
    if (!terminal.module->open_terminal(&opened, why, sizeof why)) {
        error = why;
        return nullptr;
    }
    return importDevice(opened, terminal.library, "tty");
}

}  // namespace vx
