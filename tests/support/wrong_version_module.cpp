// A terminal module built for the next version of the module interface, which the program
// must refuse before it reads anything else of its table.
#include "module_interface.h"

namespace {

constexpr vx_terminal_table kTable{VX_MODULE_VERSION + 1, nullptr};

}  // namespace

extern "C" __attribute__((visibility("default"))) const vx_terminal_table* vx_terminal_module(void) {
    return &kTable;
}
