/*
 * Checks how PM_DRIVES maps drive letters to host folders, and how the current disk and each
 * drive's current directory follow from it. The first two tests set up the environment and the
 * process's folder themselves and then call reset(), while the others work on the fixture's
 * drives, c() and a(). Changes go through DosSelectDisk and DosChDir and are read back with
 * currentDisk() and currentDir(), after refusals too, since a refused call must leave the state as
 * it was.
 */
#include <unistd.h>

#include <climits>

#include "kernel_fixture.h"

TEST(DriveMap, WithoutPmDrivesCIsTheStartingFolderAtItsRoot) {
    TempDir dir;
    char old[PATH_MAX];
    ASSERT_NE(::getcwd(old, sizeof old), nullptr);
    ASSERT_EQ(::chdir(dir.path().c_str()), 0);
    ::unsetenv("PM_DRIVES");
    // The reset comes after the change of folder and of the environment, because the kernel is to
    // take its drives from both.
    vx::kernel().reset();
    writeHostFile(dir.path() / "here.txt", "x");

    USHORT drive = 0;
    ULONG map = 0;
    EXPECT_EQ(DosQCurDisk(&drive, &map), 0);
    EXPECT_EQ(drive, 3);
    // Drive numbers count from 1 but map bits from 0, so C is drive 3 and bit 2.
    EXPECT_EQ(map, 1ul << 2);
    EXPECT_EQ(currentDir(), "");
    EXPECT_EQ(namesOf(findAll("*.*", 0)), std::vector<std::string>{"HERE.TXT"});

    // Puts the process's folder back and resets again, so that later tests do not run with a drive
    // rooted in this test's folder.
    ASSERT_EQ(::chdir(old), 0);
    vx::kernel().reset();
}

TEST(DriveMap, ARelativeFolderIsTakenFromTheStartingFolder) {
    TempDir dir;
    // The drives overlap: A is the folder "vx" and C the folder "c" within it. Listing A's root
    // therefore shows the directory C, while C's root shows the file.
    fs::create_directories(dir.path() / "vx" / "c");
    writeHostFile(dir.path() / "vx" / "c" / "here.txt", "x");
    char old[PATH_MAX];
    ASSERT_NE(::getcwd(old, sizeof old), nullptr);
    ASSERT_EQ(::chdir(dir.path().c_str()), 0);
    ::setenv("PM_DRIVES", "C=vx/c;A=./vx", 1);
    vx::kernel().reset();
    // The process moving elsewhere later does not move its drives.
    ASSERT_EQ(::chdir(old), 0);

    EXPECT_EQ(namesOf(findAll("C:\\*.*", 0)), std::vector<std::string>{"HERE.TXT"});
    EXPECT_EQ(namesOf(findAll("A:\\*.*", FILE_DIRECTORY)), std::vector<std::string>{"C"});
    EXPECT_EQ(DosSelectDisk(1), 0);

    ::unsetenv("PM_DRIVES");
    vx::kernel().reset();
}

TEST_F(KernelTest, DriveMapListsMappedLettersAndSelectsOnlyReadyOnes) {
    // Letters count in either case. Z is mapped although its folder does not exist, so it has its
    // bit, 25, in the map but cannot be selected. The entries "bad" and "1=/tmp" name no drive
    // letter and are passed over without spoiling the rest.
    mapDrives("c=" + c().string() + ";A=" + a().string() + ";Z=/nonexistent/vx;bad;1=/tmp");
    USHORT drive = 0;
    ULONG map = 0;
    DosQCurDisk(&drive, &map);
    EXPECT_EQ(map, (1ul << 0) | (1ul << 2) | (1ul << 25));
    EXPECT_EQ(drive, 3);

    // A is selected before the refusals, so that a fall back to the starting drive C would be
    // noticed.
    EXPECT_EQ(DosSelectDisk(1), 0);
    EXPECT_EQ(currentDisk(), 1);
    // Refused: unmapped, a folder that is not there, and numbers that name no drive.
    for (USHORT refused : {2, 26, 0, 27, 0xFFFF}) {
        EXPECT_NE(DosSelectDisk(refused), 0) << refused;
        EXPECT_EQ(currentDisk(), 1) << refused;
    }
}

TEST_F(KernelTest, ChangingDirectoriesInDosSpace) {
    fs::create_directories(c() / "Data" / "sub");
    fs::create_directories(c() / "other");

    EXPECT_EQ(DosChDir("data", 0), 0);  // host names are matched without regard to case
    EXPECT_EQ(currentDir(), "DATA");
    EXPECT_EQ(DosChDir("SUB", 0), 0);
    EXPECT_EQ(currentDir(), "DATA\\SUB");
    EXPECT_EQ(DosChDir("..", 0), 0);
    EXPECT_EQ(currentDir(), "DATA");
    EXPECT_EQ(DosChDir("/other", 0), 0);  // either separator
    EXPECT_EQ(currentDir(), "OTHER");
    // Both separators, a "." step and a trailing separator in one path; the result is still in the
    // plain form.
    EXPECT_EQ(DosChDir("\\DATA/./sub\\", 0), 0);
    EXPECT_EQ(currentDir(), "DATA\\SUB");
    // From DATA\SUB the first two steps reach the root, then the path goes into OTHER, back up and
    // into DATA.
    EXPECT_EQ(DosChDir("..\\..\\other\\..\\data", 0), 0);
    EXPECT_EQ(currentDir(), "DATA");
    EXPECT_EQ(DosChDir("\\", 0), 0);
    EXPECT_EQ(currentDir(), "");
}

TEST_F(KernelTest, FailedChangesLeaveTheDirectoryAlone) {
    fs::create_directories(c() / "DATA");
    writeHostFile(c() / "FILE.TXT", "x");
    ASSERT_EQ(DosChDir("DATA", 0), 0);

    // In turn: above the root from DATA, above the root directly, a missing name, a file, an
    // unmapped drive, an empty path, a wildcard, and a name of nine characters where eight are
    // allowed.
    const char* refused[] = {"..\\..", "\\..", "NONE", "\\FILE.TXT", "Q:\\", "", "\\DATA\\*", "LONGNAMEX"};
    for (const char* path : refused) {
        EXPECT_NE(DosChDir(path, 0), 0) << path;
        EXPECT_EQ(currentDir(), "DATA") << path;
    }
    // The second argument must be zero, even when the path itself would do.
    EXPECT_EQ(DosChDir("DATA", 1), ERROR_INVALID_PARAMETER);

    ASSERT_EQ(DosChDir("\\", 0), 0);
    EXPECT_EQ(DosChDir("..", 0), ERROR_PATH_NOT_FOUND);  // a root has no parent
    EXPECT_EQ(currentDir(), "");
}

TEST_F(KernelTest, EachDriveKeepsItsOwnDirectory) {
    fs::create_directories(c() / "DATA");
    fs::create_directories(a() / "STICK");
    ASSERT_EQ(DosChDir("DATA", 0), 0);
    EXPECT_EQ(DosChDir("a:stick", 0), 0);  // another drive's directory, without selecting it
    EXPECT_EQ(currentDisk(), 3);
    EXPECT_EQ(currentDir(), "DATA");
    EXPECT_EQ(currentDir(1), "STICK");
    ASSERT_EQ(DosSelectDisk(1), 0);
    EXPECT_EQ(currentDir(), "STICK");
    EXPECT_EQ(currentDir(3), "DATA");
    // Drive 2 is B, which is not mapped, so there is no directory to report.
    EXPECT_EQ(currentDir(2), "<error>");
}

TEST_F(KernelTest, CurrentDirectoryAlwaysFitsSixtyFourBytes) {
    // Six levels of eight characters and a last one of nine make 63 characters, all that a
    // 64-byte buffer holds with its terminator; the name beside it, one longer, makes 64.
    std::string dos;
    fs::path host = c();
    // Six names of 8 characters with 5 separators make 53; one more separator and the 9 of
    // LEVEL6.AB bring it to 63.
    for (int i = 0; i < 6; ++i) {
        std::string name = "LEVEL00" + std::to_string(i);
        host /= name;
        fs::create_directory(host);
        dos += (dos.empty() ? "" : "\\") + name;
    }
    fs::create_directory(host / "LEVEL6.AB");
    fs::create_directory(host / "LEVEL6.ABC");
    const std::string longest = dos + "\\LEVEL6.AB", tooLong = dos + "\\LEVEL6.ABC";
    ASSERT_EQ(longest.size(), 63u);
    ASSERT_EQ(tooLong.size(), 64u);

    // The directory exists on the host, so only the length of its DOS path can be the reason for
    // the refusal.
    EXPECT_EQ(DosChDir(tooLong.c_str(), 0), ERROR_PATH_NOT_FOUND);
    EXPECT_EQ(currentDir(), "");
    ASSERT_EQ(DosChDir(longest.c_str(), 0), 0);
    EXPECT_EQ(currentDir(), longest);
    // Relative to the longest one, its neighbour is still too long.
    EXPECT_EQ(DosChDir("..\\LEVEL6.ABC", 0), ERROR_PATH_NOT_FOUND);
    EXPECT_EQ(currentDir(), longest);

    BYTE small[10];
    // On input cb is the size of the buffer. When that is too small, it comes back as the size
    // needed, here 63 characters and the terminator, and the buffer holds an empty string and no
    // part of the path.
    USHORT cb = sizeof small;
    EXPECT_EQ(DosQCurDir(0, small, &cb), ERROR_BUFFER_OVERFLOW);
    EXPECT_EQ(cb, 64);
    EXPECT_EQ(small[0], 0);
}

TEST_F(KernelTest, NoWayOutOfADrive) {
    TempDir outside;
    fs::create_directory(outside.path() / "SECRET");
    writeHostFile(outside.path() / "PASSWD", "root");
    fs::create_directory_symlink(outside.path(), c() / "OUT");
    fs::create_directory(c() / "IN");
    fs::create_directory_symlink(c() / "IN", c() / "LINK");
    // A sibling whose name begins with the drive folder's name is outside it all the same.
    struct RemovedAfter {
        fs::path path;
        // Runs however the test ends. The error_code form keeps a failed removal from throwing out
        // of the destructor.
        ~RemovedAfter() {
            std::error_code ec;
            fs::remove_all(path, ec);
        }
    } sibling{c().string() + "2"};
    fs::create_directory(sibling.path);
    fs::create_directory(sibling.path / "SECRET");
    // The target's path is the drive folder's path with a "2" added, so a bare comparison of
    // leading characters would take it for part of the drive.
    fs::create_directory_symlink(sibling.path, c() / "SIB");

    EXPECT_NE(DosChDir("OUT", 0), 0);
    EXPECT_NE(DosChDir("\\OUT\\SECRET", 0), 0);
    EXPECT_NE(DosChDir("SIB", 0), 0);
    EXPECT_NE(DosChDir("\\SIB\\SECRET", 0), 0);
    EXPECT_EQ(DosChDir("LINK", 0), 0);  // a link that stays on the drive is a directory
    EXPECT_EQ(currentDir(), "LINK");
    // OUT and SIB are missing from the listing as well: a link that leads off the drive can be
    // neither entered nor seen.
    EXPECT_EQ(namesOf(findAll("\\*.*", FILE_DIRECTORY)), (std::vector<std::string>{"IN", "LINK"}));
}
