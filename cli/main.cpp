#include <sys/prctl.h>

#include <string>
#include <vector>

#include "batch/BatchRun.h"
#include "cli/CliMain.h"
#include "cli/StopSignals.h"

int main(int argc, char** argv) {
    // No core dump, and no other process of the user reading memory that holds a password.
    ::prctl(PR_SET_DUMPABLE, 0);
    const int status = RunCli(std::vector<std::string>(argv + 1, argv + argc));
    // What the run left of its secrets below this frame, in the registers and on the
    // handlers' stack.
    WipeRunSecrets();
    WipeSignalStack();
    DieByStopSignal();
    return status;
}
