#pragma once

// The program from its arguments to its end, as main runs it: the command line, the display
// check, then the window with the files named. Returns the process's exit status; on Wayland,
// once the window is closed, it ends the process itself.
int ZeltraneMain(int argc, char** argv);
