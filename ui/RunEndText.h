#pragma once

#include <QString>
#include <cstddef>

// What one run did, as the window counts it.
struct SRunTally {
    std::size_t m_nEntries = 0;  // the entries the run was started with
    std::size_t m_nEncrypted = 0;
    std::size_t m_nDecrypted = 0;
    std::size_t m_nDeclined = 0;  // outputs left as they were by the answer No
    bool m_bCancelled = false;    // the run stopped at Cancel before its last entry
};

// The line that tells how a run ended: "3 files encrypted, 1 decrypted", "4 files encrypted,
// 1 failed", "Cancelled: 2 of 5 files done". An entry neither done nor declined has failed.
QString RunEndText(const SRunTally& tally);

// Whether the end of a run is told to the desktop too: one that lasted longer than afterMs
// and ended while the user is in another window.
bool TellsDesktopOfRunEnd(long long runMs, bool windowActive, long long afterMs);
