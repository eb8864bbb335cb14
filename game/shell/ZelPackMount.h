#pragma once
// Mounts the edition's pack archives beside the program, in their fixed order; a missing pack is no error.
namespace ZelGame {

void MountPackArchives();

}  // namespace ZelGame
