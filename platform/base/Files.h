#pragma once
// The one translator between the engine's paths (Shift-JIS, backslashes, case-insensitive as on Windows)
// and Linux file names. Every disk open of the engine goes through here.
#include <cstdio>
#include <string>

namespace plat {

// Turns an engine path into a host path: backslashes (never a double-byte character's second byte)
// become '/', Shift-JIS names become UTF-8. Returns false for a path that cannot be translated.
bool TranslatePath(const std::string& sjisPath, std::string& hostPath);

// fopen through the translator; null when the path is refused or the file cannot be opened.
FILE* OpenFile(const std::string& sjisPath, const char* mode);

}  // namespace plat

namespace plat {
// getcwd, converted to Shift-JIS (the engine's path encoding).
std::string GetCurrentDirectorySjis();
}  // namespace plat
