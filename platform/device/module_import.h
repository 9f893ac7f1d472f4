#pragma once
// The program's side of the module interface: a module's device as the window system uses
// it, with a screen of the program's own that is lent to the module for each present.
#include <memory>
#include <string>

#include "device.h"
#include "module_interface.h"

namespace vx {

// The device a module opened, named `name`; `library` keeps the module loaded while it lives.
std::unique_ptr<Device> importDevice(const vx_opened_device& opened, std::shared_ptr<void> library,
                                     const char* name);

}  // namespace vx
