#pragma once

// The messages of a run, spelled out as the user reads them, for the tests to compare with.
#include <string>

#include "tests/batch/CScriptedHost.h"

inline SMessage InvalidPassword() {
    return {"Invalid password.\n", "Error", {}};
}
inline SMessage InputNotOpen(const std::string& input, const std::string& reason) {
    return {"Could not open \"" + input + "\" for input.", "Error", reason};
}
inline SMessage OverwriteQuestion(const std::string& output) {
    return {"Overwrite file \"" + output + "\"?", "Warning", {}};
}
inline SMessage OutputNotOpen(const std::string& output, const std::string& reason) {
    return {"Could not open \"" + output + "\" for output.", "Error", reason};
}
inline SMessage NotProcessed(const std::string& input, const std::string& reason) {
    return {"Unable to process \"" + input + "\".", "Error", reason};
}
inline SMessage DeleteFailed(const std::string& input, const std::string& reason) {
    return {"Could not delete \"" + input + "\".", "Error", reason};
}

// The reasons as the user reads them under each message.
inline const std::string kNoSuchFile = "No such file or directory";
inline const std::string kIsFolder = "Is a directory";
inline const std::string kNotRegular = "Not a regular file";
inline const std::string kSameFile = "It is the input file itself";
inline const std::string kChanged = "The file changed while it was read";
