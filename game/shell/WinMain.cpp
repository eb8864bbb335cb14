#include "shell/WinMain.h"

namespace ZelGame {

int WinMain(int, char**) { return 0; }

}  // namespace ZelGame
