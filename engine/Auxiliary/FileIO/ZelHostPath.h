#pragma once
// The engine's side of the path translator (platform/base/Files.h): every disk open of the engine asks
// here, so a path that would leave the game folder is refused and logged in one place.
#include <cstdio>
#include <string>

namespace ZelSDK {

// The host path of an engine path. False when there is none; a path that would leave the game folder is
// also logged.
bool HostPathOf(const std::string& path, std::string& hostPath);

// True when a loose file or folder of that engine path exists (what _access with existence checks on
// Windows).
bool HostPathExists(const std::string& path);

// Opens the loose regular file of an engine path for binary reading and gives its size in bytes. Null when
// there is none: missing, a folder (which opens on Linux but not on Windows), or a refused path.
FILE* OpenHostFileForRead(const std::string& path, long long& size);

// Reads from where the stream stands at most `count` bytes of a window of `size` bytes that the reader
// stands `position` bytes into, and moves `position` by the bytes that really arrived (the file may end
// before the window does, or have shrunk since it was opened). Gives that count.
int ReadWithinWindow(FILE* file, void* buffer, int count, int size, int& position);

}  // namespace ZelSDK
