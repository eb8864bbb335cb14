#include "shell/ZelPackMount.h"

#include "Auxiliary/FileIO/ZelPackFile.h"
#include "Auxiliary/ZelEdition.h"

namespace ZelGame {

void MountPackArchives() {
  const ZelSDK::EditionProfile& edition = ZelSDK::Edition();
  ZelSDK::CPackFileManager& packs = ZelSDK::CPackFileManager::GetInstance();
  // A pack that is missing or damaged stays mounted and finds nothing; the game goes on with loose files.
  for (int i = 0; i < edition.packCount; ++i) packs.AddPackFile(edition.packNames[i]);
}

}  // namespace ZelGame
