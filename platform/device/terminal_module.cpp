#include "terminal_module.h"

#include "device_module.h"

// Test programs link the module's code in; the program itself never does and loads it.
#pragma weak vx_terminal_module

namespace vx {

LoadedTerminal loadTerminalModule(std::string& error) {
    return loadDeviceModule<TerminalModule>("terminal module", "vexolan-terminal.so", "vx_terminal_module",
                                            vx_terminal_module, kTerminalModuleVersion, error);
}

std::unique_ptr<Device> openTerminalDevice(std::string& error) {
    LoadedTerminal terminal = loadTerminalModule(error);
    if (!terminal.module) {
        error = "tty: " + error;
        return nullptr;
    }
    std::unique_ptr<Device> device = terminal.module->openTerminal(error);
    if (device) device->module = terminal.library;
    return device;
}

}  // namespace vx
