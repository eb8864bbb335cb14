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

}  // namespace ZelSDK
