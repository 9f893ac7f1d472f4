// Random entries for the file dialog, typed and confirmed with its OK button or picked in its
// lists, several in a row, on drives C: and A: mapped to fixture folders. The window calls the
// dialog makes are answered here, so that only the dialog's own code and the kernel run.
// No step may write past a buffer, store a path of more than 79 characters, end the dialog
// without a chosen file, or leave a current directory outside the mapped folders.
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "doscalls.h"
#include "filedlg.h"
#include "host_files.h"
#include "kernel_services.h"
#include "shell.h"
#include "vexolan.h"

namespace fs = std::filesystem;

namespace {

// A made-up handle: the replaced window calls below compare against it to catch a call meant for
// another window.
constexpr HWND kDialog = 0x1234;

// What the replaced window calls read and write: the entry field, the lists, the picked item and
// how the dialog ended. The one instance lives until normal exit, when its destructor removes the
// fixture folders; fail() aborts and leaves them on disk.
struct Harness {
    fs::path c, a;
    std::string rootC, rootA;
    std::string entryField;
    std::string itemText;
    bool itemSelected = false;
    std::vector<std::string> dirList, fileList;
    bool dismissed = false;
    USHORT dismissResult = 0;

    ~Harness() {
        std::error_code ec;
        // The parent of `c` is the temporary folder that holds both drives. The error code keeps a
        // failed removal from throwing out of the destructor.
        fs::remove_all(c.parent_path(), ec);
    }
};

Harness& harness() {
    static Harness h;
    return h;
}

// Aborting makes the fuzzer report the current input as a crash.
[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "file_dialog_fuzz: %s\n", what);
    std::abort();
}

// Cuts the text to fit with its terminator: "report" into 5 bytes gives "repo" and a zero. With a
// size of 0 nothing is written, not even the zero.
void copyOut(const std::string& text, size_t cchMax, PSZ buf) {
    if (cchMax == 0) return;
    size_t n = text.size() < cchMax - 1 ? text.size() : cchMax - 1;
    std::memcpy(buf, text.data(), n);
    buf[n] = 0;
}

// Control bytes stand for the pieces entries are made of, so that random input and the
// replay's corpus reach the interesting paths; other bytes are typed as they are.
std::string decode(const uint8_t* data, size_t size) {
    static const char* const kPieces[] = {
        "\\",  "SUB", "..", "a:",      "c:",  "q:",       ".",        "VXN",          "new",     "report.vxn",
        "my.dir", "\\data", "level__1\\level__2\\level__3\\level__4\\level__5\\level__6\\last",
        "abcdefgh", "abcdefghi", "/", ":", "*", "?", "deep\\", "zzzzzzzzzzzzzzzzzzzzzzzz", "x.vxn", "data\\",
    };
    std::string text;
    for (size_t i = 0; i < size; ++i) {
        // There are 23 pieces, so codes from 23 up wrap round: byte 4 gives "c:", byte 11 "\data",
        // and byte 24 "SUB" just as byte 1 does. Zero bytes are dropped, so the text has none
        // inside it.
        if (data[i] < 0x20 && data[i] != 0)
            text += kPieces[data[i] % (sizeof kPieces / sizeof kPieces[0])];
        else if (data[i] != 0)
            text.push_back(static_cast<char>(data[i]));
    }
    return text;
}

void checkWhereWeAre() {
    USHORT drive = 0;
    ULONG map = 0;
    DosQCurDisk(&drive, &map);
    // Drives count from A: as 1, so 3 is C:.
    if (drive != 1 && drive != 3) fail("the current drive is not a mapped one");
    std::string dir;
    if (vx::kernel().currentDir(0, dir) != 0) fail("no current directory");
    if (dir.size() > 63) fail("a current directory too long for its query");
    // The directory is made a path from the root and looked up again through the kernel, so that
    // the host folder it stands for can be compared with the drive's root.
    vx::DosPath path = vx::parseDosPath("\\" + dir);
    vx::DosPlace place;
    if (vx::kernel().locate(path, path.parts.size(), place) != 0) fail("the current directory cannot be found");
    const std::string& root = drive == 3 ? harness().rootC : harness().rootA;
    if (!vx::insideRoot(place.host, root)) fail("a current directory outside the mapped folders");
}

// Has to run before strlen() or strcmp() is used on the buffer, as they would read on past an
// unterminated one.
void checkBuffer(const CHAR* buf, const char* what) {
    if (std::memchr(buf, 0, CCHPATHMAX) == nullptr) {
        std::fprintf(stderr, "file_dialog_fuzz: %s has no terminator\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" {

MRESULT WinSendDlgItemMsg(HWND hwndDlg, USHORT idItem, USHORT msg, MPARAM mp1, MPARAM mp2) {
    Harness& h = harness();
    if (hwndDlg != kDialog) fail("a message to another window");
    // For an item other than the two lists this is null: clearing it does nothing, and inserting
    // into it fails the run.
    std::vector<std::string>* list = idItem == IDC_DIRLIST ? &h.dirList : idItem == IDC_FILELIST ? &h.fileList : nullptr;
    switch (msg) {
    case LM_DELETEALL:
        if (list) list->clear();
        return TRUE;
    case LM_INSERTITEM: {
        const char* text = static_cast<const char*>(PVOIDFROMMP(mp2));
        // Twelve characters is the longest 8.3 name: eight, the dot and three.
        if (!list || std::strlen(text) > 12) fail("an item that is no name");
        list->push_back(text);
        return list->size() - 1;
    }
    case LM_QUERYSELECTION:
        // A selection is reported as item 0, which is why the text query below accepts no other
        // index.
        return h.itemSelected ? 0 : MRFROMSHORT(LIT_NONE);
    case LM_QUERYITEMTEXT:
        if (!h.itemSelected || SHORT1FROMMP(mp1) != 0) fail("the text of an item that is not selected");
        copyOut(h.itemText, SHORT2FROMMP(mp1), static_cast<PSZ>(PVOIDFROMMP(mp2)));
        return h.itemText.size();
    }
    return 0;
}

BOOL WinSetDlgItemText(HWND hwndDlg, USHORT idItem, PCSZ pszText) {
    if (hwndDlg != kDialog) fail("a text for another window");
    // With the terminator, 79 characters fill 80 bytes.
    if (std::strlen(pszText) > 79) fail("a text longer than the dialog's buffers");
    if (idItem == IDC_FILENAME) harness().entryField = pszText;
    return TRUE;
}

USHORT WinQueryDlgItemText(HWND hwndDlg, USHORT idItem, SHORT cchBufferMax, PSZ pchBuffer) {
    if (hwndDlg != kDialog || idItem != IDC_FILENAME) fail("a query of another window");
    copyOut(harness().entryField, cchBufferMax, pchBuffer);
    return static_cast<USHORT>(std::strlen(pchBuffer));
}

BOOL WinDismissDlg(HWND hwndDlg, USHORT usResult) {
    if (hwndDlg != kDialog) fail("another window dismissed");
    harness().dismissed = true;
    harness().dismissResult = usResult;
    return TRUE;
}

MRESULT EXPENTRY WinDefDlgProc(HWND, USHORT, MPARAM, MPARAM) { return 0; }
BOOL WinAlarm(HWND, USHORT) { return TRUE; }

}  // extern "C"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char name[] = "/tmp/vxfuzz-XXXXXX";
    if (::mkdtemp(name) == nullptr) fail("no temporary folder");
    Harness& h = harness();
    h.c = fs::path(name) / "c";
    h.a = fs::path(name) / "a";
    fs::create_directories(h.c / "DATA" / "SUB");
    fs::create_directories(h.c / "DATA" / "my.dir");
    // Sized to the limit in checkWhereWeAre(): DATA is 4 characters, six levels add 9 each with
    // their backslash, and \last adds 5, which makes exactly 63. Entering `deep` as well would
    // make 68.
    fs::create_directories(h.c / "DATA" / "level__1/level__2/level__3/level__4/level__5/level__6/last/deep");
    // At 16 characters this name would fail the length check on LM_INSERTITEM if it were put in a
    // list as it stands.
    fs::create_directories(h.a / "Long Folder Name");
    std::ofstream(h.c / "DATA" / "report.vxn") << "0\r\n";
    std::ofstream(h.c / "DATA" / "SUB" / "f.vxn") << "0\r\n";
    // Links are resolved here, so the roots compared in checkWhereWeAre() are real paths even if
    // the temporary folder is reached through a link.
    h.rootC = fs::canonical(h.c).string();
    h.rootA = fs::canonical(h.a).string();
    ::setenv("PM_DRIVES", ("C=" + h.c.string() + ";A=" + h.a.string()).c_str(), 1);
    vx::kernel().reset();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Harness& h = harness();
    // Current directories outlast a run, so both drives are set back first; otherwise a result
    // could depend on earlier inputs and a failing one might not repeat alone. C: is selected last
    // and stays current.
    DosSelectDisk(1);
    DosChDir("\\", 0);
    DosSelectDisk(3);
    DosChDir("\\DATA", 0);
    // A known name to compare with: while the dialog is open, the checks below expect it to stay
    // untouched.
    std::strcpy(szFileName, "C:\\BEFORE.VXN");
    fFileChosen = 0;
    // The parity of the size picks the dialog's mode, so both are tried without spending an input
    // byte on it.
    fOpenDialog = size % 2;
    h.dismissed = false;
    h.entryField.clear();

    FILEDLGPROC(kDialog, WM_INITDLG, 0, 0);
    checkWhereWeAre();

    // Steps are separated by line feeds; the first byte of each says what the user does.
    size_t pos = 0;
    while (pos < size && !h.dismissed) {
        size_t end = pos;
        while (end < size && data[end] != '\n') ++end;
        uint8_t action = end > pos ? data[pos] : 0;
        // Bytes 00 04 0B before a line feed give action 0 with the text "c:\data". An empty step
        // counts as action 0 with no text, that is, OK on an empty entry.
        std::string text = end > pos ? decode(data + pos + 1, end - pos - 1) : "";
        pos = end + 1;

        h.itemText = text;
        // The top bit means that nothing is selected, and the remainder by 4 picks the action:
        // 0x81 is a file list LN_ENTER without a selection, 0x01 the same with one. The item's
        // text comes from the input and need not be in the list.
        h.itemSelected = !(action & 0x80);
        switch (action % 4) {
        case 0:
            // Up to 80 characters, one more than a stored path may have, so that an entry can go
            // past the limit.
            h.entryField = text.substr(0, 80);
            FILEDLGPROC(kDialog, WM_COMMAND, MPFROMSHORT(DID_OK), 0);
            break;
        case 1:
            FILEDLGPROC(kDialog, WM_CONTROL, MPFROM2SHORT(IDC_FILELIST, LN_ENTER), 0);
            break;
        case 2:
            FILEDLGPROC(kDialog, WM_CONTROL, MPFROM2SHORT(IDC_DIRLIST, LN_ENTER), 0);
            break;
        case 3:
            FILEDLGPROC(kDialog, WM_CONTROL, MPFROM2SHORT(IDC_FILELIST, LN_SELECT), 0);
            break;
        }

        checkBuffer(szFileName, "the file name");
        checkWhereWeAre();
        if (h.dismissed) {
            // None of the actions is a cancel, so the one valid end is TRUE with a file chosen.
            if (h.dismissResult != TRUE || fFileChosen != 1) fail("the dialog ended without a chosen file");
            if (std::strlen(szFileName) > 79) fail("a stored path of more than 79 characters");
            if (szFileName[1] != ':' || szFileName[2] != '\\') fail("a stored path without its drive");
        } else if (fFileChosen != 0 || std::strcmp(szFileName, "C:\\BEFORE.VXN") != 0) {
            fail("a file chosen while the dialog goes on");
        }
    }
    return 0;
}
