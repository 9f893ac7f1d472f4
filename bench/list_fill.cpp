// The file dialog itself, made from the program's template on a headless desktop, so that the
// fill goes through the dialog's own routines into its real list boxes.
#include "list_fill.h"

#include <stdlib.h>

#include <memory>

#include "cell_surface.h"
#include "dialog/dialog.h"
#include "filedlg.h"
#include "headless_presenter.h"
#include "kernel_services.h"
#include "module_resources.h"
#include "resource_file.h"
#include "shell.h"
#include "vexolan.h"

namespace bench {

namespace {

// One handle for the whole file, not one per object, so only one ListFill may live at a time.
HWND dialog = 0;
CHAR szWork[CCHPATHMAX];

// The count is the low 16 bits of the reply, enough for the 10,000 files of the larger benchmark.
int itemCount(USHORT id) { return SHORT1FROMMR(WinSendDlgItemMsg(dialog, id, LM_QUERYITEMCOUNT, 0, 0)); }

}  // namespace

ListFill::ListFill(const std::string& hostFolder) {
    ::setenv("PM_DRIVES", ("C=" + hostFolder).c_str(), 1);
    // Reset only after PM_DRIVES is set, so that no state from an earlier drive mapping is carried
    // over.
    vx::kernel().reset();

    auto device = std::make_unique<vx::Device>();
    device->name = "headless";
    device->surface = std::make_unique<vx::CellSurface>(vx::Size{80, 25});
    device->presenter = std::make_unique<vx::HeadlessPresenter>();
    vx::DesktopOptions options;
    options.device = std::move(device);
    options.font = vx::makeCellFont();
    std::string error;
    // This return and the ones below leave ready_ false; the object still exists, so its
    // destructor undoes whatever was set up.
    if (!vx::Desktop::open(std::move(options), error)) return;

    auto resources = vx::res::ResourceFile::parse(vx::res::moduleResources());
    if (!resources.ok()) return;
    auto bytes = resources.value().find(vx::res::ResourceType::dialog, IDD_FILE);
    if (!bytes) return;
    fOpenDialog = 1;
    dialog = vx::createDialog(*vx::Desktop::get(), HWND_DESKTOP, HWND_DESKTOP, FILEDLGPROC, *bytes, nullptr);
    ready_ = dialog != 0;
}

ListFill::~ListFill() {
    // Asks for the desktop rather than ready_, because the constructor can stop after opening it.
    if (vx::Desktop::get()) vx::Desktop::close();
    dialog = 0;
    ::unsetenv("PM_DRIVES");
    vx::kernel().reset();
}

// Needs ready() to be true: until then dialog is 0 and there are no lists to fill.
void ListFill::run() {
    FillDirList(dialog, szWork);
    FillFileList(dialog);
}

int ListFill::dirItems() const { return itemCount(IDC_DIRLIST); }
int ListFill::fileItems() const { return itemCount(IDC_FILELIST); }

}  // namespace bench
