// The --check and --diff reports on small settings files (tests/data/settings), and files the
// program saved, which have no problem on the device they were saved on.
#include <stdio.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "kernel_services.h"
#include "outside_text.h"
#include "program_fixture.h"
#include "settings.h"
#include "value_file.h"

namespace {

namespace fs = std::filesystem;

// Splits at LF only, so a CR stays at the end of its line. Empty text gives no lines at all, which
// lets a silent diff compare equal to {}.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A printed report taken apart again, so that a test can compare one section without the other.
struct Report {
    SHORT exitCode;
    std::vector<std::string> expected;  // the lines under "Expected"
    std::vector<std::string> problems;  // the lines under "Problems", "none" left out
};

// Runs CheckValueFile with stdout captured and sorts the printed lines into the two sections. The
// name is the word that messages show for the device, as in "out of range on tty".
Report check(const char* path, USHORT device, const char* name) {
    testing::internal::CaptureStdout();
    SHORT rc = CheckValueFile(path, device, name);
    std::vector<std::string> lines = linesOf(testing::internal::GetCapturedStdout());
    Report r{rc, {}, {}};
    std::vector<std::string>* into = nullptr;
    // The target stays null until the first heading, so the title line is dropped. After that,
    // lines go to one section until the next heading switches it.
    for (const std::string& line : lines) {
        // Matched as a prefix, so this heading may go on with more words, while "Problems:" has to
        // be the whole line.
        if (line.rfind("Expected", 0) == 0)
            into = &r.expected;
        else if (line == "Problems:")
            into = &r.problems;
        else if (into && line != "none")
            into->push_back(line);
    }
    return r;
}

// Tests write through the host path root and open the same file as D:, so root / "FULL.VXN" is
// D:\FULL.VXN to the program.
class ValueFileTest : public ScratchDriveTest {
protected:
    // C: holds the fixture files; D: is for what a test writes.
    void SetUp() override { mapDrives("C=" + std::string(VX_TEST_DATA) + "/settings;", 'D'); }
};

// Problems are compared whole and in order: first those of single values, then surplus or missing
// lines, then line ends and a Ctrl-Z. The exit code is 1 as soon as there is one problem.
TEST_F(ValueFileTest, CheckListsExpectedLinesApartFromProblems) {
    struct Case {
        const char* file;
        USHORT device;
        SHORT exitCode;
        std::vector<std::string> problems;  // all of them, in order
    } cases[] = {
        {"CELLS.VXN", VXDEV_CELLS, 0, {}},
        {"CTRLZ.VXN", VXDEV_CELLS, 0, {}},  // a Ctrl-Z at the very end hides nothing
        {"SAME.VXN", VXDEV_CELLS, 0, {}},   // leading zeros, blanks: still numbers
        {"CELLS.VXN", VXDEV_PIXELS, 1,
         {"line 20: SV_CXVSCROLL 1: out of range on sdl (8 to 48)",
          "line 21: SV_CYHSCROLL 1: out of range on sdl (8 to 48)",
          "line 22: SV_CYVSCROLLARROW 1: out of range on sdl (8 to 48)",
          "line 23: SV_CXHSCROLLARROW 1: out of range on sdl (8 to 48)",
          "line 28: SV_CYTITLEBAR 1: out of range on sdl (12 to 48)",
          "line 29: SV_CYVSLIDER 1: out of range on sdl (6 to 48)",
          "line 30: SV_CXHSLIDER 2: out of range on sdl (6 to 48)",
          "line 31: SV_CXMINMAXBUTTON 3: out of range on sdl (12 to 48)",
          "line 32: SV_CYMINMAXBUTTON 1: out of range on sdl (12 to 48)",
          "line 33: SV_CYMENU 1: out of range on sdl (12 to 48)"}},
        {"FAULTS.VXN", VXDEV_CELLS, 1,
         {"line 5: SV_CXSIZEBORDER '12abc': not a number (read as 12)",
          "line 7: SV_ALARM '': not a number (read as 0)",
          "line 12: SV_WARNINGFREQ '99999999999': not a number (read as 1215752191)",
          "line 20: SV_CXVSCROLL 9: out of range on tty (1 to 3)",
          "lines 49 to 50: never read, a settings file has 48 lines",
          "line 9: LF alone, not CR LF",
          "lines 14 to 15: LF alone, not CR LF"}},
        {"SHORT.VXN", VXDEV_CELLS, 1, {"missing: SV_CYDBLCLK to SV_CYBYTEALIGN (45 values) keep their values"}},
        {"EMPTY.VXN", VXDEV_CELLS, 1, {"missing: SV_SWAPBUTTON to SV_CYBYTEALIGN (48 values) keep their values"}},
        {"NOEND.VXN", VXDEV_CELLS, 1, {"line 48: no line end, CR LF expected"}},
        {"HIDDEN.VXN", VXDEV_CELLS, 1,
         {"missing: SV_CYBYTEALIGN keeps its value",
          "line 48: a Ctrl-Z ends the file here, what follows is never read"}},
    };
    for (const Case& c : cases) {
        std::string path = std::string("C:\\") + c.file;
        // The device is part of the trace because CELLS.VXN is checked on both, with opposite
        // results.
        SCOPED_TRACE(path + (c.device == VXDEV_CELLS ? " on tty" : " on sdl"));
        Report r = check(path.c_str(), c.device, c.device == VXDEV_CELLS ? "tty" : "sdl");
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_EQ(r.problems, c.problems);
    }
}

TEST_F(ValueFileTest, ExpectedLinesAreTheReadOnlyValuesAndTheDoubleClickWidth) {
    Report r = check("C:\\FAULTS.VXN", VXDEV_CELLS, "tty");
    ASSERT_EQ(r.expected.size(), 18u);
    EXPECT_EQ(r.expected[0], "line 3: SV_CXDBLCLK 0: never applied when a file is opened");
    EXPECT_EQ(r.expected[1], "line 18: SV_CXSCREEN 9999: read-only");
    EXPECT_EQ(r.expected[17], "line 48: SV_CYBYTEALIGN 1: read-only");
}

TEST_F(ValueFileTest, ASplitLineIsToldAndShiftsTheRest) {
    Report r = check("C:\\LONG.VXN", VXDEV_CELLS, "tty");
    EXPECT_EQ(r.exitCode, 1);
    ASSERT_FALSE(r.problems.empty());
    EXPECT_EQ(r.problems.front(),
              "line 1: SV_SWAPBUTTON: longer than 19 characters, the rest of the line is read as the next value");
    EXPECT_EQ(r.problems[1], "line 1: SV_DBLCLKTIME 5: out of range on tty (100 to 5000)");
    EXPECT_EQ(r.problems.back(), "line 48: never read, a settings file has 48 lines");
}

TEST_F(ValueFileTest, AFileSavedOnADeviceHasNoProblemThere) {
    for (auto [kind, device] : {std::pair{vxtest::HeadlessDesktop::Kind::Cells, USHORT(VXDEV_CELLS)},
                                std::pair{vxtest::HeadlessDesktop::Kind::Raster, USHORT(VXDEV_PIXELS)}}) {
        hd = std::make_unique<vxtest::HeadlessDesktop>(kind, vx::Size{640, 480});
        ASSERT_TRUE(hd->opened());
        // Changed values are saved as well as defaults, and extremes of the ranges.
        LONG lo = 0, hi = 0;
        // The upper end depends on the device, so it is asked for instead of written down: the
        // messages above give 3 on tty and 48 on sdl.
        ASSERT_TRUE(VxQuerySysValueRange(device, SV_CXVSCROLL, &lo, &hi));
        ASSERT_TRUE(WinSetSysValue(HWND_DESKTOP, SV_CXVSCROLL, hi));
        ASSERT_TRUE(WinSetSysValue(HWND_DESKTOP, SV_DBLCLKTIME, 5000));
        // SaveValues takes no path and writes to the file named in szFileName, so the name has to
        // be set before the call.
        std::strcpy(szFileName, "D:\\SAVED.VXN");
        ASSERT_EQ(SaveValues(), 0);
        Report r = check("D:\\SAVED.VXN", device, "it");
        EXPECT_EQ(r.exitCode, 0) << device;
        // The message is evaluated only when the expectation fails, so front() is never called on
        // an empty list.
        EXPECT_TRUE(r.problems.empty()) << device << ": " << r.problems.front();
        // make_unique builds the next desktop before the assignment destroys the old one. Without
        // this reset, two would exist at once in the second pass.
        hd.reset();
    }
}

// A file is read no further than a settings file can reach, 1024 characters as text is read
// (a CR LF is one), so that a huge one is told at once; --diff compares it all the same.
TEST_F(ValueFileTest, AFileGoingOnPastWhatASettingsFileCanHoldIsCutThereAndTold) {
    std::ifstream in(std::string(VX_TEST_DATA) + "/settings/CELLS.VXN", std::ios::binary);
    std::string full((std::istreambuf_iterator<char>(in)), {});
    int lines = 48;
    // Counts as the text reader does, a CR LF as one character. It captures by reference, so each
    // call measures the text as it has grown so far.
    auto chars = [&] { return full.size() - std::count(full.begin(), full.end(), '\r'); };
    // Each added line is 2 characters, so the loop stops at 1023 or 1024. From 1023, the bare line
    // end below adds the last one, and the text is exactly 1024 characters long.
    while (chars() + 2 <= 1024) {
        full += "0\r\n";
        lines++;
    }
    if (chars() < 1024) {
        full += "\r\n";
        lines++;
    }
    // The unnamed streams are closed at the end of their statements, so the files are complete
    // before anything reads them.
    std::ofstream(root / "FULL.VXN", std::ios::binary) << full;
    std::ofstream(root / "OVER.VXN", std::ios::binary) << full + "0";
    std::ofstream(root / "SPARSE.VXN").close();
    std::filesystem::resize_file(root / "SPARSE.VXN", std::uintmax_t(1) << 30);
    const std::string past = ": the file goes on past 1024 characters, the rest is not read";
    // FULL.VXN just fits and gets only the surplus line message. The extra "0" in OVER.VXN is
    // character 1025 and starts a new line, hence lines + 1.
    struct Case {
        const char* file;
        std::string lastProblem;
    } cases[] = {
        {"FULL.VXN", "lines 49 to " + std::to_string(lines) + ": never read, a settings file has 48 lines"},
        {"OVER.VXN", "line " + std::to_string(lines + 1) + past},  // the last line's end is not looked for
        {"SPARSE.VXN", "line 1" + past},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::string path = std::string("D:\\") + c.file;
        Report r = check(path.c_str(), VXDEV_CELLS, "tty");
        EXPECT_EQ(r.exitCode, 1);
        ASSERT_FALSE(r.problems.empty());
        EXPECT_EQ(r.problems.back(), c.lastProblem);
        // The comparison on the right gives 0 or 1, so the message must come exactly once where it
        // is due and not at all for FULL.VXN.
        EXPECT_EQ(std::count_if(r.problems.begin(), r.problems.end(),
                                [&](const std::string& p) { return p.find(past) != std::string::npos; }),
                  c.lastProblem.find(past) != std::string::npos);
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        // Only SPARSE.VXN differs in its values. The other two begin with the 48 lines of
        // CELLS.VXN, and what follows those is no value, so the result is 0 even when a file was
        // cut.
        EXPECT_EQ(DiffValueFiles("C:\\CELLS.VXN", path.c_str()), c.file[0] == 'S' ? 1 : 0);
        testing::internal::GetCapturedStdout();
        // The cut is told on stderr, apart from the differences on stdout, and does not change the
        // exit code.
        std::string note = c.file[0] == 'F' ? "" : "vexolan: " + path + ": " + c.lastProblem + "\n";
        EXPECT_EQ(testing::internal::GetCapturedStderr(), note);
    }
}

TEST_F(ValueFileTest, DiffListsTheValuesThatDifferAsLoadingReadsThem) {
    // Values are compared as numbers read, not as text: '12abc' counts as 12 and an empty line as
    // 0. A value without a line differs from one that has a line, but two missing ones are equal.
    struct Case {
        const char* a;
        const char* b;
        SHORT exitCode;
        std::vector<std::string> lines;
    } cases[] = {
        {"C:\\CELLS.VXN", "C:\\CELLS.VXN", 0, {}},
        {"C:\\CELLS.VXN", "C:\\SAME.VXN", 0, {}},
        {"C:\\CELLS.VXN", "C:\\CTRLZ.VXN", 0, {}},
        {"C:\\CELLS.VXN", "C:\\FAULTS.VXN", 1,
         {"SV_CXDBLCLK: 1 -> 0", "SV_CXSIZEBORDER: 1 -> 12", "SV_ALARM: 1 -> 0", "SV_WARNINGFREQ: 1000 -> 1215752191",
          "SV_CXSCREEN: 80 -> 9999", "SV_CXVSCROLL: 1 -> 9"}},
        {"C:\\HIDDEN.VXN", "C:\\CELLS.VXN", 1, {"SV_CYBYTEALIGN: (no line) -> 1"}},
        {"C:\\EMPTY.VXN", "C:\\EMPTY.VXN", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " " + c.b);
        testing::internal::CaptureStdout();
        SHORT rc = DiffValueFiles(c.a, c.b);
        EXPECT_EQ(linesOf(testing::internal::GetCapturedStdout()), c.lines);
        EXPECT_EQ(rc, c.exitCode);
    }
    // A file that cannot be opened gives 2, which keeps it apart from 1 for differences or
    // problems.
    testing::internal::CaptureStderr();
    EXPECT_EQ(DiffValueFiles("C:\\CELLS.VXN", "C:\\NONE.VXN"), 2);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "vexolan: C:\\NONE.VXN cannot be opened: No such file or directory\n");
    testing::internal::CaptureStderr();
    EXPECT_EQ(CheckValueFile("C:\\NONE.VXN", VXDEV_CELLS, "tty"), 2);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "vexolan: C:\\NONE.VXN cannot be opened: No such file or directory\n");
}

// A file named on the command line is refused by that name, its DOS path and the host's reason.
TEST_F(ValueFileTest, AFileThatCannotBeOpenedIsNamedAsGivenWithTheReason) {
    std::filesystem::create_directory(root / "dir.vxn");
    struct Case {
        const char* dos;
        std::string host;
        const char* reason;
    } cases[] = {
        {"D:\\NONE.VXN", (root / "none.vxn").string(), "No such file or directory"},
        {"D:\\DIR.VXN", (root / "dir.vxn").string(), "Is a directory"},
    };
    for (const Case& c : cases) {
        // The host name has to be noted before the check, since the message quotes it in front of
        // the DOS path. Without a note only the DOS path is shown, as in the test above.
        NoteHostName(c.dos, c.host.c_str());
        testing::internal::CaptureStderr();
        EXPECT_EQ(CheckValueFile(c.dos, VXDEV_CELLS, "tty"), 2);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "vexolan: '" + c.host + "' (" + c.dos + ") cannot be opened: " + c.reason + "\n");
    }
}

std::string outsideText(const char* text) {
    char* buf = nullptr;
    size_t len = 0;
    FILE* f = ::open_memstream(&buf, &len);
    PrintOutsideText(f, text);
    ::fclose(f);
    // open_memstream sets the buffer and its length for good only when the stream is closed, so
    // the copy comes after fclose. The buffer is then the caller's to free.
    std::string out(buf, len);
    ::free(buf);
    return out;
}

// A backslash is doubled only where it could be taken for part of an escape. Of the two in a\\b,
// the first stands before a backslash and is doubled, the second stands before b and stays, which
// makes three.
TEST(OutsideTextTest, ControlsAndBytesThatAreNoUtf8AreEscapedAndReadBackOneWay) {
    // Some literals are split, as in "\x9b" "2J", because a hex escape takes in every hex digit
    // that follows it.
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"-12 abc", "-12 abc"},
        {"\x1b]0;owned\a", "\\x1b]0;owned\\x07"},
        {"\x1b[2J", "\\x1b[2J"},
        {"tab\tCR\rDEL\x7f", "tab\\x09CR\\x0dDEL\\x7f"},
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x99\x82", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x99\x82"},
        {"caf\xe9", "caf\\xe9"},                  // Latin-1 or code page 850: shown, not guessed
        {"\xc2\x9b" "2J", "\\xc2\\x9b" "2J"},      // a C1 control written as UTF-8
        {"\xc0\xaf \xed\xa0\x80", "\\xc0\\xaf \\xed\\xa0\\x80"},  // overlong, surrogate
        {"cut \xe2\x82", "cut \\xe2\\x82"},
        {"D:\\SUB\\A.VXN", "D:\\SUB\\A.VXN"},     // a lone backslash stays
        {"a\\x41", "a\\\\x41"},                      // before an x it is doubled,
        {"a\\\\b", "a\\\\\\b"},                  // before another backslash,
        {"a\\\x1b", "a\\\\\\x1b"},                  // and before an escape
        {"end\\", "end\\"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(outsideText(c.in), c.out);
    }
}

TEST_F(ValueFileTest, CheckShowsAFileAndItsNameEscaped) {
    std::ifstream in(std::string(VX_TEST_DATA) + "/settings/CELLS.VXN", std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    lines[4] = "1\x1b]0;owned\a\x1b[2J\xe9\r";
    std::ofstream out(root / "\xc3\xa9t\xc3\xa9.vxn", std::ios::binary);  // a host name in UTF-8
    for (const std::string& line : lines) out << line << '\n';
    // The stream is still in scope, so it is closed by hand to get the bytes into the file before
    // the check opens it.
    out.close();

    testing::internal::CaptureStdout();
    // Byte 0x90 is the capital E acute, yet it finds the host's small letters, as drive names
    // ignore case. The title shows the capital in UTF-8, C3 89.
    CheckValueFile("D:\\\x90T\x90.VXN", VXDEV_CELLS, "tty");  // its DOS name, in code page 850
    lines = linesOf(testing::internal::GetCapturedStdout());
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "D:\\\xc3\x89T\xc3\x89.VXN on tty");
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "line 5: SV_CXSIZEBORDER '1\\x1b]0;owned\\x07\\x1b[2J\\xe9': not a number (read as 1)"),
              lines.end());
    for (const std::string& line : lines) EXPECT_EQ(line.find('\x1b'), std::string::npos) << line;

    testing::internal::CaptureStderr();
    // The first file opens, so the error is about the second. The backslash after D: is doubled
    // because an escape follows it.
    EXPECT_EQ(DiffValueFiles("D:\\\x90T\x90.VXN", "D:\\\x1b[2J.VXN"), 2);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "vexolan: D:\\\\\\x1b[2J.VXN cannot be opened: No such file or directory\n");
}

}  // namespace
