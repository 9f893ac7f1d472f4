/*
 * Checks text files as a DOS program sees them: line ends translated in both directions, Ctrl-Z
 * ending a read, and saves that leave the old file whole until they are closed. Files are prepared
 * and inspected on the host while the reads and saves go through the dos_ calls. Listing the host
 * folder afterwards shows whether a temporary was left behind. Tests that need a file size limit
 * or another user fork a child, which reports through its exit code, so the test process keeps its
 * own limits and rights.
 */
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

#include "dosio.h"
#include "kernel_fixture.h"

namespace {

// Every read of the file with a buffer of `n`, joined by '|'.
std::string readsOf(const char* dosPath, int n) {
    DOSFILE* f = dos_fopen(dosPath, "r");
    // Keeps a failed open apart from an empty file, which gives an empty string. The '|' after
    // each read shows where a small buffer cut a line.
    if (f == nullptr) return "<not opened>";
    std::string out;
    std::vector<char> buf(n);
    while (dos_fgets(buf.data(), n, f) != nullptr) out += std::string(buf.data()) + "|";
    EXPECT_EQ(dos_fclose(f), 0);
    return out;
}

bool save(const char* dosPath, const char* text) {
    DOSFILE* f = dos_fopen(dosPath, "w");
    if (f == nullptr) return false;
    bool ok = dos_fputs(text, f) == 0;
    // The close comes first in the condition so that it runs even after a failed write. It also
    // has to succeed, because the target gets its new text only then.
    return dos_fclose(f) == 0 && ok;
}

// Sorted because a directory iterator promises no order. Hidden names are included, so a leftover
// temporary would show.
std::vector<std::string> hostNames(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

TEST_F(KernelTest, ReadingTranslatesLineEndsAndStopsAtCtrlZ) {
    // A buffer of n takes n - 1 characters and a null, so with 4 "abcdef\r\n" is read as "abc",
    // "def" and then the line feed alone. In "1\r\x1A\r\n" the CR is not followed by LF, so it is
    // delivered before Ctrl-Z ends the text. The last row gives its length because the bytes
    // contain a null, which would otherwise end the string early.
    struct Case {
        std::string bytes;
        int n;
        std::string reads;
    } cases[] = {
        {"a\r\nb\r\n", 20, "a\n|b\n|"},
        {"a\nb", 20, "a\n|b|"},
        {"a\rb\r\r\n\r", 20, "a\rb\r\n|\r|"},  // a CR not before LF is an ordinary character
        {"1\r\n\x1A" "2\r\n", 20, "1\n|"},
        {"1\r\x1A\r\n", 20, "1\r|"},
        {"\x1A", 20, ""},
        {"", 20, ""},
        {"abcdef\r\n", 4, "abc|def|\n|"},  // CR LF counts as one character
        {"abc\r\n", 4, "abc|\n|"},
        {std::string("a\0b\n", 4), 20, "a|"},
    };
    for (const Case& c : cases) {
        writeHostFile(this->c() / "T.TXT", c.bytes);
        EXPECT_EQ(readsOf("C:\\T.TXT", c.n), c.reads) << testing::PrintToString(c.bytes);
    }
    // CR LF split across the reader's buffer.
    std::string big(4095, 'x');
    // The CR is byte 4,096 and the LF byte 4,097, so a reader that fills 4,096 bytes at a time
    // meets them in separate fills.
    writeHostFile(this->c() / "T.TXT", big + "\r\nz");
    EXPECT_EQ(readsOf("T.TXT", 8192), big + "\n|z|");
}

TEST_F(KernelTest, WritingTurnsLineFeedsIntoCrLf) {
    // Only line feeds are changed: the lone CR before "-1" is written as it is.
    ASSERT_TRUE(save("C:\\OUT.TXT", "0\n500\n\r-1\n"));
    EXPECT_EQ(readHostFile(c() / "OUT.TXT"), "0\r\n500\r\n\r-1\r\n");
    EXPECT_EQ(hostNames(c()), std::vector<std::string>{"OUT.TXT"});  // no temporary left behind

    std::string big;
    for (int i = 0; i < 3000; ++i) big += "line\n";
    ASSERT_TRUE(save("out.txt", big.c_str()));
    // Each "line\n" becomes 6 bytes, 18,000 in all. The save was made as "out.txt" and must land
    // in the existing OUT.TXT.
    EXPECT_EQ(readHostFile(c() / "OUT.TXT").size(), 3000u * 6);
}

TEST_F(KernelTest, SavingReplacesTheTargetKeepingItsPermissionsAndLinks) {
    fs::create_directory(c() / "real");
    writeHostFile(c() / "real" / "target.vxn", "old\r\n");
    ::chmod((c() / "real" / "target.vxn").c_str(), 0640);
    fs::create_symlink("real/target.vxn", c() / "link.vxn");

    // The save must go through the link: replacing the link itself would leave target.vxn with the
    // old text and put a plain file in the link's place.
    ASSERT_TRUE(save("LINK.VXN", "new\n"));
    EXPECT_TRUE(fs::is_symlink(c() / "link.vxn"));
    EXPECT_EQ(readHostFile(c() / "real" / "target.vxn"), "new\r\n");
    struct stat st {};
    ASSERT_EQ(::stat((c() / "real" / "target.vxn").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(hostNames(c() / "real"), std::vector<std::string>{"target.vxn"});

    // A new file gets the usual permissions, not the temporary file's.
    mode_t mask = ::umask(022);
    ASSERT_TRUE(save("FRESH.VXN", "x\n"));
    ::umask(mask);
    ASSERT_EQ(::stat((c() / "FRESH.VXN").c_str(), &st), 0);
    // With a umask of 022 the usual 0666 becomes 0644. The umask is set for this check because the
    // result would otherwise depend on the user's own.
    EXPECT_EQ(st.st_mode & 07777, 0644u);
}

TEST_F(KernelTest, RefusedTargetsAndUnfinishedSaves) {
    writeHostFile(c() / "ro.vxn", "keep\r\n");
    ::chmod((c() / "ro.vxn").c_str(), 0444);
    fs::create_directory(c() / "FOLDER.VXN");
    TempDir outside;
    writeHostFile(outside.path() / "victim", "outside\n");
    fs::create_symlink(outside.path() / "victim", c() / "ESCAPE.VXN");

    // Replacing a file by renaming needs write permission on the folder only, so the file's own
    // read-only mode has to be respected separately.
    EXPECT_EQ(dos_fopen("RO.VXN", "w"), nullptr);
    EXPECT_EQ(dos_fopen("FOLDER.VXN", "w"), nullptr);
    EXPECT_EQ(dos_fopen("FOLDER.VXN", "r"), nullptr);
    EXPECT_EQ(dos_fopen("ESCAPE.VXN", "w"), nullptr);
    EXPECT_EQ(dos_fopen("ESCAPE.VXN", "r"), nullptr);
    EXPECT_EQ(dos_fopen("NONE\\X.VXN", "w"), nullptr);
    EXPECT_EQ(dos_fopen("\\..\\X.VXN", "w"), nullptr);
    // The base has 11 characters. A new file has no alias yet, so a name that does not fit is
    // refused, not shortened.
    EXPECT_EQ(dos_fopen("TOOLONGNAME.VXN", "w"), nullptr);
    EXPECT_EQ(dos_fopen("", "w"), nullptr);
    EXPECT_EQ(dos_fopen("C:\\", "w"), nullptr);
    EXPECT_EQ(dos_fopen("X.VXN", "a"), nullptr);
    EXPECT_EQ(dos_fopen("MISSING.VXN", "r"), nullptr);
    EXPECT_EQ(readHostFile(c() / "ro.vxn"), "keep\r\n");
    EXPECT_EQ(readHostFile(outside.path() / "victim"), "outside\n");

    // Until the close, the old file is what others see.
    writeHostFile(c() / "busy.vxn", "old\r\n");
    DOSFILE* f = dos_fopen("BUSY.VXN", "w");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(dos_fputs("new\n", f), 0);
    // dos_fputs has already reported success here, yet the host file still holds the old text.
    EXPECT_EQ(readHostFile(c() / "busy.vxn"), "old\r\n");
    EXPECT_EQ(dos_fclose(f), 0);
    EXPECT_EQ(readHostFile(c() / "busy.vxn"), "new\r\n");

    // Closed handles and foreign pointers are refused.
    EXPECT_EQ(dos_fclose(f), DOS_EOF);
    EXPECT_EQ(dos_fputs("x", f), DOS_EOF);
    char buf[8];
    EXPECT_EQ(dos_fgets(buf, sizeof buf, f), nullptr);
}

TEST_F(KernelTest, FailedWritesKeepThePreviousFile) {
    writeHostFile(c() / "keep.vxn", "previous\r\n");
    ::signal(SIGXFSZ, SIG_IGN);
    // Files may grow to 100 bytes only: the write at close fails.
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The limit is set in the child alone. SIGXFSZ was ignored before the fork and stays so in
        // the child, so a write past 100 bytes returns an error instead of killing it.
        struct rlimit limit = {100, 100};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::string text(500, 'x');
        DOSFILE* f = dos_fopen("KEEP.VXN", "w");
        // 99 stands for a failed open and matches neither expected result. The 500 characters must
        // be accepted here and the failure reported by the close, so a caller that ignored
        // dos_fclose would miss it.
        int put = f ? dos_fputs(text.c_str(), f) : 99;
        int closed = f ? dos_fclose(f) : 99;
        ::_exit(put == 0 && closed == DOS_EOF ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::signal(SIGXFSZ, SIG_DFL);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(readHostFile(c() / "keep.vxn"), "previous\r\n");
    // The failed save must also have removed its temporary.
    EXPECT_EQ(hostNames(c()), std::vector<std::string>{"keep.vxn"});
}

TEST_F(KernelTest, AFolderWithoutRoomForATemporaryIsWrittenInPlace) {
    // Only an unprivileged user meets a folder it may not write to.
    const uid_t nobody = 65534;
    fs::create_directory(c() / "shared");
    writeHostFile(c() / "shared" / "mine.vxn", "old\r\n");
    writeHostFile(c() / "shared" / "theirs.vxn", "theirs\r\n");
    // The file goes to the other user while the folder stays with the one running the test. With
    // 0755 that user can reach the file but cannot create a temporary beside it.
    ASSERT_EQ(::chown((c() / "shared" / "mine.vxn").c_str(), nobody, nobody), 0);
    ::chmod((c() / "shared").c_str(), 0755);
    ::chmod(c().c_str(), 0755);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The group is changed first, since the right to change it is lost with the user id. Exit
        // code 77 tells the parent to skip the test, not fail it.
        if (::setgid(nobody) != 0 || ::setuid(nobody) != 0) ::_exit(77);
        // Only the first save can work: mine.vxn belongs to this user, theirs.vxn does not, and a
        // new file would need write permission on the folder.
        bool mine = save("SHARED\\MINE.VXN", "new\n");
        bool theirs = save("SHARED\\THEIRS.VXN", "x\n");
        bool fresh = save("SHARED\\FRESH.VXN", "x\n");
        ::_exit(mine && !theirs && !fresh ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "cannot become an unprivileged user";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(readHostFile(c() / "shared" / "mine.vxn"), "new\r\n");
    EXPECT_EQ(readHostFile(c() / "shared" / "theirs.vxn"), "theirs\r\n");
    EXPECT_EQ(hostNames(c() / "shared"), (std::vector<std::string>{"mine.vxn", "theirs.vxn"}));
}
