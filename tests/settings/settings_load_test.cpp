/*
 * Pins down how LoadValues turns the bytes of a file into system value calls. Each test writes a
 * file, loads it and compares the stub's call log with the calls expected for the rows. The cases
 * cover line splitting, decimal conversion, values the system refuses and paths that can't be
 * opened. The helpers lines and rowValues use the same formula and must change together.
 */
#include <climits>

#include "settings_fixture.h"

namespace {

// Line i holds i * 3 - 5, so the text starts -5, -2, 1 and covers negative and positive numbers.
// Neighbouring rows differ, which exposes a value applied to the wrong row.
std::string lines(int count, const char* end) {
    std::string text;
    for (int i = 0; i < count; ++i) text += std::to_string(i * 3 - 5) + end;
    return text;
}

std::vector<LONG> rowValues(int count) {
    std::vector<LONG> values;
    for (int i = 0; i < count; ++i) values.push_back(i * 3 - 5);
    return values;
}

}  // namespace

// The expected values are listed by row, including row 2, which expectedCalls then drops. In the
// 19-character case the number fills one read, so its line end is read as an empty line and gives
// row 1 a 0; the 7 falls on row 2 and is never set, and 8 and 9 go to rows 3 and 4.
TEST_F(SettingsTest, LoadAppliesEachLineToItsRowAndSkipsRowTwo) {
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<LONG> applied;  // by row, from row 0
    } cases[] = {
        {"empty file", "", {}},
        {"48 lines", lines(48, "\r\n"), rowValues(48)},
        {"LF only", lines(48, "\n"), rowValues(48)},
        {"more than 48 lines", lines(60, "\r\n"), rowValues(48)},
        {"short file", lines(5, "\r\n"), rowValues(5)},
        {"short file, last line without end", "1\r\n2\r\n3\r\n4", {1, 2, 3, 4}},
        {"one line without end", "77", {77}},
        {"blank and letter lines", "\r\nabc\r\nx\r\n\r\n12abc\r\n", {0, 0, 0, 0, 12}},
        {"Ctrl-Z ends the file", "1\r\n2\r\n3\r\n4\x1A" "5\r\n6\r\n", {1, 2, 3, 4}},
        {"Ctrl-Z at a line start", "1\r\n\x1A" "2\r\n", {1}},
        {"lone CR is an ordinary character", "1\r2\r\n3\r\n", {1, 3}},
        {"19 characters: the line end is the next row's line", "0000000000000000042\r\n7\r\n8\r\n9\r\n", {42, 0, 7, 8, 9}},
        {"a longer line is split after 19 characters", "1111111111111111111222222\r\n5\r\n", {734294471, 222222, 5}},
        {"18 characters stay one line", "000000000000000042\r\n7\r\n", {42, 7}},
        {"32-bit limits", "-2147483648\r\n2147483647\r\n", {INT_MIN, INT_MAX}},
    };
    for (const Case& c : cases) {
        // Empties the log, so that the comparison sees the calls of this case alone.
        stub::reset();
        write(file(), c.bytes);
        EXPECT_EQ(LoadValues(), 0) << c.what;
        EXPECT_EQ(stub::setCalls(), expectedCalls(c.applied)) << c.what;
    }
}

// Results wrap modulo 2^32 into a signed 32-bit value: 4294967295 is 2^32 - 1 and becomes -1, and
// 2147483648 is 2^31 and becomes INT_MIN. Conversion stops at the first character that doesn't
// fit, so 5-3 gives 5 and a second sign gives 0.
TEST_F(SettingsTest, DecimalConversion) {
    struct Case {
        const char* line;
        LONG value;
    } cases[] = {
        {"42", 42},
        {"  \t-7", -7},
        {"+5", 5},
        {"007", 7},
        {"12abc", 12},
        {"abc", 0},
        {"", 0},
        {"- 5", 0},
        {"--5", 0},
        {"+-5", 0},
        {"5-3", 5},
        {"4294967295", -1},
        {"2147483648", INT_MIN},
        {"-2147483648", INT_MIN},
        {"2147483647", INT_MAX},
        {"4294967296", 0},
        {"-4294967297", -1},
        {"99999999999", 1215752191},  // 10^11 - 1 modulo 2^32
        {"\x0B" "5", 0},              // only blanks and tabs are skipped
        {"\r5", 0},
        {"1 2", 1},
    };
    for (const Case& c : cases) {
        stub::reset();
        write(file(), std::string(c.line) + "\r\n");
        ASSERT_EQ(LoadValues(), 0);
        // One line reaches row 0 only, so a single call is expected. PrintToString shows control
        // characters in escaped form.
        EXPECT_EQ(stub::setCalls(), expectedCalls({c.value})) << testing::PrintToString(c.line);
    }
}

TEST_F(SettingsTest, RefusedValuesDoNotStopLoading) {
    stub::refuse(ValueTable[0].sIndex);
    stub::refuse(ValueTable[10].sIndex);
    write(file(), lines(48, "\r\n"));
    EXPECT_EQ(LoadValues(), 0);
    // The stub logs a call before it refuses it, so the log is complete in spite of the two
    // refusals.
    EXPECT_EQ(stub::setCalls(), expectedCalls(rowValues(48)));
    // Row 0 keeps its reset value of 1000 instead of the -5 in the file, while the last row
    // receives 136.
    EXPECT_EQ(stub::get(ValueTable[0].sIndex), 1000 + ValueTable[0].sIndex);
    EXPECT_EQ(stub::get(ValueTable[47].sIndex), 47 * 3 - 5);
}

TEST_F(SettingsTest, LoadReportsFilesThatCannotBeOpened) {
    fs::create_directory(root() / "FOLDER.VXN");
    // A plain file, which the last path below uses as if it were a folder.
    write(root() / "NOEXT", "1\r\n");
    const char* paths[] = {"", "C:\\MISSING.VXN", "C:\\FOLDER.VXN", "C:\\NONE\\X.VXN", "Q:\\X.VXN",
                           "C:\\..\\X.VXN", "C:\\NOEXT\\X"};
    for (const char* path : paths) {
        useFile(path);
        EXPECT_EQ(LoadValues(), 1) << path;
        // The log isn't emptied between paths, so a call made for an earlier path would show here
        // too.
        EXPECT_TRUE(stub::setCalls().empty()) << path;
        EXPECT_STREQ(szFileName, path);
    }
}
