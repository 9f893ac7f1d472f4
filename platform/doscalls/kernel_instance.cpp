// A process has one kernel. It is made on first use, so that the environment it reads is
// the one the process runs with; tests call kernel().reset() after changing PM_DRIVES.
#include "kernel_services.h"

namespace vx {

KernelServices& kernel() {
    static KernelServices instance;
    return instance;
}

}  // namespace vx
