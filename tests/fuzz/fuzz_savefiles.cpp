// Hands the input to the game as each of its save files (the slot index, the system data record and a
// story record) in a folder of its own, loads them, then saves and loads the index again.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Auxiliary/ZelWarningLog.h"
#include "shell/ZelSaveData.h"
#include "shell/ZelStoryProgress.h"
#include "shell/ZelSystemData.h"

namespace {

std::filesystem::path g_folder;

void WriteFile(const char* path, const uint8_t* data, size_t size) {
  FILE* f = std::fopen(path, "wb");
  if (!f) std::abort();
  if (size) std::fwrite(data, 1, size, f);
  std::fclose(f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    for (int level = 0; level < 5; ++level)
      ZelSDK::SetWarningLogHandler(level, [](const char*, int, int, const char*) { return 0; });
    std::string folder = (std::filesystem::temp_directory_path() / "zelfuzz-XXXXXX").string();
    if (!mkdtemp(folder.data())) std::abort();
    g_folder = folder;
    std::filesystem::current_path(folder);
    std::atexit([] {
      std::error_code ec;
      std::filesystem::current_path(g_folder.parent_path(), ec);
      std::filesystem::remove_all(g_folder, ec);
    });
    std::filesystem::create_directory("data");
    return true;
  }();
  (void)ready;
  // Damaged files are kept aside with numbered names: each input starts from an empty folder.
  std::error_code ec;
  std::filesystem::remove_all("data", ec);
  std::filesystem::create_directory("data", ec);
  WriteFile("data/comm.dat", data, size);
  WriteFile("data/system.dat", data, size);
  WriteFile("data/SaveData001.dat", data, size);

  ZelGame::CSaveDataIndex index;
  if (index.Load() == 0) {
    index.Save();
    ZelGame::CSaveDataIndex again;
    if (again.Load() != 0 || again.Entries().size() != index.Entries().size()) std::abort();
  }
  ZelGame::CSystemData system;
  system.Load();
  system.GetFontName();
  ZelGame::CStoryProgress story;
  story.Load(1);
  int next = ZelGame::CStoryProgress::kAdventure;
  ZelGame::StoryNextInput input;
  story.DecideNext(next, input);
  return 0;
}
