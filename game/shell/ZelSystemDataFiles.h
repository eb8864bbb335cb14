#pragma once
// Helpers for the files that hold the player's data under data/.
#include <string>

namespace ZelGame {

// Moves a damaged player file aside to <path>.bad, or to <path>.bad2, .bad3, ... when older ones are
// there (none is ever replaced), so that the defaults the game writes in its place later do not destroy
// what may still be recovered. Returns the game path it was moved to, empty when it was not moved.
std::string KeepAside(const std::string& path);

}  // namespace ZelGame
