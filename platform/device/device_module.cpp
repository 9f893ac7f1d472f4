#include "device_module.h"

#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <string_view>

namespace vx {

namespace {

// The folders where a module may be, by a fixed rule: beside the executable (the build tree),
// then the install folder relative to the executable's, fixed at build time.
std::filesystem::path moduleBeside(const std::filesystem::path& exeDir, std::string_view relative,
                                   const char* file) {
    return (exeDir / relative / file).lexically_normal();
}

// The module's libraries find each other's functions first: each of the thousands of lookups
// their load makes then passes no library of the program's own scope on the way. Not where an
// allocator is interposed ahead of the C library's (preloaded, or a sanitizer's runtime): the
// module's libraries would call the C library's malloc and free directly while the C library's
// own allocations came from the other, and memory would be freed by an allocator that did not
// give it.
int ownScopeFirst() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return 0;
#else
    void* libc = ::dlopen("libc.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!libc) return 0;
    const bool ownAllocator = ::dlsym(libc, "malloc") == ::dlsym(RTLD_DEFAULT, "malloc") &&
                              ::dlsym(libc, "free") == ::dlsym(RTLD_DEFAULT, "free");
    ::dlclose(libc);
    return ownAllocator ? RTLD_DEEPBIND : 0;
#endif
}

}  // namespace

LoadedModule openDeviceModule(const char* what, const char* file, const char* entry, std::string& error) {
    LoadedModule loaded;
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        error = std::string("the ") + what + " cannot be found: the program does not know its own folder";
        return loaded;
    }
    const std::filesystem::path candidates[] = {moduleBeside(exe.parent_path(), ".", file),
                                                moduleBeside(exe.parent_path(), VX_MODULE_RELATIVE_DIR, file)};
    const std::filesystem::path* found = nullptr;
    for (const auto& path : candidates)
        if (!found && ::access(path.c_str(), R_OK) == 0) found = &path;
    if (!found) {
        error = std::string("the ") + what + " " + file + " is missing (looked beside the program and in " +
                candidates[1].parent_path().string() + ")";
        return loaded;
    }
    return openModuleAt(what, found->string(), entry, error);
}

LoadedModule openModuleAt(const char* what, const std::string& path, const char* entry, std::string& error) {
    LoadedModule loaded;
    // LAZY, as the loader treats the libraries a program starts with: of the thousands of
    // functions behind a device a session calls few, and binding each on its first call halves
    // the cost of the load. NODELETE: fonts and presenters made by the module may be released
    // after the handle.
    void* handle = ::dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL | RTLD_NODELETE | ownScopeFirst());
    if (!handle) {
        const char* why = ::dlerror();
        error = std::string("the ") + what + " does not load: " + (why ? why : path);
        return loaded;
    }
    loaded.library = std::shared_ptr<void>(handle, [](void* h) { ::dlclose(h); });
    loaded.path = path;
    loaded.entry = ::dlsym(handle, entry);
    if (!loaded.entry) {
        error = std::string("the ") + what + " " + loaded.path + " has no entry point " + entry;
        loaded.library.reset();
    }
    return loaded;
}

}  // namespace vx
