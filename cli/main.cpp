#include <libintl.h>
#include <sys/prctl.h>

#include <clocale>
#include <cstdlib>
#include <string>
#include <vector>

#include "batch/BatchRun.h"
#include "cli/CliMain.h"
#include "cli/Gettext.h"
#include "cli/StopSignals.h"

int main(int argc, char** argv) {
    // No core dump, and no other process of the user reading memory that holds a password.
    ::prctl(PR_SET_DUMPABLE, 0);
    // The user's language: the catalogue, the locale's yes and the system's reasons.
    std::setlocale(LC_ALL, "");
    const char* folder = std::getenv("ZELTRANE_LOCALEDIR");  // a build tree's catalogues
    ::bindtextdomain(kTextDomain,
                     folder != nullptr && *folder != '\0' ? folder : ZELTRANE_LOCALEDIR);
    SetMessageLookup([](const char* english) { return Tr(english); });
    const int status = RunCli(std::vector<std::string>(argv + 1, argv + argc));
    // What the run left of its secrets below this frame, in the registers and on the
    // handlers' stack.
    WipeRunSecrets();
    WipeSignalStack();
    DieByStopSignal();
    return status;
}
