// The first demo edition.
#include "Auxiliary/ZelEdition.h"
#include "shell/WinMain.h"

int main(int argc, char** argv) {
  ZelSDK::SetEdition(ZelSDK::EditionId::First);
  return ZelGame::WinMain(argc, argv);
}
