#pragma once
// Voice files and voice groups. A voice number v belongs to character v / 1,000,000; the voices of
// characters 0 to 39 lie in the folder the voice folder table names for them, the others in "etc". The
// settings can switch off the voices of group 1 (a fixed set of characters) and of group 0 (the rest).
#include <string>

namespace ZelGame {

constexpr int kVoiceFolderCount = 40;
constexpr int kVoiceNumbersPerCharacter = 1000000;

// The folder of character c's voices (0 to 39), nullptr outside the table.
const char* VoiceFolderName(int character);
// "voice\<folder>\v%08d.ogg", or "voice\etc\v%08d.ogg" for characters above 39; empty for a negative
// number, which names no character.
std::string VoiceFileName(int voice);
// The voice group of a character: the table's for 0 to 99; characters 100 and above count in group 0.
int VoiceGroupOf(int character);

}  // namespace ZelGame
