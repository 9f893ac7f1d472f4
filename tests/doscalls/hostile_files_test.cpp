// Saves and reads in a drive whose files change under the program: links swapped in between a
// listing and an open, saves killed half-way, leftovers of killed saves.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>

#include "dosio.h"
#include "host_names.h"
#include "kernel_fixture.h"
#include "open_beneath.h"
#include "text_reader.h"
#include "text_writer.h"

namespace {

using vxtest::hostNames;

// The save as the kernel makes it once the listing has found the file, for a link that was
// swapped in after the listing.
std::string canonicalIn(const fs::path& root, const fs::path& file) {
    return (fs::canonical(root) / fs::relative(file, root)).string();
}

std::unique_ptr<vx::TextWriter> openListed(const fs::path& root, const fs::path& file) {
    return vx::TextWriter::open(fs::canonical(root).string(), canonicalIn(root, file), true);
}

std::string readBeneath(const fs::path& root, const fs::path& file) {
    auto reader = vx::TextReader::open(fs::canonical(root).string(), canonicalIn(root, file));
    if (!reader) return "<not opened>";
    char buf[64];
    return reader->getLine(buf, sizeof buf) ? buf : "";
}

TEST_F(KernelTest, ALinkSwappedInAfterTheListingCannotLeadASaveOutOfTheDrive) {
    TempDir outside;
    writeHostFile(outside.path() / "victim", "outside\n");
    fs::create_directory(c() / "sub");
    writeHostFile(c() / "sub" / "real.vxn", "inside\r\n");
    struct Case {
        const char* name;
        fs::path target;
        bool stays;  // the link stays in the drive, so the save goes through it
    };
    const Case cases[] = {
        {"abs.vxn", outside.path() / "victim", false},
        {"rel.vxn", fs::path("..") / fs::relative(outside.path(), c().parent_path()) / "victim", false},
        {"in.vxn", "sub/real.vxn", true},
        {"inabs.vxn", c() / "sub" / "real.vxn", true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        fs::create_symlink(k.target, c() / k.name);
        EXPECT_EQ(readBeneath(c(), c() / k.name), k.stays ? "inside\n" : "<not opened>");
        auto writer = openListed(c(), c() / k.name);
        if (!k.stays) {
            if (writer) {
                writer->put("overwritten\n");
                writer->close();
            }
            EXPECT_EQ(writer, nullptr);
            EXPECT_EQ(readHostFile(outside.path() / "victim"), "outside\n");
            continue;
        }
        ASSERT_NE(writer, nullptr);
        EXPECT_TRUE(writer->put(std::string(k.name) + "\n"));
        EXPECT_TRUE(writer->close());
        EXPECT_EQ(readHostFile(c() / "sub" / "real.vxn"), std::string(k.name) + "\r\n");
        EXPECT_TRUE(fs::is_symlink(c() / k.name));
        writeHostFile(c() / "sub" / "real.vxn", "inside\r\n");
    }
    // A folder of the path swapped for a link out of the drive.
    fs::create_directory_symlink(outside.path(), c() / "away");
    auto writer = openListed(c(), c() / "away" / "victim");
    EXPECT_EQ(writer, nullptr);
    EXPECT_EQ(readBeneath(c(), c() / "away" / "victim"), "<not opened>");
    EXPECT_EQ(readHostFile(outside.path() / "victim"), "outside\n");
}

// A link in the drive whose target is missing is not listed, so a save names it as a new
// file; it must not become a way to make the file the link points at.
TEST_F(KernelTest, ASaveOntoADanglingLinkInTheDriveIsRefused) {
    fs::create_directory(c() / "sub");
    fs::create_symlink("sub/made.vxn", c() / "REL.VXN");
    fs::create_symlink(c() / "sub" / "made.vxn", c() / "ABS.VXN");
    for (const char* dosPath : {"C:\\REL.VXN", "C:\\ABS.VXN"}) {
        SCOPED_TRACE(dosPath);
        DOSFILE* f = dos_fopen(dosPath, "w");
        if (f) {
            dos_fputs("1\n", f);
            dos_fclose(f);
        }
        EXPECT_EQ(f, nullptr);
        EXPECT_FALSE(fs::exists(c() / "sub" / "made.vxn"));
    }
    EXPECT_TRUE(fs::is_symlink(c() / "REL.VXN"));
    EXPECT_TRUE(fs::is_symlink(c() / "ABS.VXN"));
}

// Runs `body` as an unprivileged user in a child, where a folder it may not write to holds a
// file it may: the save has to go in place. False when no such user can be had.
bool asNobody(const std::function<int()>& body, int& status) {
    pid_t pid = ::fork();
    if (pid < 0) return false;
    if (pid == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(77);
        ::_exit(body());
    }
    ::waitpid(pid, &status, 0);
    return !(WIFEXITED(status) && WEXITSTATUS(status) == 77);
}

TEST_F(KernelTest, AnInPlaceSaveKilledHalfWayLeavesTheOldTextAndACompleteOneIsCutToItsLength) {
    fs::create_directory(c() / "shared");
    const fs::path mine = c() / "shared" / "mine.vxn";
    writeHostFile(mine, "the old text, longer than the new\r\n");
    ASSERT_EQ(::chown(mine.c_str(), 65534, 65534), 0);
    ::chmod((c() / "shared").c_str(), 0755);
    ::chmod(c().c_str(), 0755);
    int status = 0;
    // Killed between the open and the close: nothing was written yet.
    if (!asNobody([] { return dos_fopen("SHARED\\MINE.VXN", "w") ? 0 : 1; }, status))
        GTEST_SKIP() << "cannot become an unprivileged user";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(readHostFile(mine), "the old text, longer than the new\r\n");
    asNobody([] {
        DOSFILE* f = dos_fopen("SHARED\\MINE.VXN", "w");
        return f && dos_fputs("new\n", f) == 0 && dos_fclose(f) == 0 ? 0 : 1;
    }, status);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(readHostFile(mine), "new\r\n");
}

// The name a save that was killed leaves, for a process that is gone.
std::string leftoverOfADeadSave() {
    pid_t pid = ::fork();
    if (pid == 0) ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return ".vx-save-" + std::to_string(pid) + "-Ab3xZ9";
}

TEST_F(KernelTest, LeftoversOfKilledSavesAreNeverListedAndGoAtTheNextSaveToTheirFolder) {
    const std::string dead = leftoverOfADeadSave();
    const std::string live = ".vx-save-" + std::to_string(::getpid()) + "-Qw12er";
    for (const std::string& name : {dead, live, std::string(".vx-save-XXXXXX"), std::string(".hidden")})
        writeHostFile(c() / name, "half a save");
    fs::create_directory(c() / "sub");
    writeHostFile(c() / "sub" / dead, "half a save");

    // Only names of our own making are left out: ".hidden", "sub" and ".vx-save-XXXXXX" show.
    std::vector<Found> listed = findAll("*.*", FILE_HIDDEN | FILE_DIRECTORY);
    EXPECT_EQ(listed.size(), 3u);
    DOSFILE* f = dos_fopen("T.VXN", "w");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(dos_fputs("x\n", f), 0);
    // The save's own temporary is not listed either.
    EXPECT_EQ(findAll("*.*", FILE_HIDDEN | FILE_DIRECTORY), listed);
    ASSERT_EQ(dos_fclose(f), 0);
    EXPECT_EQ(hostNames(c()), (std::vector<std::string>{".hidden", live, ".vx-save-XXXXXX", "T.VXN", "sub"}));
    EXPECT_TRUE(fs::exists(c() / "sub" / dead)) << "another folder is left to its own next save";
}

// openat2 and the walk that stands in for it on older kernels resolve alike: links are
// followed while they stay in the drive, and nothing leads out.
TEST_F(KernelTest, OpeningBeneathTheDriveFollowsOnlyLinksThatStayInside) {
    TempDir outside;
    writeHostFile(outside.path() / "victim", "outside\n");
    fs::create_directory(c() / "sub");
    writeHostFile(c() / "sub" / "real", "inside\n");
    fs::create_symlink("sub/real", c() / "in");
    fs::create_symlink(c() / "sub" / "real", c() / "inabs");
    fs::create_symlink("../real", c() / "sub" / "up");
    fs::create_directory_symlink("sub", c() / "subdir");
    fs::create_symlink(outside.path() / "victim", c() / "abs");
    fs::create_symlink(fs::path("..") / outside.path().filename() / "victim", c() / "rel");
    fs::create_directory_symlink(outside.path(), c() / "away");
    fs::create_symlink("loop", c() / "loop");
    const std::string root = fs::canonical(c()).string();
    struct Case {
        const char* rel;
        int error;  // 0: opens the inside file
    };
    const Case cases[] = {
        {"sub/real", 0}, {"in", 0}, {"inabs", 0}, {"subdir/real", 0}, {"sub/../sub/real", 0},
        {"subdir/up", ENOENT}, {"abs", EXDEV}, {"rel", EXDEV}, {"away/victim", EXDEV},
        {"../x", EXDEV}, {"sub/../../x", EXDEV}, {"loop", ELOOP}, {"missing", ENOENT},
    };
    vx::UniqueFd rootFd(::open(root.c_str(), O_PATH | O_DIRECTORY));
    ASSERT_TRUE(rootFd.valid());
    for (const Case& k : cases)
        for (bool walk : {false, true}) {
            SCOPED_TRACE(std::string(k.rel) + (walk ? " (walk)" : " (openat2)"));
            errno = 0;
            vx::UniqueFd fd = walk ? vx::walkBeneath(rootFd.get(), root, k.rel, O_RDONLY)
                                   : vx::openBeneath(rootFd.get(), root, k.rel, O_RDONLY);
            if (k.error) {
                EXPECT_FALSE(fd.valid());
                EXPECT_EQ(errno, k.error);
                continue;
            }
            ASSERT_TRUE(fd.valid()) << std::strerror(errno);
            char buf[16] = {};
            EXPECT_EQ(::read(fd.get(), buf, sizeof buf - 1), 7);
            EXPECT_STREQ(buf, "inside\n");
        }
    EXPECT_EQ(readHostFile(outside.path() / "victim"), "outside\n");
}

}  // namespace
