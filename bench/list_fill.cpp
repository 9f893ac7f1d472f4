// Until the dialog's list boxes exist, the lists are kept here: the same searches the dialog
// makes, each name put in its sorted place.
#include "list_fill.h"

#include <stdlib.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <set>

#include "doscalls.h"
#include "kernel_services.h"

namespace bench {

namespace {

std::multiset<std::string> dirList;
std::multiset<std::string> fileList;

void search(const char* pattern, USHORT mask, bool directoriesOnly, std::multiset<std::string>& list) {
    HDIR hdir = HDIR_SYSTEM;
    USHORT count = 1;
    FILEFINDBUF findbuf;
    if (DosFindFirst(pattern, &hdir, mask, &findbuf, sizeof findbuf, &count, 0)) count = 0;
    while (count) {
        if (!directoriesOnly || ((findbuf.attrFile & FILE_DIRECTORY) && std::strcmp(findbuf.achName, ".") != 0))
            list.insert(findbuf.achName);
        if (DosFindNext(hdir, &findbuf, sizeof findbuf, &count)) count = 0;
    }
}

}  // namespace

ListFill::ListFill(const std::string& hostFolder) {
    ::setenv("PM_DRIVES", ("C=" + hostFolder).c_str(), 1);
    vx::kernel().reset();
    ready_ = true;
}

ListFill::~ListFill() {
    ::unsetenv("PM_DRIVES");
    vx::kernel().reset();
}

void ListFill::run() {
    dirList = {" C:"};
    fileList.clear();
    search("*.*", FILE_READONLY | FILE_HIDDEN | FILE_SYSTEM | FILE_DIRECTORY, true, dirList);
    search("*.VXN", FILE_READONLY | FILE_HIDDEN | FILE_SYSTEM, false, fileList);
}

int ListFill::dirItems() const { return int(dirList.size()); }
int ListFill::fileItems() const { return int(fileList.size()); }

}  // namespace bench
