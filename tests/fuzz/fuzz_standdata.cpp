// Reads the input as a standing character's definition file, over a picture that loads, then builds,
// animates and draws nothing of it beyond what the data asks: the cell lists, the mesh and the patterns.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "../engine/Graphic/TextuerFakeDriver.h"
#include "Auxiliary/ZelDataFileParser.h"
#include "Auxiliary/ZelWarningLog.h"
#include "Graphic/ImageFile/ZelImageFileFactory.h"
#include "scene/adv/ZelStandData.h"

namespace {

// A 16x16 24-bit BMP in a folder of its own, which becomes the current directory.
char g_folder[] = "/tmp/zel_fuzz_stand_XXXXXX";

void RemovePicture() {
  std::remove((std::string(g_folder) + "/p.bmp").c_str());
  rmdir(g_folder);
}

void MakePicture() {
  if (!mkdtemp(g_folder) || chdir(g_folder) != 0) std::abort();
  std::atexit(RemovePicture);
  std::vector<unsigned char> bmp(54 + 16 * 16 * 3, 0x80);
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) bmp[at + size_t(i)] = static_cast<unsigned char>(v >> (8 * i));
  };
  bmp[0] = 'B';
  bmp[1] = 'M';
  put32(2, uint32_t(bmp.size()));
  put32(6, 0);
  put32(10, 54);
  put32(14, 40);
  put32(18, 16);
  put32(22, 16);
  put32(26, 1 | (24 << 16));
  put32(30, 0);
  put32(34, 16 * 16 * 3);
  for (size_t i = 38; i < 54; ++i) bmp[i] = 0;
  FILE* f = std::fopen("p.bmp", "wb");
  if (!f) std::abort();
  std::fwrite(bmp.data(), 1, bmp.size(), f);
  std::fclose(f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static textest::FakeDriver* driver = [] {
    ZelSDK::SetWarningLogHandler(0, [](const char*, int, int, const char*) { return 0; });
    MakePicture();
    ZelSDK::SetImageFileFactory(std::make_shared<ZelSDK::CImageFileFactory>());
    auto* d = new textest::FakeDriver();
    for (int format = 0; format <= 6; ++format) d->accepted.insert(format);
    return d;
  }();
  (void)driver;
  ZelSDK::CDataFileParser file;
  if (file.Parse(std::vector<unsigned char>(data, data + size)) != 0) return 0;
  ZelGame::CStandData stand;
  stand.Load(file, "fuzz.txt");
  stand.SetLevelSource([] { return 100.0f; });
  for (int i = 0; i < 40; ++i) {
    stand.Update();
    if (i == 5) stand.StartBlink();
    if (i == 20) stand.SetEyeAnimation(false);
    if (i == 30) stand.SetEyeAnimation(true);
  }
  stand.GetEyeCell();
  stand.GetMouthCell();
  return 0;
}
