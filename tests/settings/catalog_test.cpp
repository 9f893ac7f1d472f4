// The catalogue as the rows of the window and the lines of a settings file must hold it,
// written out here rather than derived from the table under test.
#include <gtest/gtest.h>

#include "catalog.h"

namespace {

// One expected row. The identifier is stored separately from the position because the two part
// ways after row 6.
struct Entry {
    SHORT id;
    const char* name;
    const char* desc;
};

// Kept in row order, since the test pairs kCatalogue[row] with ValueTable[row]. The identifiers
// rise but skip 7, 8 and 19: row 7 holds 9, row 17 holds 20 and row 47 holds 50, so a row number
// can't stand in for an identifier. Adding or moving a row in the table means making the same
// change here.
const Entry kCatalogue[] = {
    {0, "SV_SWAPBUTTON", "Mouse buttons swapped flag"},
    {1, "SV_DBLCLKTIME", "Mouse double click time in msec"},
    {2, "SV_CXDBLCLK", "Mouse double click area width"},
    {3, "SV_CYDBLCLK", "Mouse double click area height"},
    {4, "SV_CXSIZEBORDER", "Sizing border width"},
    {5, "SV_CYSIZEBORDER", "Sizing border height"},
    {6, "SV_ALARM", "Alarm enabled flag"},
    {9, "SV_CURSORRATE", "Cursor blink rate"},
    {10, "SV_FIRSTSCROLLRATE", "Scroll bar time until repeats"},
    {11, "SV_SCROOLRATE", "Scroll bar scroll rate"},
    {12, "SV_NUMEREDLISTS", "Flag for numbering lists"},
    {13, "SV_WARNINGFREQ", "Alarm frequency for WA_WARNING"},
    {14, "SV_NOTEFREQ", "Alarm frequency for WA_NOTE"},
    {15, "SV_ERRORFREQ", "Alarm frequency for WA_ERROR"},
    {16, "SV_WARNINGDURATION", "Alarm duration for WA_WARNING"},
    {17, "SV_NOTEDURATION", "Alarm duration for WA_NOTE"},
    {18, "SV_ERRORDURATION", "Alarm duration for WA_ERROR"},
    {20, "SV_CXSCREEN", "Screen width in pixles"},
    {21, "SV_CYSCREEN", "Screen height in pixels"},
    {22, "SV_CXVSCROLL", "Vertical scroll bar width"},
    {23, "SV_CYHSCROLL", "Horizontal scroll bar height"},
    {24, "SV_CYVSCROLLARROW", "Vertical scroll arrow height"},
    {25, "SV_CXHSCROLLARROW", "Horizontal scroll arrow width"},
    {26, "SV_CXBORDER", "Border width"},
    {27, "SV_CYBORDER", "Border height"},
    {28, "SV_DLGFRAME", "Dialog window frame width"},
    {29, "SV_CYDLGFRAME", "Dialog window frame height"},
    {30, "SV_CYTITLEBAR", "Title bar height"},
    {31, "SV_CYVSLIDER", "Vertical scroll slider height"},
    {32, "SV_CXHSLIDER", "Horizontal scroll slider width"},
    {33, "SV_CXMINMAXBUTTON", "Minimize/Maximize button width"},
    {34, "SV_CYMINMAXBUTTON", "Minimize/Maximize button height"},
    {35, "SV_CYMENU", "Menu bar height"},
    {36, "SV_CXFULLSCREEN", "Full screen client window width"},
    {37, "SV_CYFULLSCREEN", "Full screen client window height"},
    {38, "SV_CXICON", "Icon width"},
    {39, "SV_CYICON", "Icon height"},
    {40, "SV_CXPOINTER", "Pointer width"},
    {41, "SV_CYPOINTER", "Pointer height"},
    {42, "SV_DEBUG", "Debug version flag"},
    {43, "SV_CMOUSEBUTTONS", "Number of mouse buttons"},
    {44, "SV_POINTERLEVEL", "Pointer display count"},
    {45, "SV_CURSORLEVEL", "Cursor display count"},
    {46, "SV_TRACKRECTLEVEL", "Tracking rectangle display count"},
    {47, "SV_CTIMERS", "Number of available timers"},
    {48, "SV_MOUSEPRESENT", "Mouse present flag"},
    {49, "SV_CXBYTEALIGN", "Horizontal pixel alignment value"},
    {50, "SV_CYBYTEALIGN", "Vertical pixel alignment value"},
};

// Walks both tables in step. The strings are compared character by character, so a changed
// spelling on either side fails.
TEST(Catalogue, EveryRowHoldsItsIdentifierNameAndDescription) {
    // The count is spelled out, so growing both tables together still fails until this number is
    // changed as well.
    ASSERT_EQ(VALUE_COUNT, 48);
    // Fatal on a mismatch, because the loop is bounded by VALUE_COUNT alone and would read past
    // the end of a shorter kCatalogue.
    ASSERT_EQ(std::size(kCatalogue), std::size_t(VALUE_COUNT));
    for (int row = 0; row < VALUE_COUNT; ++row) {
        // Adds the row to each failure message. The checks below don't end the loop, so one run
        // reports all the wrong rows.
        SCOPED_TRACE(testing::Message() << "row " << row);
        EXPECT_EQ(ValueTable[row].sIndex, kCatalogue[row].id);
        EXPECT_STREQ(ValueTable[row].pszName, kCatalogue[row].name);
        EXPECT_STREQ(ValueTable[row].pszDesc, kCatalogue[row].desc);
    }
}

}  // namespace
