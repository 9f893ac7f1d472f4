/*
 * Checks directory searches through DosFindFirst, DosFindNext and DosFindClose: which names match
 * a pattern, what the attribute mask lets in, and how handles, counts and result codes behave. The
 * fixture fills one folder and makes it the current directory, so patterns without a path search
 * there. Tests about names compare the whole list from findAll, and those about handles or record
 * fields make the calls themselves. Names are expected in upper case and in a fixed order, so a
 * file added to the fixture changes several expected lists.
 */
#include <sys/stat.h>

#include "dos_names.h"
#include "kernel_fixture.h"

namespace {

// The masks differ only in FILE_DIRECTORY, the 0x10 bit. A mask adds kinds of entries to a search
// and does not limit it to them.
constexpr USHORT kDirMask = FILE_READONLY | FILE_HIDDEN | FILE_SYSTEM | FILE_DIRECTORY;  // 0x0017
constexpr USHORT kFileMask = FILE_READONLY | FILE_HIDDEN | FILE_SYSTEM;                  // 0x0007

}  // namespace

class FindTest : public KernelTest {
protected:
    // Two directories and six files, with host names in mixed case, without an extension and with
    // a leading dot. The tests below rely on these numbers and on the three-byte contents of the
    // .vxn files they measure.
    void SetUp() override {
        KernelTest::SetUp();
        fs::create_directories(c() / "data" / "Sub");
        fs::create_directories(c() / "data" / ".git");
        writeHostFile(c() / "data" / "one.vxn", "1\r\n");
        writeHostFile(c() / "data" / "TWO.VXN", "2\r\n");
        writeHostFile(c() / "data" / "notes.txt", "n");
        writeHostFile(c() / "data" / "NOEXT", "");
        writeHostFile(c() / "data" / ".secret.vxn", "s");
        writeHostFile(c() / "data" / "locked.vxn", "l");
        // Without write permission for anyone, the file is expected to be listed as FILE_READONLY.
        fs::permissions(c() / "data" / "locked.vxn", fs::perms::owner_read | fs::perms::group_read);
        ASSERT_EQ(DosChDir("DATA", 0), 0);
    }
};

TEST_F(FindTest, DirectorySearchAsTheFileDialogMakesIt) {
    std::vector<Found> found = findAll("*.*", kDirMask);
    std::vector<Found> dirs;
    for (const Found& f : found)
        if (f.attributes & FILE_DIRECTORY) dirs.push_back(f);
    // A name that begins with a dot is listed under an alias, so the expected name is asked of
    // aliasFor and not written out here.
    std::string gitAlias = vx::aliasFor(".git", 0);
    ASSERT_EQ(dirs.size(), 4u);
    EXPECT_EQ(dirs[0], (Found{".", FILE_DIRECTORY}));
    EXPECT_EQ(dirs[1], (Found{"..", FILE_DIRECTORY}));
    EXPECT_EQ(dirs[2], (Found{gitAlias, FILE_DIRECTORY | FILE_HIDDEN}));
    EXPECT_EQ(dirs[3], (Found{"SUB", FILE_DIRECTORY}));
    // The search returns files along with directories even with FILE_DIRECTORY set, so a caller
    // that wants only directories has to pick them out by attribute, as the loop above does.
    EXPECT_EQ(found.size(), 4u + 6u);  // and every file
}

TEST_F(FindTest, FileSearchTakesAttributesIntoAccount) {
    std::string secretAlias = vx::aliasFor(".secret.vxn", 0);
    EXPECT_EQ(findAll("*.VXN", kFileMask),
              (std::vector<Found>{{"LOCKED.VXN", FILE_READONLY}, {"ONE.VXN", 0}, {secretAlias, FILE_HIDDEN},
                                  {"TWO.VXN", 0}}));
    // Without FILE_HIDDEN the dot-file stays out; read-only files are always listed.
    EXPECT_EQ(namesOf(findAll("*.vxn", 0)), (std::vector<std::string>{"LOCKED.VXN", "ONE.VXN", "TWO.VXN"}));
    // Directories only with FILE_DIRECTORY, which also brings the dot entries.
    EXPECT_EQ(namesOf(findAll("*", 0)),
              (std::vector<std::string>{"LOCKED.VXN", "NOEXT", "NOTES.TXT", "ONE.VXN", "TWO.VXN"}));
    // A pattern that ends in a dot matches only names without an extension, while "*" alone
    // matches names with one too.
    EXPECT_EQ(namesOf(findAll("*.", 0)), std::vector<std::string>{"NOEXT"});
    EXPECT_EQ(namesOf(findAll("?NE.*", 0)), std::vector<std::string>{"ONE.VXN"});
    EXPECT_EQ(namesOf(findAll("T*.V?N", 0)), std::vector<std::string>{"TWO.VXN"});
    EXPECT_EQ(namesOf(findAll("one.vxn", 0)), std::vector<std::string>{"ONE.VXN"});
    // The path before the pattern may go down and up again, here through SUB and back to DATA.
    EXPECT_EQ(namesOf(findAll("\\DATA\\SUB\\..\\N*.*", 0)), (std::vector<std::string>{"NOEXT", "NOTES.TXT"}));
    // A drive letter without a separator after it starts from that drive's current directory, here
    // DATA.
    EXPECT_EQ(namesOf(findAll("c:sub/../t*.*", 0)), std::vector<std::string>{"TWO.VXN"});
}

TEST_F(FindTest, RootsHaveNoDotEntries) {
    EXPECT_EQ(findAll("\\*.*", kDirMask), (std::vector<Found>{{"DATA", FILE_DIRECTORY}}));
    // Drive A is empty, and without dot entries nothing at all is found there.
    EXPECT_TRUE(findAll("a:*.*", kDirMask).empty());
}

TEST_F(FindTest, EverySearchReadsTheFolderAfresh) {
    EXPECT_EQ(findAll("*.TXT", 0).size(), 1u);
    // The folder is changed between searches, once by adding and once by removing a file, and the
    // next search must show each change.
    writeHostFile(c() / "data" / "new.txt", "");
    EXPECT_EQ(namesOf(findAll("*.TXT", 0)), (std::vector<std::string>{"NEW.TXT", "NOTES.TXT"}));
    fs::remove(c() / "data" / "notes.txt");
    EXPECT_EQ(namesOf(findAll("*.TXT", 0)), std::vector<std::string>{"NEW.TXT"});
}

TEST_F(FindTest, ResultCodesAndHandles) {
    HDIR hdir = HDIR_CREATE;
    FILEFINDBUF buf[3];
    USHORT count = 3;
    // On input count is the number of records wanted, on return the number delivered. HDIR_CREATE
    // asks for a new handle, which is written back to hdir.
    ASSERT_EQ(DosFindFirst("*.VXN", &hdir, 0, buf, sizeof buf, &count, 0), 0);
    EXPECT_NE(hdir, HDIR_CREATE);
    EXPECT_NE(hdir, HDIR_SYSTEM);
    EXPECT_EQ(count, 3);  // several records at once, 36 bytes apart
    EXPECT_STREQ(buf[2].achName, "TWO.VXN");
    // The length leaves out the terminator: "TWO.VXN" has 7 characters.
    EXPECT_EQ(buf[2].cchName, 7);
    EXPECT_EQ(buf[2].cbFile, 3u);

    // A second search on its own handle does not disturb the first.
    HDIR other = HDIR_CREATE;
    USHORT one = 1;
    ASSERT_EQ(DosFindFirst("*.TXT", &other, 0, buf, sizeof buf[0], &one, 0), 0);
    EXPECT_NE(other, hdir);
    count = 3;
    // The three matches were all delivered by the first call, so nothing is left for this one.
    EXPECT_EQ(DosFindNext(hdir, buf, sizeof buf, &count), ERROR_NO_MORE_FILES);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(DosFindClose(hdir), 0);
    EXPECT_EQ(DosFindClose(other), 0);
    EXPECT_EQ(DosFindClose(other), ERROR_INVALID_HANDLE);
    count = 1;
    EXPECT_EQ(DosFindNext(other, buf, sizeof buf, &count), ERROR_INVALID_HANDLE);
    EXPECT_EQ(count, 0);  // a loop that reads only the count ends

    HDIR sys = HDIR_SYSTEM;
    // count is set to 1 again before each failing call, so that the zero found afterwards must
    // come from the call itself.
    count = 1;
    EXPECT_EQ(DosFindFirst("*.XYZ", &sys, 0, buf, sizeof buf, &count, 0), ERROR_NO_MORE_FILES);
    EXPECT_EQ(count, 0);
    count = 1;
    // A missing folder gives a different code from a folder where nothing matches.
    EXPECT_EQ(DosFindFirst("NONE\\*.*", &sys, 0, buf, sizeof buf, &count, 0), ERROR_PATH_NOT_FOUND);
    EXPECT_EQ(count, 0);
    count = 1;
    // One byte less than a record of 36 bytes, so not even one fits.
    EXPECT_EQ(DosFindFirst("*.*", &sys, 0, buf, 35, &count, 0), ERROR_BUFFER_OVERFLOW);
    EXPECT_EQ(count, 0);
    // Neither of the two special values nor a handle that a search here has returned, so it cannot
    // be used to start one.
    HDIR stale = 77;
    count = 1;
    EXPECT_EQ(DosFindFirst("*.*", &stale, 0, buf, sizeof buf, &count, 0), ERROR_INVALID_HANDLE);
    EXPECT_EQ(count, 0);
}

// The file dialog never closes its searches: each new one on the system handle replaces the
// one before, finished or not.
TEST_F(FindTest, TheSystemHandleIsTakenOverByTheNextSearch) {
    HDIR hdir = HDIR_SYSTEM;
    FILEFINDBUF buf;
    USHORT count = 1;
    // Takes a single record and leaves the rest of the search unread.
    ASSERT_EQ(DosFindFirst("*.*", &hdir, kDirMask, &buf, sizeof buf, &count, 0), 0);
    EXPECT_STREQ(buf.achName, ".");
    EXPECT_EQ(hdir, HDIR_SYSTEM);

    EXPECT_EQ(findAll("*.VXN", kFileMask).size(), 4u);
    hdir = HDIR_SYSTEM;
    // count is still the 1 that the first search returned, so again one record is asked for.
    ASSERT_EQ(DosFindFirst("T*.*", &hdir, 0, &buf, sizeof buf, &count, 0), 0);
    EXPECT_STREQ(buf.achName, "TWO.VXN");
    // Only TWO.VXN matches "T*.*", so any further record would be left over from an earlier
    // search.
    EXPECT_EQ(DosFindNext(HDIR_SYSTEM, &buf, sizeof buf, &count), ERROR_NO_MORE_FILES);
    EXPECT_EQ(count, 0);
}

TEST_F(FindTest, RecordHoldsSizeAndDate) {
    struct stat st {};
    ASSERT_EQ(::stat((c() / "data" / "one.vxn").c_str(), &st), 0);
    struct tm tm {};
    // The record holds local time, so the host's time stamp is converted before it is compared.
    localtime_r(&st.st_mtime, &tm);
    HDIR hdir = HDIR_SYSTEM;
    FILEFINDBUF buf;
    USHORT count = 1;
    ASSERT_EQ(DosFindFirst("ONE.VXN", &hdir, 0, &buf, sizeof buf, &count, 0), 0);
    EXPECT_EQ(buf.cbFile, 3u);
    // The record counts years from 1980 and struct tm from 1900; in the next line, tm_mon counts
    // months from 0.
    EXPECT_EQ(buf.fdateLastWrite.year + 1980, tm.tm_year + 1900);
    EXPECT_EQ(buf.fdateLastWrite.month, tm.tm_mon + 1);
    EXPECT_EQ(buf.fdateLastWrite.day, tm.tm_mday);
    EXPECT_EQ(buf.ftimeLastWrite.hours, tm.tm_hour);
    EXPECT_EQ(buf.ftimeLastWrite.minutes, tm.tm_min);
    // Seconds are kept in steps of two: 37 seconds are stored as 18, and the odd second is lost.
    EXPECT_EQ(buf.ftimeLastWrite.twosecs, tm.tm_sec / 2);
}
