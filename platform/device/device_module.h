#pragma once
// Finding and loading one of the program's device modules (vexolan-graphics.so,
// vexolan-terminal.so): shared objects that carry a device and the libraries behind it, so
// that a session maps only the libraries of the device it uses.
#include <memory>
#include <string>

namespace vx {

struct LoadedModule {
    std::shared_ptr<void> library;
    void* entry = nullptr;  // the entry point, for the caller to call as the type it has
    std::string path;
};

// `file` beside the executable (the build tree), else in the install folder fixed at build
// time relative to it, loaded, and its entry point `entry` found. On failure `entry` is null
// and `error` says why in one line that begins with `what` ("graphical module").
LoadedModule openDeviceModule(const char* what, const char* file, const char* entry, std::string& error);

// A module's table of the version this program was built for.
template <typename Table>
struct LoadedTable {
    std::shared_ptr<void> library;  // empty when the module is linked into the executable
    const Table* module = nullptr;
};

// The table from `linked` when the executable carries the module's code (test programs), else
// from the module file as openDeviceModule finds it. On failure `module` is null and `error`
// says why in one line.
template <typename Table>
LoadedTable<Table> loadDeviceModule(const char* what, const char* file, const char* entry,
                                    const Table* (*linked)(int), int version, std::string& error) {
    LoadedTable<Table> loaded;
    if (linked) {
        loaded.module = linked(version);
        if (!loaded.module) error = std::string("the ") + what + " linked in is of another version";
        return loaded;
    }
    LoadedModule found = openDeviceModule(what, file, entry, error);
    if (!found.entry) return loaded;
    loaded.module = reinterpret_cast<const Table* (*)(int)>(found.entry)(version);
    if (loaded.module)
        loaded.library = std::move(found.library);
    else
        error = std::string("the ") + what + " " + found.path + " is of another version";
    return loaded;
}

}  // namespace vx
