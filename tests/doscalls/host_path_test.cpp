// Host paths named on the command line: their DOS path through the drives, the drive a folder
// outside them gets, and the refusals.
#include <unistd.h>

#include <climits>

#include "drive_map.h"
#include "dosio.h"
#include "kernel_fixture.h"

namespace {

// Folds the three outcomes of a query into one string, so a single EXPECT_EQ can check any of
// them. cb goes in as the capacity and comes back as the size needed, which the overflow text
// reports. size may not exceed the 300 bytes of buf.
std::string dosPathOf(const std::string& host, USHORT* rc = nullptr, USHORT size = 80) {
    BYTE buf[300];
    USHORT cb = size;
    USHORT r = VxQueryDosPath(host.c_str(), buf, &cb);
    if (rc) *rc = r;
    if (r == ERROR_BUFFER_OVERFLOW) return "overflow:" + std::to_string(cb);
    return r == NO_ERROR ? reinterpret_cast<char*>(buf) : "error:" + std::to_string(r);
}

class HostPathTest : public KernelTest {};

TEST_F(HostPathTest, FilesInsideTheDrivesGetTheirDosNames) {
    fs::create_directories(c() / "Data" / "a long folder");
    writeHostFile(c() / "mine.vxn", "1\r\n");
    writeHostFile(c() / "Data" / "a long folder" / "profile.vxn", "1\r\n");
    writeHostFile(a() / "STICK.VXN", "1\r\n");
    EXPECT_EQ(dosPathOf((c() / "mine.vxn").string()), "C:\\MINE.VXN");
    EXPECT_EQ(dosPathOf((a() / "STICK.VXN").string()), "A:\\STICK.VXN");
    // A folder that does not fit 8.3 goes by its alias, which the kernel opens again.
    std::string nested = dosPathOf((c() / "Data" / "a long folder" / "profile.vxn").string());
    // Only the folder's start and the '~' are checked, because the digits of an alias are derived
    // from the long name. Opening the result with dos_fopen then shows that the query and the
    // kernel agree on the whole alias.
    EXPECT_EQ(nested.rfind("C:\\DATA\\", 0), 0u) << nested;
    EXPECT_NE(nested.find('~'), std::string::npos) << nested;
    DOSFILE* f = dos_fopen(nested.c_str(), "r");
    ASSERT_NE(f, nullptr) << nested;
    dos_fclose(f);
    // "..", "." and doubled slashes are the host's, resolved before the drive is chosen.
    EXPECT_EQ(dosPathOf((c() / "Data" / ".." / ".//mine.vxn").string()), "C:\\MINE.VXN");
    // A missing file keeps a name that fits; the folder must exist.
    EXPECT_EQ(dosPathOf((c() / "new.vxn").string()), "C:\\NEW.VXN");
    // The two refusals differ: a missing folder is a path error, while a missing file in an
    // existing folder fails only when its name would need an alias.
    EXPECT_EQ(dosPathOf((c() / "no such folder" / "x.vxn").string()), "error:" + std::to_string(ERROR_PATH_NOT_FOUND));
    EXPECT_EQ(dosPathOf((c() / "not a dos name.settings").string()), "error:" + std::to_string(ERROR_FILE_NOT_FOUND));
}

TEST_F(HostPathTest, AFolderOutsideTheDrivesBecomesTheFirstFreeDriveFromC) {
    TempDir outside;
    writeHostFile(outside.path() / "one.vxn", "1\r\n");
    writeHostFile(outside.path() / "two.vxn", "2\r\n");
    // C: and A: are taken, so the folder is D:, and stays D: for its other files.
    EXPECT_EQ(dosPathOf((outside.path() / "one.vxn").string()), "D:\\ONE.VXN");
    // The second query must find the drive made by the first; a new drive for each query would
    // answer E: here.
    EXPECT_EQ(dosPathOf((outside.path() / "two.vxn").string()), "D:\\TWO.VXN");
    ULONG map = 0;
    USHORT drive = 0;
    DosQCurDisk(&drive, &map);
    // The map holds one bit per letter from A: at bit 0, so A:, C: and D: give 1 + 4 + 8 = 13.
    // Drive numbers count from 1 instead, which makes C: number 3.
    EXPECT_EQ(map, (1ul << 0) | (1ul << 2) | (1ul << 3));
    EXPECT_EQ(drive, 3) << "the current drive stays C:";
    char line[8];
    DOSFILE* f = dos_fopen("D:\\TWO.VXN", "r");
    ASSERT_NE(f, nullptr);
    EXPECT_STREQ(dos_fgets(line, sizeof line, f), "2\n");
    dos_fclose(f);

    // With C: free it is C:.
    TempDir other;
    writeHostFile(other.path() / "x.vxn", "1");
    // Only A: is named now and the kernel is reset, so the search for a free letter succeeds at C:
    // itself.
    mapDrives("A=" + a().string());
    EXPECT_EQ(dosPathOf((other.path() / "x.vxn").string()), "C:\\X.VXN");
}

TEST_F(HostPathTest, TheDeepestDriveHoldingTheFileNamesIt) {
    fs::create_directories(c() / "sub");
    writeHostFile(c() / "sub" / "f.vxn", "1");
    // The file lies under both folders, so C:\SUB\F.VXN would name it too. The drive with the
    // deeper folder has to win, whatever the order of the entries.
    mapDrives("C=" + c().string() + ";E=" + (c() / "sub").string());
    EXPECT_EQ(dosPathOf((c() / "sub" / "f.vxn").string()), "E:\\F.VXN");
}

TEST_F(HostPathTest, ALinkIsFollowedToTheFileItNames) {
    TempDir outside;
    writeHostFile(outside.path() / "real.vxn", "1");
    fs::create_symlink(outside.path() / "real.vxn", c() / "link.vxn");
    // The link lies in C:, but the drive is chosen after it is resolved. The target's folder is
    // outside, so it becomes D:, and the name is the target's, not the link's.
    EXPECT_EQ(dosPathOf((c() / "link.vxn").string()), "D:\\REAL.VXN");
}

TEST_F(HostPathTest, ARelativePathIsTakenFromTheWorkingFolder) {
    writeHostFile(c() / "here.vxn", "1");
    char old[PATH_MAX];
    // The working folder belongs to the whole process, so it is saved here and put back at the
    // end. The checks between are EXPECTs, which let a failing test still reach the second chdir.
    ASSERT_NE(::getcwd(old, sizeof old), nullptr);
    ASSERT_EQ(::chdir(c().c_str()), 0);
    EXPECT_EQ(dosPathOf("here.vxn"), "C:\\HERE.VXN");
    EXPECT_EQ(dosPathOf("./here.vxn"), "C:\\HERE.VXN");
    ASSERT_EQ(::chdir(old), 0);
}

TEST_F(HostPathTest, APathThatDoesNotFitTheBufferSaysWhatItNeeds) {
    writeHostFile(c() / "mine.vxn", "1");
    // "C:\MINE.VXN" has 11 characters and its closing null makes 12. A size of 12 therefore just
    // fits, and 11 overflows and reports 12.
    EXPECT_EQ(dosPathOf((c() / "mine.vxn").string(), nullptr, 12), "C:\\MINE.VXN");
    EXPECT_EQ(dosPathOf((c() / "mine.vxn").string(), nullptr, 11), "overflow:12");
    USHORT rc = 0;
    EXPECT_EQ(dosPathOf("", &rc), "error:" + std::to_string(ERROR_PATH_NOT_FOUND));
}

TEST_F(HostPathTest, BinaryReadsKeepCarriageReturnsAndCtrlZ) {
    // The literal is split after \x1A because a hex escape takes every hex digit that follows, and
    // the 3 would become part of it.
    writeHostFile(c() / "raw.vxn", "1\r\n2\n\x1A" "3");
    char line[8];
    DOSFILE* f = dos_fopen("C:\\RAW.VXN", "rb");
    ASSERT_NE(f, nullptr);
    EXPECT_STREQ(dos_fgets(line, sizeof line, f), "1\r\n");
    EXPECT_STREQ(dos_fgets(line, sizeof line, f), "2\n");
    EXPECT_STREQ(dos_fgets(line, sizeof line, f), "\x1A" "3");
    // The third read returned the last line although no line feed ends it; only the read after
    // that reports the end with null.
    EXPECT_EQ(dos_fgets(line, sizeof line, f), nullptr);
    dos_fclose(f);
    EXPECT_EQ(dos_fopen("C:\\RAW.VXN", "wb"), nullptr);
}

TEST(DriveMapError, NamesTheFirstEntryThatCannotBeADrive) {
    // Empty entries between semicolons are passed over, and small letters and relative folders are
    // accepted. Where several entries are given, as in "C=/tmp;1=/y", the message must quote the
    // bad one alone, not the whole text.
    struct Case {
        const char* text;
        const char* bad;  // empty: no error
        const char* why;
    } cases[] = {
        {"", "", ""},
        {"C=/tmp;a=/;", "", ""},
        {";;C=.", "", ""},
        {"C:/x", "C:/x", "separated by ';'"},
        {"C=/tmp;1=/y", "1=/y", "separated by ';'"},
        {"C=", "C=", "separated by ';'"},
        {"CD=/x", "CD=/x", "separated by ';'"},
        {"C=/tmp;A=/no/such/folder", "A=/no/such/folder", "does not exist"},
        {"C=/dev/null", "C=/dev/null", "is not a folder"},
    };
    for (const Case& c : cases) {
        std::string error = vx::driveMapError(c.text);
        if (*c.bad == 0) {
            EXPECT_EQ(error, "") << c.text;
        } else {
            EXPECT_NE(error.find(std::string("'") + c.bad + "'"), std::string::npos) << c.text << ": " << error;
            EXPECT_NE(error.find(c.why), std::string::npos) << error;
            EXPECT_NE(error.find("LETTER=FOLDER"), std::string::npos) << error;
        }
    }
}

}  // namespace
