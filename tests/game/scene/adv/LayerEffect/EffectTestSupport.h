#pragma once
// Shared helpers of the effect tests: script argument lists, the demo's picture packs, and running an
// effect frame by frame on the recording driver.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "Auxiliary/ZelDataFileParser.h"
#include "Auxiliary/FileIO/ZelPackFile.h"
#include "Auxiliary/ZelEdition.h"
#include "shell/ZelPackMount.h"
#include "Auxiliary/ZelRandom.h"
#include "engine/Graphic/RenderDeviceFixture.h"
#include "scene/adv/LayerEffect/ZelEffectForms.h"
#include "scene/adv/LayerEffect/ZelEffectMakers.h"
#include "support/CapturedLog.h"
#include "support/EffectRecorder.h"
#include "support/TempDir.h"

namespace zeltest {

inline ZelSDK::CDataTag EffectArgs(std::initializer_list<int> values) {
  ZelSDK::CDataTag tag;
  for (int v : values) tag.AddNumber(v);
  return tag;
}

inline ZelSDK::CDataTag EffectArgs(const std::vector<int>& values) {
  ZelSDK::CDataTag tag;
  for (int v : values) tag.AddNumber(v);
  return tag;
}

// The demo's packs of the build folder, mounted for the life of the object; false when not built.
class DemoPacks {
 public:
  DemoPacks() : previous_(std::filesystem::current_path()) {
    const bool second = ZelSDK::Edition().id == ZelSDK::EditionId::Second;
    const std::filesystem::path folder =
        std::filesystem::path(ZEL_BINARY_DIR) / (second ? "second-edition" : "first-edition");
    if (!std::filesystem::exists(folder / "adv.dat")) return;
    std::filesystem::current_path(folder);
    ZelSDK::CPackFileManager::GetInstance().RemoveAll();
    ZelGame::MountPackArchives();
    mounted_ = true;
  }
  ~DemoPacks() {
    ZelSDK::CPackFileManager::GetInstance().RemoveAll();
    std::filesystem::current_path(previous_);
  }
  DemoPacks(const DemoPacks&) = delete;
  DemoPacks& operator=(const DemoPacks&) = delete;
  bool Mounted() const { return mounted_; }

 private:
  std::filesystem::path previous_;
  bool mounted_ = false;
};

// Writes a picture of one colour as a loose PNG file below the current folder at the asset path
// (backslashes; the path given in UTF-8).
inline void WriteEffectPicture(const std::string& assetPath, int width, int height, uint32_t argb = 0xFF808080u) {
  std::string path = assetPath;
  for (char& c : path)
    if (c == '\\') c = '/';
  const std::filesystem::path file(path);
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  ASSERT_TRUE(WritePng(path, width, height, std::vector<uint32_t>(size_t(width) * size_t(height), argb))) << path;
}

// Builds the effect as the host's factory does; nullptr when nothing is created.
inline std::shared_ptr<ZelGame::ILayerDrawEffect> BuildEffect(int number, const ZelSDK::CDataTag& args) {
  const auto init = ZelGame::EffectInitFor(ZelSDK::Edition().id, number, args);
  if (!init) return nullptr;
  const ZelGame::EffectMaker maker = ZelGame::FindEffectMaker(ZelSDK::Edition().id, number);
  return maker ? maker(*init) : nullptr;
}

// A recording rig in a temporary game folder, with the log captured.
class EffectTraceTest : public ::testing::Test {
 protected:
  // The records of one Draw.
  template <class Drawable>
  std::vector<DrawRecord> DrawFrame(Drawable& effect) {
    rig_.Driver().TakeRecords();
    effect.Draw(rig_.Device());
    return rig_.Driver().TakeRecords();
  }
  // The decoded quads of one Draw (records that are no quads are skipped).
  template <class Drawable>
  std::vector<DecodedQuad> Quads(Drawable& effect) {
    std::vector<DecodedQuad> out;
    for (const DrawRecord& r : DrawFrame(effect)) {
      DecodedQuad q;
      if (DecodeQuad(r, q)) out.push_back(q);
    }
    return out;
  }

  TempDir dir_;
  CapturedLog log_;
  EffectRig rig_;
};

inline void ExpectCorners(const DecodedQuad& q, const std::array<Vector2, 4>& expected, const std::string& what) {
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(q.corners[i].x, expected[i].x, 0.02f) << what << " corner " << i;
    EXPECT_NEAR(q.corners[i].y, expected[i].y, 0.02f) << what << " corner " << i;
  }
}

}  // namespace zeltest
