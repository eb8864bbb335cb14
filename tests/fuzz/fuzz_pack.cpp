// Mounts the input as a pack archive and opens and reads every member name found in it.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Auxiliary/FileIO/ZelFileRead.h"
#include "Auxiliary/FileIO/ZelPackFile.h"
#include "Auxiliary/ZelWarningLog.h"

namespace {

std::string g_scratch;

void RemoveScratchFolder() {
  std::error_code ec;
  std::filesystem::remove_all(g_scratch, ec);
}

// The pack is written to a file of its own folder, removed when the process ends.
void EnterScratchFolder() {
  static bool entered = false;
  if (entered) return;
  entered = true;
  std::string pattern = (std::filesystem::temp_directory_path() / "zelfuzz-pack-XXXXXX").string();
  if (mkdtemp(pattern.data())) {
    g_scratch = pattern;
    std::filesystem::current_path(pattern);
    std::atexit(RemoveScratchFolder);
  }
  ZelSDK::SetWarningLogHandler(0, [](const char*, int, int, const char*) { return 0; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  EnterScratchFolder();
  {
    std::ofstream out("fuzz.dat", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  ZelSDK::CPackFileManager& packs = ZelSDK::CPackFileManager::GetInstance();
  packs.RemoveAll();
  packs.AddPackFile("fuzz.dat");

  // Candidate member names: the NUL-separated runs of the directory area.
  std::vector<std::string> names = {"a", "aa", "bb", "dir\\file.txt"};
  std::string run;
  for (size_t i = 256; i < size && names.size() < 64; ++i) {
    if (data[i] == 0) {
      if (!run.empty() && run.size() <= 64) names.push_back(run);
      run.clear();
    } else {
      run += static_cast<char>(data[i]);
    }
  }
  std::vector<unsigned char> bytes;
  char buffer[4096];
  for (const std::string& name : names) {
    ZelSDK::ReadWholeFile("fuzz\\" + name, bytes);
    ZelSDK::CFileRead file;
    if (file.Open("fuzz\\" + name) == 0) {
      file.Seek(-3, ZelSDK::kSeekCurrent);
      file.Seek(0, ZelSDK::kSeekEnd);
      file.Read(buffer, sizeof buffer);
      file.Seek(file.GetSize() / 2, ZelSDK::kSeekBegin);
      while (file.Read(buffer, sizeof buffer) > 0) {
      }
    }
  }
  packs.RemoveAll();
  return 0;
}
