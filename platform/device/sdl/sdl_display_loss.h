#pragma once
// What happens when the X server goes away under the window (killed, or its ssh tunnel gone).
// Xlib then calls its I/O error handler, and its default one calls exit(): the exit handlers
// and destructors that follow (SDL's, the presenter's) talk to the dead connection again and
// spin there. Ours says so in one line and ends the process with _exit(1), which runs none
// of them: nothing of a window session needs putting back, and the connection is beyond use.
namespace vx {

// Installs the handler when SDL shows its windows through X11; SDL keeps no hook of its own
// for a lost connection. Call after the video subsystem started.
void endProcessOnDisplayLoss();

}  // namespace vx
