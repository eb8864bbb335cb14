#pragma once
// The program's entry, shared by both editions: each program's main() chooses its edition profile and
// calls this.
namespace ZelGame {

int WinMain(int argc, char** argv);

}  // namespace ZelGame
