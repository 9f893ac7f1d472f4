// The module interface's version check: a module of another version is refused in one line
// that names both versions; one of this version loads.
#include <gtest/gtest.h>

#include <string>

#include "device_module.h"
#include "module_interface.h"

namespace vx {
namespace {

TEST(ModuleVersion, AModuleOfAnotherVersionIsRefusedInOneLineNamingBoth) {
    std::string error;
    auto wrong = loadModuleAt<vx_terminal_table>("terminal module", VX_WRONG_VERSION_MODULE, "vx_terminal_module",
                                                 error);
    EXPECT_EQ(wrong.module, nullptr);
    EXPECT_FALSE(wrong.library);
    EXPECT_EQ(error, std::string("the terminal module ") + VX_WRONG_VERSION_MODULE + " is of another version (" +
                         std::to_string(VX_MODULE_VERSION + 1) + "; this program is of version " +
                         std::to_string(VX_MODULE_VERSION) + ")");
    EXPECT_EQ(error.find('\n'), std::string::npos);

    error.clear();
    auto right = loadModuleAt<vx_terminal_table>("terminal module", VX_TERMINAL_MODULE_FILE, "vx_terminal_module",
                                                 error);
    ASSERT_NE(right.module, nullptr) << error;
    EXPECT_TRUE(right.library);
    EXPECT_EQ(right.module->version, VX_MODULE_VERSION);
    EXPECT_NE(right.module->open_terminal, nullptr);
}

}  // namespace
}  // namespace vx
