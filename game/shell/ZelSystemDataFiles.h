#pragma once
// Helpers for the files that hold the player's data under data/.
#include <string>

namespace ZelGame {

// Moves a damaged player file aside to <path>.bad (replacing an older .bad), so that the defaults the game
// writes in its place later do not destroy what may still be recovered. True when it was moved.
bool KeepAside(const std::string& path);

}  // namespace ZelGame
