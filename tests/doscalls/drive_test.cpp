#include <unistd.h>

#include <climits>

#include "kernel_fixture.h"

TEST(DriveMap, WithoutPmDrivesCIsTheStartingFolderAtItsRoot) {
    TempDir dir;
    char old[PATH_MAX];
    ASSERT_NE(::getcwd(old, sizeof old), nullptr);
    ASSERT_EQ(::chdir(dir.path().c_str()), 0);
    ::unsetenv("PM_DRIVES");
    vx::kernel().reset();
    writeHostFile(dir.path() / "here.txt", "x");

    USHORT drive = 0;
    ULONG map = 0;
    EXPECT_EQ(DosQCurDisk(&drive, &map), 0);
    EXPECT_EQ(drive, 3);
    EXPECT_EQ(map, 1ul << 2);
    EXPECT_EQ(currentDir(), "");
    EXPECT_EQ(namesOf(findAll("*.*", 0)), std::vector<std::string>{"HERE.TXT"});

    ASSERT_EQ(::chdir(old), 0);
    vx::kernel().reset();
}

TEST_F(KernelTest, DriveMapListsMappedLettersAndSelectsOnlyReadyOnes) {
    mapDrives("c=" + c().string() + ";A=" + a().string() + ";Z=/nonexistent/vx;bad;1=/tmp");
    USHORT drive = 0;
    ULONG map = 0;
    DosQCurDisk(&drive, &map);
    EXPECT_EQ(map, (1ul << 0) | (1ul << 2) | (1ul << 25));
    EXPECT_EQ(drive, 3);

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
    EXPECT_EQ(DosChDir("\\DATA/./sub\\", 0), 0);
    EXPECT_EQ(currentDir(), "DATA\\SUB");
    EXPECT_EQ(DosChDir("..\\..\\other\\..\\data", 0), 0);
    EXPECT_EQ(currentDir(), "DATA");
    EXPECT_EQ(DosChDir("\\", 0), 0);
    EXPECT_EQ(currentDir(), "");
}

TEST_F(KernelTest, FailedChangesLeaveTheDirectoryAlone) {
    fs::create_directories(c() / "DATA");
    writeHostFile(c() / "FILE.TXT", "x");
    ASSERT_EQ(DosChDir("DATA", 0), 0);

    const char* refused[] = {"..\\..", "\\..", "NONE", "\\FILE.TXT", "Q:\\", "", "\\DATA\\*", "LONGNAMEX"};
    for (const char* path : refused) {
        EXPECT_NE(DosChDir(path, 0), 0) << path;
        EXPECT_EQ(currentDir(), "DATA") << path;
    }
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
    EXPECT_EQ(currentDir(2), "<error>");
}

TEST_F(KernelTest, CurrentDirectoryAlwaysFitsSixtyFourBytes) {
    // Seven levels of eight characters make 62 characters; an eighth level would not fit.
    std::string dos;
    fs::path host = c();
    for (int i = 0; i < 8; ++i) {
        std::string name = "LEVEL00" + std::to_string(i);
        host /= name;
        fs::create_directory(host);
        if (i < 7) dos += (dos.empty() ? "" : "\\") + name;
    }
    ASSERT_EQ(DosChDir(dos.c_str(), 0), 0);
    EXPECT_EQ(currentDir().size(), 62u);
    EXPECT_EQ(DosChDir("LEVEL007", 0), ERROR_PATH_NOT_FOUND);
    EXPECT_EQ(currentDir(), dos);

    BYTE small[10];
    USHORT cb = sizeof small;
    EXPECT_EQ(DosQCurDir(0, small, &cb), ERROR_BUFFER_OVERFLOW);
    EXPECT_EQ(cb, 63);
    EXPECT_EQ(small[0], 0);
}

TEST_F(KernelTest, NoWayOutOfADrive) {
    TempDir outside;
    fs::create_directory(outside.path() / "SECRET");
    writeHostFile(outside.path() / "PASSWD", "root");
    fs::create_directory_symlink(outside.path(), c() / "OUT");
    fs::create_directory(c() / "IN");
    fs::create_directory_symlink(c() / "IN", c() / "LINK");

    EXPECT_NE(DosChDir("OUT", 0), 0);
    EXPECT_NE(DosChDir("\\OUT\\SECRET", 0), 0);
    EXPECT_EQ(DosChDir("LINK", 0), 0);  // a link that stays on the drive is a directory
    EXPECT_EQ(currentDir(), "LINK");
    EXPECT_EQ(namesOf(findAll("\\*.*", FILE_DIRECTORY)), (std::vector<std::string>{"IN", "LINK"}));
}
