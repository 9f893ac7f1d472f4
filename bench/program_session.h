#pragma once
// The program's main window on a desktop of its own, driven one step at a time the way a
// user drives it: keys through the device, then the queue run until it is empty.
#include <memory>

#include "desktop.h"

namespace bench {

enum class Screen { Cells, Raster };

class ProgramSession {
public:
    // A headless desktop whose client shows `rows` whole rows (cells, or the system font).
    ProgramSession(Screen screen, int rows);
    // The desktop the environment chooses (PM_DISPLAY), with the program's window as main
    // makes it. False from opened() when no device works.
    ProgramSession();
    ~ProgramSession();
    ProgramSession(const ProgramSession&) = delete;
    ProgramSession& operator=(const ProgramSession&) = delete;

    bool opened() const { return opened_; }
    vx::Desktop& desktop() { return *vx::Desktop::get(); }
    void key(vx::Key k);
    void repaintClient();
    void pump();

private:
    void createWindow();
    void sizeClient(int cx, int cy);
    bool opened_ = false;
};

}  // namespace bench
