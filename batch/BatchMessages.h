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
