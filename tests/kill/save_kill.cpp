// Saves killed part way. The program, on a headless desktop, opens a settings file; a forked
// copy of it then saves in a loop with Shift+F3, a value changed before each save so that every
// save replaces the file with different contents, and is killed with SIGKILL after a random
// delay. After each kill the file must be the old or the new one, whole. The temporary files
// the kills leave are counted; the next save to that folder must take every one of them away.
//   save_kill RUNS [SEED [FOLDER]]
// Prints its figures; exits 1 when a file was found damaged or a temporary file outlived the
// next save, 2 when it could not run.
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>

#include "client.h"
#include "headless_desktop.h"
#include "settings.h"
#include "shell.h"
#include "vexolan.h"

namespace fs = std::filesystem;

namespace {

// Two cursor rates within the settable range; each save writes the other one.
constexpr LONG kRates[2] = {250, 530};

std::string readWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool writeWhole(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return bool(out.flush());
}

// Temporary files of saves, or only those of one process: their names carry its id.
int temporaries(const fs::path& folder, pid_t of = 0) {
    const std::string prefix = of ? ".vx-save-" + std::to_string(of) + "-" : ".vx-save-";
    int n = 0;
    for (const fs::directory_entry& e : fs::directory_iterator(folder))
        if (e.path().filename().string().rfind(prefix, 0) == 0) ++n;
    return n;
}

class Program {
public:
    Program() : hd_(vxtest::HeadlessDesktop::Kind::Cells, {80, 25}) {
        if (!hd_.opened()) return;
        static CHAR szClass[] = "Vexolan-";
        WinRegisterClass(1, szClass, CLIENTWNDPROC, CS_SIZEREDRAW, 0);
        hwndFrame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flFrameFlags, szClass, "Vexolan-[untitled]", 0, 0,
                                       ID_RESOURCE, &hwndClient);
        hd_.pump();
        opened_ = hwndFrame != 0;
    }
    bool opened() const { return opened_; }

    // What File, Open does once the dialog has chosen the file.
    bool open(const char* pszDosPath) {
        std::snprintf(szFileName, sizeof szFileName, "%s", pszDosPath);
        if (LoadValues() != 0) return false;
        WinSendMsg(hwndMenu, MM_SETITEMATTR, MPFROM2SHORT(IDM_SAVE, TRUE), MPFROM2SHORT(MIA_DISABLED, 0));
        hd_.pump();
        return true;
    }
    bool setRate(LONG rate) {
        bool set = WinSetSysValue(HWND_DESKTOP, SV_CURSORRATE, rate);
        hd_.pump();
        return set;
    }
    void save() { hd_.key(vx::Key::F3, vx::ModShift); }

private:
    vxtest::HeadlessDesktop hd_;
    bool opened_ = false;
};

// The forked copy: tells the parent it is about to save, then saves until it is killed.
[[noreturn]] void saveUntilKilled(Program& program, int ready) {
    program.setRate(kRates[1]);
    char byte = 1;
    if (::write(ready, &byte, 1) != 1) ::_exit(3);
    for (long i = 0; i < 1000000; ++i) {
        program.save();
        program.setRate(kRates[i % 2]);
    }
    ::_exit(3);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: save_kill RUNS [SEED [FOLDER]]\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const unsigned seed = argc > 2 ? unsigned(std::strtoul(argv[2], nullptr, 10)) : std::random_device{}();
    std::error_code ec;
    fs::path root = argc > 3 ? fs::path(argv[3]) : fs::temp_directory_path();
    std::string pattern = (root / "save-kill-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        std::perror("save_kill: mkdtemp");
        return 2;
    }
    const fs::path drive = pattern;
    const fs::path file = drive / "KILL.VXN";
    ::setenv("PM_DRIVES", ("C=" + drive.string()).c_str(), 1);

    // The two contents a save may leave, as the program itself writes them.
    Program program;
    std::string contents[2];
    bool ready = program.opened() && writeWhole(file, "");
    for (int i = 0; ready && i < 2; ++i) {
        ready = program.setRate(kRates[i]);
        if (i == 0) ready = ready && program.open("C:\\KILL.VXN");
        program.save();
        contents[i] = readWhole(file);
        ready = ready && !contents[i].empty();
    }
    if (!ready || contents[0] == contents[1]) {
        std::fprintf(stderr, "save_kill: the program could not save %s\n", file.c_str());
        fs::remove_all(drive, ec);
        return 2;
    }

    // The delay covers a few whole saves, so that kills land in each part of one.
    constexpr int kTimed = 20;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kTimed; ++i) program.save();
    auto perSave = (std::chrono::steady_clock::now() - start) / kTimed;
    const long windowUs = std::max<long>(50, 4 * std::chrono::duration_cast<std::chrono::microseconds>(perSave).count());

    std::mt19937 random(seed);
    std::uniform_int_distribution<long> delayUs(0, windowUs);
    int damaged = 0, killedWithTemporary = 0;
    int whole[2] = {0, 0};
    for (int run = 0; run < runs; ++run) {
        if (!writeWhole(file, contents[0])) return 2;
        int pipeFds[2];
        if (::pipe(pipeFds) != 0) return 2;
        pid_t child = ::fork();
        if (child < 0) return 2;
        if (child == 0) {
            ::close(pipeFds[0]);
            saveUntilKilled(program, pipeFds[1]);
        }
        ::close(pipeFds[1]);
        char byte = 0;
        bool started = ::read(pipeFds[0], &byte, 1) == 1;
        ::close(pipeFds[0]);
        ::usleep(useconds_t(delayUs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (!started || !WIFSIGNALED(status)) {
            std::fprintf(stderr, "save_kill: run %d: the saving copy ended before the kill\n", run);
            return 2;
        }
        std::string now = readWhole(file);
        if (now == contents[0]) {
            ++whole[0];
        } else if (now == contents[1]) {
            ++whole[1];
        } else {
            ++damaged;
            std::fprintf(stderr, "save_kill: run %d: the file holds %zu bytes, neither old nor new\n", run,
                         now.size());
        }
        if (temporaries(drive, child) > 0) ++killedWithTemporary;
    }
    int left = temporaries(drive);
    program.save();
    int leftAfterSave = temporaries(drive);

    std::printf("seed %u, %d runs, kill delay 0 to %ld us (a save takes %ld us)\n", seed, runs, windowUs,
                long(std::chrono::duration_cast<std::chrono::microseconds>(perSave).count()));
    // The first save of a run replaces the first contents with the second; later ones swap back.
    std::printf("whole files %d (the first contents %d, the second %d), damaged %d\n", whole[0] + whole[1], whole[0],
                whole[1], damaged);
    std::printf("kills that left a temporary file %d; temporary files left %d, after the next save %d\n",
                killedWithTemporary, left, leftAfterSave);
    fs::remove_all(drive, ec);
    return damaged == 0 && leftAfterSave == 0 ? 0 : 1;
}
