#pragma once
// The one translator between the engine's paths (Shift-JIS, backslashes, case-insensitive as on Windows)
// and Linux file names. Every disk open of the engine goes through here: the loose-file test, the plain
// and range readers, the writers, the warning log and so the pack mounts.
//
// What a path may name. The game folder is the current directory (the program's folder once the
// application has started; a test's temporary folder in the tests).
//  - A relative path is resolved below the game folder. This is the form of every asset path (scripts,
//    tables, pack members, "data\..."). A path with a ".." component or a drive prefix ("C:") would leave
//    the folder and is refused.
//  - An absolute path (a leading '/' or '\') is accepted only when it lies inside the game folder: the
//    program may build such paths from the current directory, but a script or a pack cannot reach the rest
//    of the machine with one. Absolute paths elsewhere are refused as well.
//  Platform code that opens system files (/proc, fonts, the runtime folder) uses host paths directly and
//  does not come through here.
//
// Translation: backslashes become '/' (never a double-byte character's second byte), Shift-JIS names become
// UTF-8, and every component that exists on disk is matched without regard to ASCII case, as Windows does
// (an exact match wins; among several case variants the byte-wise smallest). Components that do not exist
// keep the spelling given, so a writer creates the name the game asked for. Folder listings are cached and
// revalidated against the folder's modification time; our own writers also drop the listing of a folder
// they create a file in (NoteFileCreated).
#include <cstdio>
#include <string>

namespace plat {

enum class PathStatus {
  Ok,
  Refused,  // the path would leave the game folder
  Invalid,  // empty, holds a NUL, or its Shift-JIS cannot be converted: it names no file
};

// Translates an engine path into a host path (relative paths stay relative to the current directory).
PathStatus ResolvePath(const std::string& sjisPath, std::string& hostPath);

// ResolvePath that only tells whether the path could be translated.
bool TranslatePath(const std::string& sjisPath, std::string& hostPath);

// fopen through the translator; null when the path is refused or the file cannot be opened.
FILE* OpenFile(const std::string& sjisPath, const char* mode);

// Tells the translator that a file or folder was created (or renamed into place) at this host path, so the
// cached listing of its folder is read again.
void NoteFileCreated(const std::string& hostPath);

// Drops every cached folder listing.
void ForgetFolderListings();

}  // namespace plat

namespace plat {
// getcwd, converted to Shift-JIS (the engine's path encoding).
std::string GetCurrentDirectorySjis();
}  // namespace plat
