/*
 * Gives tests two sources of resource bytes: those embedded in the program, parsed once and looked
 * up by type and id, and those compiled on the spot from a script in a ScratchDir. A lookup that
 * finds nothing yields empty bytes and lets the test run on, so the caller's own checks have to
 * cope with them.
 */
#pragma once
// Shared by the resource tests: the program's resources as the build embedded them, and a
// scratch folder for scripts written by a test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "compiler.h"
#include "module_resources.h"
#include "resource_file.h"

namespace vx::res::test {

inline const ResourceFile& programResources() {
    // Kept until the program ends, so spans from programResource outlive the test. A failed parse
    // is reported once, and later lookups find nothing.
    static const ResourceFile file = [] {
        auto parsed = ResourceFile::parse(moduleResources());
        EXPECT_TRUE(parsed.ok()) << (parsed.ok() ? "" : parsed.error());
        return parsed.ok() ? *parsed : ResourceFile{};
    }();
    return file;
}

inline std::span<const std::uint8_t> programResource(ResourceType type, std::uint16_t id) {
    auto found = programResources().find(type, id);
    EXPECT_TRUE(found.has_value()) << "no resource type " << static_cast<int>(type) << " id " << id;
    return found.value_or(std::span<const std::uint8_t>{});
}

inline std::filesystem::path sourceDir() { return VX_SOURCE_DIR; }

// A folder of its own per test, removed afterwards.
class ScratchDir {
public:
    // Needs a running test, which gives the folder its name. A second object in the same test
    // would get the same path and wipe the first one's files.
    ScratchDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() /
                ("vxrc-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir() {
        // With an error code, a failed removal does not throw, which in a destructor would end the
        // program.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // A copy's destructor would remove the folder while the other object still used it.
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    std::filesystem::path write(const std::string& name, const std::string& text) const {
        const auto file = path_ / name;
        // The temporary stream closes at the end of the statement, so the text is written out
        // before the path is returned.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline res::Result<rc::Compilation, rc::Diagnostic> compileFile(const std::filesystem::path& script) {
    rc::CompileOptions options;
    options.script = script;
    return rc::compileScript(options);
}

// The one resource a small script compiles to.
inline std::vector<std::uint8_t> onlyResource(const rc::Compilation& compiled, ResourceType type, std::uint16_t id) {
    auto file = ResourceFile::parse(compiled.resourceFile);
    if (!file) return {};
    auto found = file->find(type, id);
    if (!found) return {};
    // Copied out, because file ends with this function.
    return {found->begin(), found->end()};
}

}  // namespace vx::res::test
