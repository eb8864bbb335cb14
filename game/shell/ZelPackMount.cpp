#include "shell/ZelPackMount.h"

namespace ZelGame {

void MountPackArchives() {}

}  // namespace ZelGame
