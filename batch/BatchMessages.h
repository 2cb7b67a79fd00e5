#pragma once

#include <string>

// The texts a run shows, byte for byte as users have always read them. Whoever shows a run's
// messages (the window, the command line) builds them here.

std::string InvalidPasswordText();
std::string InputNotOpenText(const std::string& input);
std::string OverwriteQuestionText(const std::string& output);
std::string OutputNotOpenText(const std::string& output);
std::string StreamsText();
std::string NotProcessedText(const std::string& input);
std::string DeleteFailedText(const std::string& input);
// A strong file whose first chunk does not open with the run's password.
std::string WrongPasswordText(const std::string& input);
// Any other refusal of a strong file.
std::string DamagedText(const std::string& input);
// What a refusal of the strong engine tells of the file input: WrongPasswordText for a wrong
// password, DamagedText for every other result.
enum class EStrongResult;
std::string StrongRefusalText(EStrongResult refusal, const std::string& input);
// Classic encryption with a password whose key is all zeros, refused before any file.
std::string PalindromeText();

// Reasons given with a message when the program itself refused, not the system.
std::string NotRegularFileReason();
std::string SameFileReason();
std::string SourceChangedReason();
std::string SymbolicLinkSourceReason();
std::string OtherNamesReason();
