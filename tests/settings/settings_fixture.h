/*
 * Gives each settings test its own folder and a freshly reset stub. SetUp maps drive C: to the
 * folder and points szFileName at C:\VALUES.VXN, so that LoadValues and SaveValues work on the
 * file that file() names on the host. Tests prepare and inspect that file with write and read,
 * which pass bytes through unchanged, and compare stub::setCalls() with expectedCalls.
 */
#pragma once
// A temporary folder as drive C:, the recording system values, and the settings routines.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "catalog.h"
#include "kernel_services.h"
#include "settings.h"
#include "shell.h"
#include "sysvalue_stub.h"

namespace fs = std::filesystem;

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A writable array, because mkdtemp replaces the X characters in place.
        char name[] = "/tmp/vxset-XXXXXX";
        ASSERT_NE(::mkdtemp(name), nullptr);
        root_ = name;
        mapC(root_);
        stub::reset();
        useFile("C:\\VALUES.VXN");
    }
    void TearDown() override {
        ::unsetenv("PM_DRIVES");
        vx::kernel().reset();
        // The error_code overload keeps a failed removal from throwing out of TearDown.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    void mapC(const fs::path& dir) {
        ::setenv("PM_DRIVES", ("C=" + dir.string()).c_str(), 1);
        vx::kernel().reset();
    }
    void useFile(const char* dosPath) {
        // strncpy adds no terminator when the source fills the count, hence the zero set on the
        // next line.
        std::strncpy(szFileName, dosPath, sizeof szFileName - 1);
        szFileName[sizeof szFileName - 1] = 0;
    }
    const fs::path& root() const { return root_; }
    fs::path file() const { return root_ / "VALUES.VXN"; }

    static void write(const fs::path& p, const std::string& bytes) {
        std::ofstream out(p, std::ios::binary);
        out << bytes;
    }
    static std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // The calls that loading a file with these values, one per row from row 0, must make.
    static std::vector<stub::SetCall> expectedCalls(const std::vector<LONG>& rowValues) {
        // Values {1, 2, 3, 4} give (0, 1), (1, 2), (3, 4): identifier 2 is left out, yet its line
        // still uses up a row.
        std::vector<stub::SetCall> calls;
        for (size_t row = 0; row < rowValues.size(); ++row)
            if (ValueTable[row].sIndex != 2) calls.push_back({ValueTable[row].sIndex, rowValues[row]});
        return calls;
    }

private:
    fs::path root_;
};

namespace stub {
// Googletest finds this through argument-dependent lookup, so it must stay in the namespace of
// SetCall.
inline void PrintTo(const SetCall& c, std::ostream* os) { *os << "(" << c.index << ", " << c.value << ")"; }
}  // namespace stub
