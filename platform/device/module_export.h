#pragma once
// A module's side of the module interface: its own device behind the plain C presenter table.
#include <memory>
#include <string>

#include "device.h"
#include "module_interface.h"

namespace vx {

// Hands `device` out through `out`: the module keeps it until the program closes the
// presenter. Its surface shows the screen each present lends, with the screen's changes.
void exportDevice(std::unique_ptr<Device> device, vx_opened_device& out);

// `text` as one line in the caller's buffer, cut to fit.
void writeLine(const std::string& text, char* buffer, std::size_t size);

}  // namespace vx
