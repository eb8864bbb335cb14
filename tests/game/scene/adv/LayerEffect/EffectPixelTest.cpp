// Chosen frames of every effect drawn on the GL stand-in under Xvfb with the demo's pictures: blank where
// the effect draws nothing, not blank where it draws, no draw failure in the log. Each frame is written
// as a PNG under the build folder (test-output/effects/<number>_<args>_f<frame>.png) for people to look at.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "engine/Graphic/RenderDeviceFixture.h"
#include "tests/game/scene/adv/LayerEffect/EffectPixelSupport.h"
#include "tests/game/scene/adv/LayerEffect/EffectPixelTable.h"
#include "tests/game/scene/adv/LayerEffect/EffectTestSupport.h"

namespace {

using namespace zeltest;

class EffectPixelTest : public EffectPixelFixture {};

std::string FileName(const PixelFrame& f) {
  char name[32];
  std::snprintf(name, sizeof name, "%03d", f.number);
  std::string s = f.edition == ZelSDK::EditionId::First ? std::string("first_") + name : std::string(name);
  for (int a : f.args) s += "_" + std::to_string(a);
  return s + "_f" + std::to_string(f.frame) + ".png";
}

TEST_F(EffectPixelTest, ChosenFramesOfEveryEffect) {
  CreateWindowed();
  const std::filesystem::path folder = std::filesystem::path(ZEL_BINARY_DIR) / "test-output" / "effects";
  std::filesystem::create_directories(folder);
  CapturedLog log;
  for (const PixelFrame& f : PixelFrames()) {
    // each row with its edition's classes and demo packs
    ZelSDK::ScopedEdition edition(f.edition);
    DemoPacks packs;
    ASSERT_TRUE(packs.Mounted());
    const std::string name = FileName(f);
    ZelSDK::RandomSeed(uint32_t(f.number));
    auto effect = BuildEffect(f.number, EffectArgs(f.args));
    ASSERT_TRUE(effect) << name;
    for (int i = 0; i < f.frame; ++i) effect->Update();
    int w = 0, h = 0;
    const std::vector<uint32_t> px = DrawEffectFrame(*effect, Color{0, 0, 0, 255}, &w, &h);
    const Box lit = LitBox(px, w, h);
    EXPECT_EQ(lit.right > 0, f.expect == PixelExpect::kDrawn) << name;
    EXPECT_TRUE(WritePng((folder / name).string(), w, h, px)) << name;
  }
  for (const LogLine& line : log.lines) EXPECT_EQ(line.message.find("描画失敗"), std::string::npos) << line.message;
}

}  // namespace
