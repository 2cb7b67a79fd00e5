#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Where a run stands: reported when an entry starts and after each block it writes.
struct SBatchProgress {
    std::size_t entry = 0;       // index of the entry being processed
    std::size_t entryCount = 0;  // entries in the run
    std::uint64_t fileDone = 0;  // bytes of this entry's input transformed so far
    std::uint64_t fileSize = 0;  // its size when it was opened
    std::uint64_t runDone = 0;   // bytes of the whole run transformed so far
    // The run's size: 0 in its first 0.4 seconds (a run that short shows no progress),
    // from then on the bytes of the entries before and the sizes of the rest as they were then.
    std::uint64_t runSize = 0;
};

// What a run needs of the window. The main dialog implements it with its real controls, its
// message boxes and its paired lists; tests and the command line implement it their own way.
// Every call but the last two comes in the order the run needs it and waits for its answer.
// The wait cursor and the buttons' states are the window's own business around the run.
class CBatchHost {
public:
    virtual ~CBatchHost() = default;

    virtual std::string PasswordText() const = 0;  // whole text of the password box, as bytes
    virtual std::string VerifyText() const = 0;    // whole text of the verification box
    virtual bool AskOverwrite() const = 0;         // the ask-before-overwriting check box
    virtual bool DeleteSources() const = 0;        // the delete-source-files check box
    // The strong-encryption check box: files the run encrypts are written in the strong format.
    virtual bool StrongEncryption() const = 0;

    virtual std::size_t EntryCount() const = 0;
    virtual std::string PathAt(std::size_t index) const = 0;  // full path of entry index
    // Removes the given entries, in ascending order, from the list box and the path list; the
    // others keep their order and pairing. Called once per run, with the processed entries.
    virtual void RemoveEntries(const std::vector<std::size_t>& ascending) = 0;

    // Tells of a failure: a modal box owned by the window, caption "Error", the critical icon
    // and OK. text is the run's message; reason is the system's explanation of the failure
    // ("No space left on device"), empty when there is none.
    virtual void ShowError(const std::string& text, const std::string& reason) = 0;
    // Asks whether the existing output may be replaced (caption "Warning", the question icon,
    // Yes and No, with OverwriteQuestionText); true for Yes.
    virtual bool ConfirmOverwrite(const std::string& output) = 0;

    // Called from the thread that does the file work, when an entry starts and after every
    // block: must be cheap and must not block. The host decides how often to show it.
    virtual void ReportProgress(const SBatchProgress& progress) { static_cast<void>(progress); }
    // Polled from that thread between blocks and entries: true stops the run as Cancel does
    // (the current entry's new output discarded, it and the later entries kept listed).
    virtual bool StopRequested() const { return false; }

    // Called once for each entry as soon as it counts as processed (its output named, its
    // source deleted if that was asked), before any later message: for a log of the run.
    virtual void EntryProcessed(std::size_t index) { static_cast<void>(index); }
    // Read once at the start: outputs get their source's access and modification times and,
    // when the run has root's rights, its owner and group, before they take their names (as
    // gzip keeps them). The window leaves outputs new: the times of now, the user's own.
    virtual bool KeepSourceAttributes() const { return false; }
    // Read once at the start: every .zlt file is read as classic, whatever its first bytes (for
    // the rare classic file that begins like a damaged strong one).
    virtual bool ReadAsClassic() const { return false; }
};

// The shortest password a run is started with, in bytes: the window's Run button waits for it
// and the command line refuses a shorter one.
inline constexpr std::size_t kMinPasswordBytes = 6;

// True when a run over paths would encrypt some file in the classic format (strong off) with a
// password that reads the same backwards: its key is all zeros, the output would be the
// plaintext. Such a run is refused before any file is touched.
bool RefusesClassicKey(const std::string& password, bool bStrong,
                       const std::vector<std::string>& paths);

// The Run command: processes every entry of the host's list in order, with RunWorkers()
// workers.
void RunBatch(CBatchHost& host);
// The same with this many threads writing the next small files ahead, unnamed, while the run's
// own thread takes each entry in list order (names, questions, messages, progress, deletions):
// what the host sees and what is left on disk are the same for any number; 1 or 0 writes each
// entry in its turn.
void RunBatch(CBatchHost& host, unsigned workers);
// The workers a run has on this process: one for each core it may use, at most a few.
unsigned RunWorkers();

// Zeroes the stack below the caller's frame, as deep as a run's calls go, and the vector
// registers: what a run (or the password's reading before it) left of its secrets there.
void WipeRunSecrets();
