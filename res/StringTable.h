#pragma once

#include <string>

// The program's string resources. A missing string reads as the empty text, never an error.
std::string LoadResourceString(int id);
