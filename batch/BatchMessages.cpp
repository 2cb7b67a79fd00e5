/*
 * Turns the fixed English texts of a batch run into the strings shown to the user, by way of one
 * lookup and, where a file is named, one fill-in step. Messages and reasons are built separately,
 * and the run passes them to its host as a pair. Worker threads build failure texts too, though
 * they then drop them, so the lookup must bear concurrent calls.
 */
#include "batch/BatchMessages.h"

#include "batch/MessageText.h"
#include "cipher/StrongCipher.h"

namespace {

std::string Text(const char* english) {
    return LookUpMessage(english);
}

// The lookup comes before the fill-in, so its key stays the fixed text with %1, whatever the file
// is called.
std::string Text(const char* english, const std::string& name) {
    return FillIn(LookUpMessage(english), {name});
}

}  // namespace

std::string InvalidPasswordText() {
    // The newline is added after the lookup and is not part of the key.
    return Text(ZT_("BatchMessages", "Invalid password.")) + "\n";
}

std::string InputNotOpenText(const std::string& input) {
    return Text(ZT_("BatchMessages", "Could not open \"%1\" for input."), input);
}

std::string OverwriteQuestionText(const std::string& output) {
    return Text(ZT_("BatchMessages", "Overwrite file \"%1\"?"), output);
}

std::string OutputNotOpenText(const std::string& output) {
    return Text(ZT_("BatchMessages", "Could not open \"%1\" for output."), output);
}

std::string StreamsText() {
    return Text(ZT_("BatchMessages", "Unable to access file streams."));
}

std::string NotProcessedText(const std::string& input) {
    return Text(ZT_("BatchMessages", "Unable to process \"%1\"."), input);
}

std::string DeleteFailedText(const std::string& input) {
    return Text(ZT_("BatchMessages", "Could not delete \"%1\"."), input);
}

std::string WrongPasswordText(const std::string& input) {
    return Text(ZT_("BatchMessages", "The password does not open \"%1\"."), input);
}

std::string DamagedText(const std::string& input) {
    return Text(ZT_("BatchMessages", "\"%1\" is damaged or incomplete."), input);
}

std::string StrongRefusalText(EStrongResult refusal, const std::string& input) {
    // Callers must sort out stops and read, write or memory failures first: even kDone would give
    // the damaged text here.
    return refusal == EStrongResult::kWrongPassword ? WrongPasswordText(input) : DamagedText(input);
}

std::string PalindromeText() {
    return Text(
        ZT_("BatchMessages",
            "This password reads the same backwards, so it would leave the files unencrypted. "
            "Choose another password."));
}

std::string NotRegularFileReason() {
    return Text(ZT_("BatchMessages", "Not a regular file"));
}

std::string SameFileReason() {
    return Text(ZT_("BatchMessages", "It is the input file itself"));
}

std::string SourceChangedReason() {
    return Text(ZT_("BatchMessages", "The file changed while it was read"));
}

std::string SymbolicLinkSourceReason() {
    return Text(ZT_("BatchMessages", "It is a symbolic link; its target was kept"));
}

std::string OtherNamesReason() {
    return Text(ZT_("BatchMessages", "The file has other names"));
}
