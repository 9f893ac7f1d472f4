#include "graphics_module.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>

// Test programs link the module's code in; the program itself never does and loads it.
#pragma weak vx_graphics_module

namespace vx {

namespace {

constexpr const char* kModuleFile = "vexolan-graphics.so";

// The folders where our module may be, by a fixed rule: beside the executable (the build tree),
// then the install folder relative to the executable's, fixed at build time.
std::filesystem::path moduleBeside(const std::filesystem::path& exeDir, std::string_view relative) {
    return (exeDir / relative / kModuleFile).lexically_normal();
}

}  // namespace

LoadedGraphics loadGraphicsModule(std::string& error) {
    LoadedGraphics loaded;
    if (vx_graphics_module) {
        loaded.module = vx_graphics_module(kGraphicsModuleVersion);
        if (!loaded.module) error = "the graphical module linked in is of another version";
        return loaded;
    }
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        error = "the graphical module cannot be found: the program does not know its own folder";
        return loaded;
    }
    const std::filesystem::path candidates[] = {moduleBeside(exe.parent_path(), "."),
                                                moduleBeside(exe.parent_path(), VX_MODULE_RELATIVE_DIR)};
    const std::filesystem::path* found = nullptr;
    for (const auto& path : candidates)
        if (!found && ::access(path.c_str(), R_OK) == 0) found = &path;
    if (!found) {
        error = std::string("the graphical module ") + kModuleFile + " is missing (looked beside the program and in " +
                candidates[1].parent_path().string() + ")";
        return loaded;
    }
    // LAZY, as the loader treats the libraries a program starts with: of SDL's and FreeType's
    // thousands of functions a session calls few, and binding each on its first call halves
    // the cost of the load. NODELETE: fonts and presenters made by the module may be released
    // after the handle.
    void* handle = ::dlopen(found->c_str(), RTLD_LAZY | RTLD_LOCAL | RTLD_NODELETE);
    if (!handle) {
        const char* why = ::dlerror();
        error = std::string("the graphical module does not load: ") + (why ? why : found->string());
        return loaded;
    }
    loaded.library = std::shared_ptr<void>(handle, [](void* h) { ::dlclose(h); });
    using Entry = const GraphicsModule* (*)(int);
    auto entry = reinterpret_cast<Entry>(::dlsym(handle, "vx_graphics_module"));
    loaded.module = entry ? entry(kGraphicsModuleVersion) : nullptr;
    if (!loaded.module) {
        error = "the graphical module " + found->string() + " is of another version";
        loaded.library.reset();
    }
    return loaded;
}

std::string fontSettingError() {
    const char* font = std::getenv("PM_FONT");
    if (font == nullptr || *font == 0) return {};
    // Cells have no fonts to choose. Nor can a font be checked without the module that draws
    // with it, and without the module no raster device opens.
    const char* display = std::getenv("PM_DISPLAY");
    if (display && (std::string_view(display) == "tty" || std::string_view(display) == "headless-cells")) return {};
    std::string unused;
    LoadedGraphics graphics = loadGraphicsModule(unused);
    return graphics.module ? graphics.module->fontSettingError() : std::string();
}

}  // namespace vx
