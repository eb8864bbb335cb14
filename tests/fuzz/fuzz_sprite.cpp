// Loads the input as a sprite file and plays every animation it names forwards and backwards. There is no
// render device here, so a file that names its picture fails at the picture; rectangles, animations and
// their playing are read and run as a game would.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Auxiliary/ZelWarningLog.h"
#include "Graphic/ZelSpriteFile.h"

namespace {

std::string g_scratch;

void RemoveScratchFolder() {
  std::error_code ec;
  std::filesystem::remove_all(g_scratch, ec);
}

void EnterScratchFolder() {
  static bool entered = false;
  if (entered) return;
  entered = true;
  std::string pattern = (std::filesystem::temp_directory_path() / "zelfuzz-sprite-XXXXXX").string();
  if (mkdtemp(pattern.data())) {
    g_scratch = pattern;
    std::filesystem::current_path(pattern);
    std::atexit(RemoveScratchFolder);
  }
  for (int level = 0; level < 5; ++level)
    ZelSDK::SetWarningLogHandler(level, [](const char*, int, int, const char*) { return 0; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  EnterScratchFolder();
  {
    std::ofstream out("fuzz.txt", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  ZelSDK::CSpriteFile sprite;
  if (sprite.Load("fuzz.txt") != 0) return 0;
  const size_t animations = sprite.GetFile()->animations.size();
  for (size_t a = 0; a <= animations && a < 64; ++a) {
    sprite.SetAnimation(static_cast<int>(a));
    for (int i = 0; i < 40; ++i) {
      sprite.Step();
      sprite.GetSprite();
    }
    sprite.Advance(-7);
    sprite.Advance(100);
    sprite.Advance(-1000);
    sprite.GetSprite();
  }
  ZelSDK::CSpriteFile copy = sprite;
  copy.Release();
  return 0;
}
