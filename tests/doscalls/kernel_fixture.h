/*
 * Gives each test two fresh host folders that the kernel serves as C: and A:, and wraps the C
 * calls in helpers that return plain values to compare. The drives reach the kernel through the
 * PM_DRIVES variable, and a reset follows each change of it. The folders are members of the
 * fixture, so they exist before SetUp and are removed only after TearDown has reset the kernel.
 */
#pragma once
// Drives C: and A: on fresh temporary folders, and small helpers around the C interface.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "doscalls.h"
#include "kernel_services.h"

namespace fs = std::filesystem;

class TempDir {
public:
    TempDir() {
        // mkdtemp writes the final name over the X's, so this must be a writable array. The folder
        // it makes is open to its owner only.
        char name[] = "/tmp/vxdos-XXXXXX";
        path_ = ::mkdtemp(name);
    }
    ~TempDir() {
        // The error_code forms keep the destructor from throwing. Permissions are added first,
        // since a folder without write permission could not be emptied.
        std::error_code ec;
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

inline void writeHostFile(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

inline std::string readHostFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Found {
    std::string name;
    USHORT attributes;
    // Lets two whole listings be compared at once; PrintTo shows the entries when they differ.
    bool operator==(const Found&) const = default;
    friend void PrintTo(const Found& f, std::ostream* os) { *os << f.name << "/0x" << std::hex << f.attributes; }
};

// Every entry of a search, one per call as the file dialog asks.
inline std::vector<Found> findAll(const char* pattern, USHORT mask, USHORT* rcFirst = nullptr) {
    std::vector<Found> out;
    HDIR hdir = HDIR_SYSTEM;
    FILEFINDBUF buf;
    USHORT count = 1;
    USHORT rc = DosFindFirst(pattern, &hdir, mask, &buf, sizeof buf, &count, 0);
    if (rcFirst) *rcFirst = rc;
    // count, not the return code, ends the search: it is 1 while an entry was delivered and 0 when
    // none is left.
    while (count != 0) {
        out.push_back({buf.achName, buf.attrFile});
        DosFindNext(hdir, &buf, sizeof buf, &count);
    }
    return out;
}

inline std::vector<std::string> namesOf(const std::vector<Found>& found) {
    std::vector<std::string> names;
    for (const Found& f : found) names.push_back(f.name);
    return names;
}

inline std::string currentDir(USHORT drive = 0) {
    BYTE buf[64];
    USHORT cb = sizeof buf;
    if (DosQCurDir(drive, buf, &cb) != 0) return "<error>";
    return reinterpret_cast<char*>(buf);
}

inline USHORT currentDisk() {
    USHORT drive = 0;
    ULONG map = 0;
    DosQCurDisk(&drive, &map);
    return drive;
}

class KernelTest : public ::testing::Test {
protected:
    void SetUp() override {
        mapDrives("C=" + c().string() + ";A=" + a().string());
    }
    void TearDown() override {
        ::unsetenv("PM_DRIVES");
        vx::kernel().reset();
    }
    void mapDrives(const std::string& drives) {
        ::setenv("PM_DRIVES", drives.c_str(), 1);
        // Comes after the variable is set, so nothing the kernel held for the former drives is
        // carried into the new ones.
        vx::kernel().reset();
    }
    fs::path c() const { return cRoot_.path(); }
    fs::path a() const { return aRoot_.path(); }

private:
    TempDir cRoot_;
    TempDir aRoot_;
};
