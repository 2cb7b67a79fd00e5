#include "batch/BatchMessages.h"

#include "cipher/StrongCipher.h"

std::string InvalidPasswordText() {
    return "Invalid password.\n";
}

std::string InputNotOpenText(const std::string& input) {
    return "Could not open \"" + input + "\" for input.";
}

std::string OverwriteQuestionText(const std::string& output) {
    return "Overwrite file \"" + output + "\"?";
}

std::string OutputNotOpenText(const std::string& output) {
    return "Could not open \"" + output + "\" for output.";
}

std::string StreamsText() {
    return "Unable to access file streams.";
}

std::string NotProcessedText(const std::string& input) {
    return "Unable to process \"" + input + "\".";
}

std::string DeleteFailedText(const std::string& input) {
    return "Could not delete \"" + input + "\".";
}

std::string WrongPasswordText(const std::string& input) {
    return "The password does not open \"" + input + "\".";
}

std::string DamagedText(const std::string& input) {
    return "\"" + input + "\" is damaged or incomplete.";
}

std::string StrongRefusalText(EStrongResult refusal, const std::string& input) {
    return refusal == EStrongResult::kWrongPassword ? WrongPasswordText(input) : DamagedText(input);
}

std::string PalindromeText() {
    return "This password reads the same backwards, so it would leave the files unencrypted. "
           "Choose another password.";
}

std::string NotRegularFileReason() {
    return "Not a regular file";
}

std::string SameFileReason() {
    return "It is the input file itself";
}

std::string SourceChangedReason() {
    return "The file changed while it was read";
}

std::string SymbolicLinkSourceReason() {
    return "It is a symbolic link; its target was kept";
}

std::string OtherNamesReason() {
    return "The file has other names";
}
