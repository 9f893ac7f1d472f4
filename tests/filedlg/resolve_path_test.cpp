#include <algorithm>
#include <cstring>
#include <string>

#include "filedlg.h"
#include "kernel_fixture.h"

namespace {

// Drive letter, colon, backslash and the current directory, as the dialog shows them.
std::string whereNow() {
    return std::string(1, char('@' + currentDisk())) + ":\\" + currentDir();
}

// Output buffer with a guard behind its 80 bytes, so that a write past it shows.
struct GuardedPath {
    static constexpr size_t kGuard = 32;
    char bytes[CCHPATHMAX + kGuard];

    GuardedPath() { std::memset(bytes, 0x55, sizeof bytes); }
    bool guardIntact() const {
        for (size_t i = CCHPATHMAX; i < sizeof bytes; ++i)
            if (static_cast<unsigned char>(bytes[i]) != 0x55) return false;
        return true;
    }
    bool untouched() const {
        for (char b : bytes)
            if (static_cast<unsigned char>(b) != 0x55) return false;
        return true;
    }
};

}  // namespace

// C: at DATA, which holds SUB and no NONE; A: at its root; no Q:.
class ResolvePathTest : public KernelTest {
protected:
    void SetUp() override {
        KernelTest::SetUp();
        fs::create_directories(c() / "DATA" / "SUB");
        startAtData();
    }
    void startAtData() {
        ASSERT_EQ(DosSelectDisk(1), 0);
        ASSERT_EQ(DosChDir("\\", 0), 0);
        ASSERT_EQ(DosSelectDisk(3), 0);
        ASSERT_EQ(DosChDir("\\DATA", 0), 0);
    }

    struct Outcome {
        SHORT result;
        std::string path;  // for result 2
        std::string where;
        std::string entry;
        bool guardIntact;
    };
    Outcome resolve(const std::string& text) {
        GuardedPath path;
        char entry[CCHPATHMAX] = {};
        std::strncpy(entry, text.c_str(), sizeof entry - 1);
        SHORT result = ResolvePath(path.bytes, entry);
        return {result, result == RESOLVE_FILE ? std::string(path.bytes) : "", whereNow(), entry, path.guardIntact()};
    }
};

TEST_F(ResolvePathTest, EveryKindOfEntry) {
    struct Case {
        const char* entry;
        SHORT result;
        const char* path;
        const char* where;
        const char* entryAfter;
    } cases[] = {
        {"", 1, "", "C:\\DATA", ""},
        {"a:", 1, "", "A:\\", "A:"},
        {"q:", 0, "", "C:\\DATA", "Q:"},
        {"sub", 1, "", "C:\\DATA\\SUB", "SUB"},
        {"new", 2, "C:\\DATA\\NEW", "C:\\DATA", "NEW"},
        {"report.vxn", 2, "C:\\DATA\\REPORT.VXN", "C:\\DATA", "REPORT.VXN"},
        {"abcdefgh.vxn", 2, "C:\\DATA\\ABCDEFGH.VXN", "C:\\DATA", "ABCDEFGH.VXN"},
        {"abcdefghi.vxn", 0, "", "C:\\DATA", "ABCDEFGHI.VXN"},
        {"\\", 1, "", "C:\\", "\\"},
        {"\\x.vxn", 2, "C:\\X.VXN", "C:\\", "\\X.VXN"},
        {"\\sub2\\y.vxn", 2, "C:\\SUB2\\Y.VXN", "C:\\", "\\SUB2\\Y.VXN"},
        {"sub\\", 1, "", "C:\\DATA\\SUB", "SUB"},
        {"sub\\f.vxn", 2, "C:\\DATA\\SUB\\F.VXN", "C:\\DATA\\SUB", "SUB"},
        {"sub\\x\\y.vxn", 2, "C:\\DATA\\SUB\\X\\Y.VXN", "C:\\DATA\\SUB", "SUB"},
        {"..\\f.vxn", 2, "C:\\F.VXN", "C:\\", ".."},
        {"none\\f.vxn", 0, "", "C:\\DATA", "NONE"},
        {"sub\\abcdefghi.vxn", 0, "", "C:\\DATA\\SUB", "SUB"},
        {"a:f.vxn", 2, "A:\\F.VXN", "A:\\", "A:F.VXN"},
        {"a:\\", 1, "", "A:\\", "A:\\"},
        {"a:none\\f.vxn", 0, "", "A:\\", "A:NONE"},
        // Only a-z change case; a colon past the second character is an ordinary character.
        {"r\x82sum\xE9.vxn", 2, "C:\\DATA\\R\x82SUM\xE9.VXN", "C:\\DATA", "R\x82SUM\xE9.VXN"},
        {"ab:c", 2, "C:\\DATA\\AB:C", "C:\\DATA", "AB:C"},
        {"\xC1:x", 0, "", "C:\\DATA", "\xC1:X"},
    };
    for (const Case& k : cases) {
        startAtData();
        Outcome o = resolve(k.entry);
        EXPECT_EQ(o.result, k.result) << k.entry;
        EXPECT_EQ(o.path, k.path) << k.entry;
        EXPECT_EQ(o.where, k.where) << k.entry;
        EXPECT_EQ(o.entry, k.entryAfter) << k.entry;
        EXPECT_TRUE(o.guardIntact) << k.entry;
    }
}

TEST_F(ResolvePathTest, ARefusedDriveWritesNothing) {
    GuardedPath path;
    char entry[CCHPATHMAX] = "q:report.vxn";
    EXPECT_EQ(ResolvePath(path.bytes, entry), RESOLVE_REJECTED);
    EXPECT_TRUE(path.untouched());
    EXPECT_EQ(whereNow(), "C:\\DATA");
}

// No path the dialog stores may pass 79 characters, counting the ".VXN" it adds to a path
// without a dot; an entry that would make one is refused like any other.
TEST_F(ResolvePathTest, PathsThatWouldNotFitAreRefused) {
    // DATA, six levels of eight characters and one of four: a current directory of 63
    // characters, the most that its query holds.
    std::string deep = "DATA";
    for (const char* level : {"LEVEL__1", "LEVEL__2", "LEVEL__3", "LEVEL__4", "LEVEL__5", "LEVEL__6", "LAST"})
        deep += std::string("\\") + level;
    ASSERT_EQ(deep.size(), 63u);
    std::string host = deep;
    std::replace(host.begin(), host.end(), '\\', '/');
    fs::create_directories(c() / host);
    const std::string here = "C:\\" + deep;

    struct Case {
        std::string entry;
        SHORT result;
        std::string path;
    } cases[] = {
        {"abcdefgh", 2, here + "\\ABCDEFGH"},               // 75, and 79 with the extension
        {"abcdefghi", 0, ""},                               // 80 with the extension
        {"abcdefgh.vxn", 2, here + "\\ABCDEFGH.VXN"},       // 79, no extension added
        {"\\" + std::string(72, 'z'), 2, "C:\\" + std::string(72, 'Z')},
        {"\\" + std::string(73, 'z'), 0, ""},
        {"\\" + std::string(72, 'z') + ".vxn", 2, "C:\\" + std::string(72, 'Z') + ".VXN"},
        {"\\" + std::string(73, 'z') + ".vxn", 0, ""},
        {"\\" + std::string(78, 'z'), 0, ""},               // the longest entry the dialog reads
    };
    for (const Case& k : cases) {
        ASSERT_EQ(DosChDir(("\\" + deep).c_str(), 0), 0);
        Outcome o = resolve(k.entry);
        EXPECT_EQ(o.result, k.result) << k.entry;
        EXPECT_EQ(o.path, k.path) << k.entry;
        EXPECT_LE(o.path.size() + (o.path.find('.') == std::string::npos && !o.path.empty() ? 4 : 0), 79u)
            << k.entry;
        EXPECT_TRUE(o.guardIntact) << k.entry;
    }
}
