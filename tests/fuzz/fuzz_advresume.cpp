// Feeds the input to the adventure scene's Load as resume bytes, once as it is and once packed behind the
// packed form's header, on a scene without a window or devices; then steps its layers, saves it and
// loads the saved bytes back. Each input runs in both editions (their resume forms and command tables),
// over a game application made in that edition. The scene's script is a small file of its own folder.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Auxiliary/ZelEdition.h"
#include "Auxiliary/ZelWarningLog.h"
#include "Auxiliary/ZelZlib.h"
#include "scene/adv/ZelSceneAdvImpl.h"
#include "shell/ZelGameApplication.h"

namespace {

char g_folder[] = "/tmp/zel_fuzz_resume_XXXXXX";

void RemoveFolder() {
  std::remove((std::string(g_folder) + "/script/script201.txt").c_str());
  rmdir((std::string(g_folder) + "/script").c_str());
  rmdir(g_folder);
}

void MakeFolder() {
  if (!mkdtemp(g_folder) || chdir(g_folder) != 0 || mkdir("script", 0700) != 0) std::abort();
  std::atexit(RemoveFolder);
  FILE* f = std::fopen("script/script201.txt", "wb");
  if (!f) std::abort();
  std::fputs("<Create 5 20 20 255 0 0 0>\nA page.<PW>\nB<LW>C<PW>\n", f);
  std::fclose(f);
}

std::vector<unsigned char> Packed(const uint8_t* data, size_t size) {
  std::vector<unsigned char> out(128 + size + 64, 0);
  int packed = 0;
  const int length = static_cast<int>(size);
  if (ZelSDK::DeflateBuffer(data, length, out.data() + 128, static_cast<int>(out.size() - 128), packed) != 0)
    return {};
  out.resize(128 + static_cast<size_t>(packed));
  std::memcpy(out.data(), "ZFPFile", 8);
  for (int i = 0; i < 4; ++i) out[8 + size_t(i)] = static_cast<unsigned char>(unsigned(length) >> (8 * i));
  return out;
}

void LoadOnce(ZelGame::CGameApplication& app, const std::vector<unsigned char>& bytes) {
  ZelGame::CSceneAdvImpl scene;
  scene.m_app = &app;
  scene.m_commandMap.Build();
  if (scene.Load(bytes) != 0) return;
  for (int i = 0; i < 3; ++i) scene.UpdateLayers();
  std::vector<unsigned char> saved;
  scene.Save(saved);
  ZelGame::CSceneAdvImpl again;
  again.m_app = &app;
  again.m_commandMap.Build();
  again.Load(saved);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static ZelGame::CGameApplication** apps = [] {
    ZelSDK::SetWarningLogHandler(0, [](const char*, int, int, const char*) { return 0; });
    MakeFolder();
    static ZelGame::CGameApplication* made[2];
    const ZelSDK::EditionId editions[2] = {ZelSDK::EditionId::Second, ZelSDK::EditionId::First};
    for (int e = 0; e < 2; ++e) {
      ZelSDK::SetEdition(editions[e]);
      made[e] = new ZelGame::CGameApplication();
      made[e]->GetSystemData().SetDefaults();
    }
    return made;
  }();
  if (size > (1u << 20)) return 0;
  const std::vector<unsigned char> packed = Packed(data, size);
  const ZelSDK::EditionId editions[2] = {ZelSDK::EditionId::Second, ZelSDK::EditionId::First};
  for (int e = 0; e < 2; ++e) {
    ZelSDK::SetEdition(editions[e]);
    LoadOnce(*apps[e], std::vector<unsigned char>(data, data + size));
    if (!packed.empty()) LoadOnce(*apps[e], packed);
  }
  ZelSDK::SetEdition(ZelSDK::EditionId::Second);
  return 0;
}
