#pragma once
// Finding and loading one of the program's device modules (vexolan-graphics.so,
// vexolan-terminal.so): shared objects that carry a device and the libraries behind it, so
// that a session maps only the libraries of the device it uses.
#include <memory>
#include <string>

#include "module_interface.h"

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
// The module at `path`, loaded, and its entry point found; failures as openDeviceModule's.
LoadedModule openModuleAt(const char* what, const std::string& path, const char* entry, std::string& error);

// A module's table (module_interface.h), whose first field is its version.
template <typename Table>
struct LoadedTable {
    std::shared_ptr<void> library;  // empty when the module is linked into the executable
    const Table* module = nullptr;
};

// The table an entry point gave, when it is of the program's version; else null, and `error`
// names both versions in one line.
template <typename Table>
const Table* tableOfVersion(const Table* table, const char* what, const std::string& where, std::string& error) {
    if (!table) {
        error = std::string("the ") + what + " " + where + " gave no table";
        return nullptr;
    }
    if (table->version == VX_MODULE_VERSION) return table;
    error = std::string("the ") + what + " " + where + " is of another version (" + std::to_string(table->version) +
            "; this program is of version " + std::to_string(VX_MODULE_VERSION) + ")";
    return nullptr;
}

// The table of a module that loaded, kept loaded when it is of the program's version.
template <typename Table>
LoadedTable<Table> tableFrom(LoadedModule found, const char* what, std::string& error) {
    LoadedTable<Table> loaded;
    if (!found.entry) return loaded;
    loaded.module = tableOfVersion(reinterpret_cast<const Table* (*)()>(found.entry)(), what, found.path, error);
    if (loaded.module) loaded.library = std::move(found.library);
    return loaded;
}

// The table of the module at `path`.
template <typename Table>
LoadedTable<Table> loadModuleAt(const char* what, const std::string& path, const char* entry, std::string& error) {
    return tableFrom<Table>(openModuleAt(what, path, entry, error), what, error);
}

// The table from `linked` when the executable carries the module's code (test programs), else
// from the module file as openDeviceModule finds it. On failure `module` is null and `error`
// says why in one line.
template <typename Table>
LoadedTable<Table> loadDeviceModule(const char* what, const char* file, const char* entry, const Table* (*linked)(),
                                    std::string& error) {
    LoadedTable<Table> loaded;
    if (linked) {
        loaded.module = tableOfVersion(linked(), what, "linked in", error);
        return loaded;
    }
    return tableFrom<Table>(openDeviceModule(what, file, entry, error), what, error);
}

}  // namespace vx
