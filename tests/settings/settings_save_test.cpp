/*
 * Checks the bytes SaveValues writes and what it leaves behind when it fails. Values are placed in
 * the stub, saved, and then read back either as raw bytes or through LoadValues. The failure tests
 * cover targets that can't be opened, a file size limit and a full disk; they expect a return of
 * 1, the previous content intact and no extra file in the folder. The full disk test needs the
 * right to mount and is skipped without it.
 */
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <csignal>

#include "settings_fixture.h"
#include "host_names.h"

namespace {

using vxtest::hostNames;

// Values with every shape a line can take.
LONG sampleValue(int row) {
    // Row 2 has no case of its own and takes the default, 2 * 37 - 700 = -626. The default runs
    // from -404 at row 8 to 1039 at row 47 and changes sign between rows 18 and 19.
    switch (row) {
        case 0: return 0;
        case 1: return 500;
        case 3: return -1;
        case 4: return INT_MIN;
        case 5: return INT_MAX;
        case 6: return 10;
        case 7: return -1000000000;
        default: return row * 37 - 700;
    }
}

void putSampleValues() {
    for (int row = 0; row < VALUE_COUNT; ++row) stub::put(ValueTable[row].sIndex, sampleValue(row));
}

}  // namespace

TEST_F(SettingsTest, SavedFileIsFortyEightDecimalLinesWithCrLf) {
    putSampleValues();
    ASSERT_EQ(SaveValues(), 0);
    // One query for each row, with none repeated or left out.
    EXPECT_EQ(stub::queryCount(), VALUE_COUNT);

    std::string expected =
        "0\r\n500\r\n" + std::to_string(sampleValue(2)) +
        "\r\n-1\r\n-2147483648\r\n2147483647\r\n10\r\n-1000000000\r\n";
    for (int row = 8; row < VALUE_COUNT; ++row) expected += std::to_string(row * 37 - 700) + "\r\n";
    EXPECT_EQ(read(file()), expected);
    // The folder must hold nothing else, so a leftover working file fails the test.
    EXPECT_EQ(hostNames(root()), std::vector<std::string>{"VALUES.VXN"});
}

TEST_F(SettingsTest, SaveThenLoadRestoresEveryRowButRowTwo) {
    putSampleValues();
    ASSERT_EQ(SaveValues(), 0);
    // Overwrites the saved values, so that a correct value afterwards can only have come from the
    // file.
    for (int row = 0; row < VALUE_COUNT; ++row) stub::put(ValueTable[row].sIndex, 4242);

    ASSERT_EQ(LoadValues(), 0);
    // 48 rows less row 2, which is saved but not applied on loading.
    EXPECT_EQ(stub::setCalls().size(), 47u);
    for (int row = 0; row < VALUE_COUNT; ++row) {
        LONG expected = ValueTable[row].sIndex == 2 ? 4242 : sampleValue(row);
        EXPECT_EQ(stub::get(ValueTable[row].sIndex), expected) << "row " << row;
    }
}

TEST_F(SettingsTest, SaveReplacesAnExistingFile) {
    // The old file has 702 bytes and the new one 288, 48 lines of four digits and CR LF. Any old
    // tail left behind would bring its own line end and make the count 49.
    write(file(), std::string(700, '9') + "\r\n");
    ::chmod(file().c_str(), 0640);
    ASSERT_EQ(SaveValues(), 0);
    std::string saved = read(file());
    EXPECT_EQ(saved.substr(0, 6), "1000\r\n");
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), VALUE_COUNT);
    struct stat st {};
    ASSERT_EQ(::stat(file().c_str(), &st), 0);
    // The mask drops the file type bits; the permissions of the replaced file must survive the
    // save.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(SettingsTest, SaveReportsTargetsThatCannotBeWritten) {
    write(root() / "RO.VXN", "keep\r\n");
    ::chmod((root() / "RO.VXN").c_str(), 0444);
    fs::create_directory(root() / "FOLDER.VXN");
    const char* paths[] = {"", "C:\\RO.VXN", "C:\\FOLDER.VXN", "C:\\NONE\\X.VXN", "Q:\\X.VXN", "C:\\TOOLONGNAME.VXN"};
    for (const char* path : paths) {
        useFile(path);
        EXPECT_EQ(SaveValues(), 1) << path;
        // No value may be queried when the target can't be opened. The count isn't reset between
        // paths, so it covers the earlier ones too.
        EXPECT_EQ(stub::queryCount(), 0) << path;
    }
    EXPECT_EQ(read(root() / "RO.VXN"), "keep\r\n");
    EXPECT_EQ(hostNames(root()), (std::vector<std::string>{"FOLDER.VXN", "RO.VXN"}));
}

TEST_F(SettingsTest, FailedWriteReportsOneAndKeepsThePreviousFile) {
    const std::string previous = "1\r\n2\r\n3\r\n";
    write(file(), previous);
    // In a child, so that the limit on file sizes cannot touch other tests: 64 bytes are
    // too few for the values.
    ::signal(SIGXFSZ, SIG_IGN);
    // Forked after SIGXFSZ is set to be ignored, so the child inherits that. With the default
    // action the signal would kill the child, and the write would never get to fail with an error.
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        struct rlimit limit = {64, 64};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::_exit(SaveValues());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::signal(SIGXFSZ, SIG_DFL);
    // Tells a normal return of SaveValues from a child ended by a signal, which has no exit status
    // to compare.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(read(file()), previous);
    EXPECT_EQ(hostNames(root()), std::vector<std::string>{"VALUES.VXN"});
}

TEST_F(SettingsTest, SaveOntoAFullDiskReportsOneAndKeepsThePreviousFile) {
    fs::path mnt = root() / "mnt";
    fs::create_directory(mnt);
    if (::mount("tmpfs", mnt.c_str(), "tmpfs", 0, "size=64k") != 0) GTEST_SKIP() << "cannot mount a tmpfs here";
    // Unmounts when the test body ends, even after a failed ASSERT, and so before TearDown removes
    // the folder. MNT_DETACH lets this work while something on the mount is still open.
    struct Unmount {
        fs::path at;
        ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
    } unmount{mnt};
    const std::string previous = "1\r\n2\r\n3\r\n";
    write(mnt / "VALUES.VXN", previous);
    {
        // Fill the disk to the last byte.
        std::ofstream filler(mnt / "filler", std::ios::binary);
        // Whole blocks first, for speed. The flush after each write makes a full disk show up in
        // the stream state, which ends the loop.
        std::string block(4096, 'f');
        while (filler.write(block.data(), block.size())) filler.flush();
    }
    {
        // Single bytes then use up whatever space was too small for a block.
        std::ofstream last(mnt / "filler2", std::ios::binary);
        while (last.put('f')) last.flush();
    }
    // Moves drive C: to the small disk; szFileName stays as it is and now leads to the file there.
    mapC(mnt);

    EXPECT_EQ(SaveValues(), 1);
    EXPECT_EQ(read(mnt / "VALUES.VXN"), previous);
    EXPECT_EQ(hostNames(mnt), (std::vector<std::string>{"VALUES.VXN", "filler", "filler2"}));

    // Room again: the same save goes through.
    fs::remove(mnt / "filler");
    EXPECT_EQ(SaveValues(), 0);
    std::string saved = read(mnt / "VALUES.VXN");
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), VALUE_COUNT);
}
