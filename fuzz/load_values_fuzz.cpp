// Random bytes as a settings file. Loading must neither crash nor hang, and must make exactly
// the calls a plain model of the format predicts: one per read, in row order, none for the
// row whose identifier is 2, each with the read's value.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "catalog.h"
#include "kernel_services.h"
#include "pmwin.h"
#include "settings.h"
#include "shell.h"

namespace {

struct Call {
    SHORT index;
    LONG value;
};

struct Harness {
    std::string folder;
    std::string file;
    std::vector<Call> calls;

    ~Harness() {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

Harness& harness() {
    static Harness h;
    return h;
}

// What the file holds for the reader: up to a Ctrl-Z, with CR LF as LF.
std::string textOf(const uint8_t* data, size_t size) {
    std::string text;
    for (size_t i = 0; i < size && data[i] != 0x1A; ++i) {
        if (data[i] == '\r' && i + 1 < size && data[i + 1] == '\n') continue;
        text.push_back(static_cast<char>(data[i]));
    }
    return text;
}

LONG convert(const std::string& read) {
    const char* p = read.c_str();  // stops at a zero byte, as the loader's text does
    while (*p == ' ' || *p == '\t') ++p;
    bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    uint64_t v = 0;
    while (*p >= '0' && *p <= '9') v = (v * 10 + uint64_t(*p++ - '0')) & 0xFFFFFFFFu;
    if (negative) v = (0x100000000ull - v) & 0xFFFFFFFFu;
    return static_cast<LONG>(static_cast<uint32_t>(v));
}

std::vector<Call> expectedCalls(const uint8_t* data, size_t size) {
    std::string text = textOf(data, size);
    std::vector<Call> calls;
    size_t pos = 0;
    for (int row = 0; row < VALUE_COUNT && pos < text.size(); ++row) {
        size_t end = pos;
        while (end < text.size() && end - pos < 19 && text[end] != '\n') ++end;
        if (end < text.size() && end - pos < 19 && text[end] == '\n') ++end;
        if (ValueTable[row].sIndex != 2) calls.push_back({ValueTable[row].sIndex, convert(text.substr(pos, end - pos))});
        pos = end;
    }
    return calls;
}

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "load_values_fuzz: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" LONG WinQuerySysValue(HWND, SHORT) { return 0; }

extern "C" BOOL WinSetSysValue(HWND hwndDesktop, SHORT iSysValue, LONG lValue) {
    if (hwndDesktop != HWND_DESKTOP) fail("value set on another window");
    if (iSysValue == 2) fail("identifier 2 was applied");
    harness().calls.push_back({iSysValue, lValue});
    return TRUE;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char name[] = "/tmp/vxfuzz-XXXXXX";
    if (::mkdtemp(name) == nullptr) fail("no temporary folder");
    harness().folder = name;
    harness().file = harness().folder + "/FUZZ.VXN";
    ::setenv("PM_DRIVES", ("C=" + harness().folder).c_str(), 1);
    vx::kernel().reset();
    std::strcpy(szFileName, "C:\\FUZZ.VXN");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int fd = ::open(harness().file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || (size > 0 && ::write(fd, data, size) != static_cast<ssize_t>(size))) fail("cannot write the input");
    ::close(fd);

    harness().calls.clear();
    if (LoadValues() != 0) fail("an existing file was not opened");
    std::vector<Call> expected = expectedCalls(data, size);
    if (expected.size() != harness().calls.size()) fail("wrong number of values applied");
    for (size_t i = 0; i < expected.size(); ++i)
        if (expected[i].index != harness().calls[i].index || expected[i].value != harness().calls[i].value)
            fail("wrong value applied");
    return 0;
}
