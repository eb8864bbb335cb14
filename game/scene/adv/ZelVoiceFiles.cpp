#include "scene/adv/ZelVoiceFiles.h"

#include <cstdio>

namespace ZelGame {
namespace {

// The game's voice folders, one per character number (the demo builder reads this table too).
constexpr const char* kVoiceFolders[kVoiceFolderCount] = {
    "sys",  "ayu",  "mio",  "kana", "rin",  "saki", "mob",  "nao",  "tomo", "yuu",
    "hina", "ken",  "jin",  "sora", "riku", "kai",  "emi",  "rei",  "taku", "shin",
    "ryo",  "mai",  "aki",  "gou",  "dai",  "nana", "sei",  "hiro", "kou",  "yama",
    "mari", "toshi", "kyo", "haru", "yuki", "ai",   "chie", "fumi", "maki", "narr",
};

// Characters of voice group 1; every other character up to 99 is in group 0.
bool InGroupOne(int c) {
  if (c >= 1 && c <= 5) return true;
  if (c == 7 || c == 10 || c == 16 || c == 17 || c == 25 || c == 30) return true;
  if (c >= 34 && c <= 38) return true;
  if (c == 43 || c == 44) return true;
  if (c >= 69 && c <= 72) return true;
  return c >= 81 && c <= 89;
}

}  // namespace

const char* VoiceFolderName(int character) {
  return character >= 0 && character < kVoiceFolderCount ? kVoiceFolders[character] : nullptr;
}

std::string VoiceFileName(int voice) {
  if (voice < 0) return std::string();
  const char* folder = VoiceFolderName(voice / kVoiceNumbersPerCharacter);
  char name[64];
  std::snprintf(name, sizeof name, "voice\\%s\\v%08d.ogg", folder ? folder : "etc", voice);
  return name;
}

int VoiceGroupOf(int character) { return character >= 0 && character < 100 && InGroupOne(character) ? 1 : 0; }

}  // namespace ZelGame
