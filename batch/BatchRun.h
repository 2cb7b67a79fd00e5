#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Message box styles and answers, with the values the messages of a run have always used.
inline constexpr unsigned MB_ICONERROR = 0x10;
inline constexpr unsigned MB_ICONQUESTION = 0x20;
inline constexpr unsigned MB_YESNO = 0x04;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// What a run needs of the window. The main dialog implements it with its real controls, its
// message boxes and its paired lists; tests implement it with a script.
class CBatchHost {
public:
    virtual ~CBatchHost() = default;

    virtual std::string PasswordText() const = 0;  // whole text of the password box, as bytes
    virtual std::string VerifyText() const = 0;    // whole text of the verification box
    virtual bool AskOverwrite() const = 0;         // the ask-before-overwriting check box
    virtual bool DeleteSources() const = 0;        // the delete-source-files check box

    virtual std::size_t EntryCount() const = 0;
    virtual std::string PathAt(std::size_t index) const = 0;  // full path of entry index
    // Removes the given entries, in ascending order, from the list box and the path list; the
    // others keep their order and pairing. Called once per run, with the processed entries.
    virtual void RemoveEntries(const std::vector<std::size_t>& ascending) = 0;

    // A modal message box owned by the window; returns the button pressed (IDNO for No).
    virtual int ShowMessage(const std::string& text, const std::string& caption,
                            unsigned style) = 0;
    virtual void BeginWaitCursor() = 0;
    virtual void EndWaitCursor() = 0;
    virtual void UpdateControls() = 0;
};

// The Run command: processes every entry of the host's list in order.
void RunBatch(CBatchHost& host);
