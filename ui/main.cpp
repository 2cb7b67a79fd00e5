#include <sys/prctl.h>

#include "ProgramStart.h"

int main(int argc, char** argv) {
    // No core dump, and no other process of the user reading memory that holds a password.
    ::prctl(PR_SET_DUMPABLE, 0);
    return ZeltraneMain(argc, argv);
}
