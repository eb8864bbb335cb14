// The sprite-set effects 004, 005, 008, 009, 048, 051 and 064 to 067, frame by frame on the recording
// driver, with sprite files of their own written as loose files: frame n is the draw after the n-th Update.
#include <gtest/gtest.h>

#include <string>

#include "scene/adv/LayerEffect/ZelFireBackdropEffects.h"
#include "scene/adv/LayerEffect/ZelSpriteActionEffects.h"
#include "scene/adv/LayerEffect/ZelSpriteBackdropEffects.h"
#include "tests/game/scene/adv/LayerEffect/EffectTestSupport.h"

namespace {

using namespace zeltest;
using ZelGame::CLayerDrawEffect004;
using ZelGame::CLayerDrawEffect005;
using ZelGame::CLayerDrawEffect008;
using ZelGame::CLayerDrawEffect051;
using ZelGame::CSpriteBackdropEffect;

class SpriteSetEffectsTest : public EffectTraceTest {
 protected:
  template <class Effect>
  std::shared_ptr<Effect> Make(int number, std::initializer_list<int> args) {
    auto effect = std::dynamic_pointer_cast<Effect>(BuildEffect(number, EffectArgs(args)));
    EXPECT_TRUE(effect) << number;
    return effect;
  }
  // A sprite file of 16 sprites (64x64 cells of its picture) with the animations given as step lists.
  void WriteSprites(const std::string& folder, const std::string& name, const std::vector<std::string>& animations) {
    WriteEffectPicture(folder + "\\sprites.png", 256, 256);
    std::string s = "#FileName \"sprites.png\"\n";
    for (int i = 0; i < 16; ++i) {
      const int x = 64 * (i % 4), y = 64 * (i / 4);
      s += "#rect " + std::to_string(i) + " " + std::to_string(x) + " " + std::to_string(y) + " " +
           std::to_string(x + 64) + " " + std::to_string(y + 64) + "\n#sprite " + std::to_string(i) + " 32 32 0 0 " +
           std::to_string(i) + "\n";
    }
    for (size_t a = 0; a < animations.size(); ++a) s += "#animation " + std::to_string(a) + " " + animations[a] + "\n";
    std::string path = folder + "\\" + name;
    for (char& c : path)
      if (c == '\\') c = '/';
    dir_.Write(path, s);
  }
};

size_t CountKind(const std::vector<DrawRecord>& records, DrawRecord::Kind kind) {
  size_t n = 0;
  for (const DrawRecord& r : records) n += r.kind == kind;
  return n;
}

TEST_F(SpriteSetEffectsTest, SpeedScene004LoopsForEver) {
  WriteEffectPicture("adv\\effect\\004\\parts01.png", 512, 256);
  WriteEffectPicture("adv\\effect\\004\\parts02.png", 256, 256);
  WriteSprites("adv\\effect\\004", "sprite.txt", {"0 4 1 4 \"loop\" 0", "2 3 3 3 \"loop\" 0"});
  auto scene = Make<CLayerDrawEffect004>(4, {});
  ASSERT_TRUE(scene);
  int frame = 0;
  // (frame, elapsed of sweep 0, of sweep 3): sweep 3 runs three frames behind sweep 0, for ever
  const int frames[][3] = {{0, 3, 0}, {1, 4, 1}, {3, 0, 3}, {6, 3, 0}, {601, 4, 1}, {6000, 3, 0}};
  for (const auto& f : frames) {
    for (; frame < f[0]; ++frame) scene->Update();
    EXPECT_EQ(scene->SweepAt(0).x.elapsed, f[1]) << "frame " << f[0];
    EXPECT_EQ(scene->SweepAt(3).x.elapsed, f[2]) << "frame " << f[0];
    const auto records = DrawFrame(*scene);
    std::vector<DecodedQuad> quads;
    for (const DrawRecord& r : records) {
      DecodedQuad q;
      if (DecodeQuad(r, q)) quads.push_back(q);
    }
    // the background over the screen, the six sweeps, then the two groups' four sprites each
    ASSERT_GE(quads.size(), 7u);
    ExpectCorners(quads[0], ExpectedCorners({0, 480}, {0, 0}, 256, 256, {2.5f, 1.875f}), "background");
    const float ys[6] = {490, 74, 360, 186, 430, 333};
    for (int k = 0; k < 6; ++k) {
      const float x = 640.0f - 1152.0f * float(scene->SweepAt(k).x.elapsed) / 6.0f;
      ExpectCorners(quads[size_t(1 + k)], ExpectedCorners({x, ys[k]}, {0, 0}, 256, k % 3 == 0 ? 96 : k % 3 == 1 ? 64 : 96, {2, 2}),
                    "sweep " + std::to_string(k) + " frame " + std::to_string(f[0]));
    }
    EXPECT_EQ(records.size(), 7u + 8u);
  }
  EXPECT_EQ(scene->SweepAt(0).cycles, 1000);
}

TEST_F(SpriteSetEffectsTest, Attack005) {
  WriteEffectPicture("adv\\effect\\005\\bg.bmp", 640, 480);
  WriteEffectPicture("adv\\effect\\005\\bom.png", 512, 512);
  WriteEffectPicture("adv\\effect\\005\\eimu.png", 128, 256);
  // hit sprites run once and stay on their last step; the explosion runs 10 frames and stops
  WriteSprites("adv\\effect\\005", "sprite.txt", {"0 2 1 2 \"loop\" 0", "2 3 3 9999", "4 3 5 9999", "6 9999", "7 9999"});
  WriteSprites("adv\\effect\\005", "bom.txt", {"8 5 9 5"});
  auto attack = Make<CLayerDrawEffect005>(5, {});
  ASSERT_TRUE(attack);
  struct Frame {
    int frame;
    size_t sprites;   // flyers + 4 hit sprites per arrived flyer + the explosion
    int whiteOut;     // -1: none
    int eimuAlpha;    // the second cell's, -1: not drawn
  } frames[] = {
      {0, 2, -1, -1},  {1, 2, -1, -1},   {7, 2, -1, -1},   {8, 1 + 4, 204, 255}, {13, 5, -1, 255},
      {14, 8, 204, 240}, {16, 8, -1, 208}, {24, 8, -1, 80}, {28, 8, -1, 16},      {29, 9, -1, -1},
      {31, 9, 6, -1},  {40, 9, 60, -1},  {41, 8, 66, -1},  {46, 8, 186, -1},     {55, 8, 255, -1},
      {75, 8, 255, -1}, {76, 8, 252, -1}, {87, 8, 21, -1},  {88, 8, -1, -1},      {500, 8, -1, -1},
  };
  int frame = 0;
  for (const Frame& f : frames) {
    for (; frame < f.frame; ++frame) attack->Update();
    const std::string what = "frame " + std::to_string(f.frame);
    const auto records = DrawFrame(*attack);
    EXPECT_EQ(CountKind(records, DrawRecord::kPrimitive), f.sprites) << what;
    int fill = -1, eimu = -1, flash = -1;
    for (const DrawRecord& r : records) {
      if (r.kind == DrawRecord::kFillRect2D) fill = r.colors[0].a;
      if (r.kind == DrawRecord::kTexture2D && r.src.left == 64) eimu = r.colors[0].a;
      if (r.kind == DrawRecord::kTexture2DScale) flash = r.colors[0].a;
    }
    EXPECT_EQ(fill, f.whiteOut) << what;
    EXPECT_EQ(eimu, f.eimuAlpha) << what;
    const int flashes[4] = {128, 255, 255, 128};
    EXPECT_EQ(flash, f.frame >= 24 && f.frame <= 27 ? flashes[f.frame - 24] : -1) << what;
  }
  // the hit sprites keep their last state
  EXPECT_EQ(attack->Hit(0).GetSpriteIndex(), 3);
  EXPECT_EQ(attack->Hit(6).GetSpriteIndex(), 5);
  EXPECT_TRUE(attack->Explosion().IsStopped());
}

TEST_F(SpriteSetEffectsTest, FireBackdrop008Embers) {
  WriteSprites("adv\\effect\\008_009", "sprite.txt", {"0 4 1 4 \"loop\" 0", "2 4 3 4 \"loop\" 0"});
  WriteSprites("adv\\effect\\008_009", "hirahira.txt", {"4 4 \"loop\" 0", "5 4 \"loop\" 0", "6 4 \"loop\" 0"});
  auto fire = Make<CLayerDrawEffect008>(8, {});
  ASSERT_TRUE(fire);
  // (ember, restart period): 200, 640 and 426 moving frames and one restart frame
  const int periods[3] = {641, 427, 201};
  const float startX[3] = {-23.0f, 243.0f, 50.0f};
  for (int frame = 1; frame <= 1300; ++frame) {
    fire->Update();
    for (int i = 0; i < 3; ++i) {
      const auto& e = fire->EmberAt(i);
      ASSERT_GE(e.speedY, 0.0f) << "ember " << i << " frame " << frame;
      const bool restarted = frame % periods[i] == 0;
      if (restarted) {
        EXPECT_FLOAT_EQ(e.position.x, startX[i]) << "ember " << i << " frame " << frame;
      } else {
        EXPECT_NE(e.position.x, startX[i]) << "ember " << i << " frame " << frame;
      }
    }
  }
  // the gradient over the screen: transparent at the top, full at the bottom, additive
  const auto records = DrawFrame(*fire);
  ASSERT_FALSE(records.empty());
  const DrawRecord& glow = records.back();
  ASSERT_EQ(glow.kind, DrawRecord::kFillRect2D);
  EXPECT_EQ(glow.colors[0].Word(), 0x00F26522u);
  EXPECT_EQ(glow.colors[3].Word(), 0xFFF26522u);
}

TEST_F(SpriteSetEffectsTest, BackdropFamilyModes) {
  WriteSprites("adv\\effect\\008_009", "sprite.txt", {"0 4 1 4 \"loop\" 0", "2 4 3 4 \"loop\" 0"});
  struct Case {
    int number;
    const char* folder;
    int height;
  } cases[] = {{48, "adv\\effect\\048", 298}, {64, "adv\\effect\\064", 384}, {65, "adv\\effect\\065", 384},
               {66, "adv\\effect\\066", 298}, {67, "adv\\effect\\067", 384}};
  for (const Case& c : cases) {
    const std::string folder = c.folder;
    WriteEffectPicture(folder + "\\bg01.png", 256, 192);
    WriteEffectPicture(folder + "\\bg02.png", 512, c.height);
    // mode 0: bg01, the sprite twice, bg02 and its additive copy, always at alpha 51
    auto backdrop = Make<CSpriteBackdropEffect>(c.number, {0});
    ASSERT_TRUE(backdrop);
    for (int frame = 0; frame <= 40; ++frame) {
      std::vector<DecodedQuad> bg02;
      const auto records = DrawFrame(*backdrop);
      for (const DrawRecord& r : records) {
        DecodedQuad q;
        if (DecodeQuad(r, q) && q.picture == folder + "\\bg02.png") bg02.push_back(q);
      }
      ASSERT_EQ(bg02.size(), 2u) << c.number;
      EXPECT_EQ(bg02[0].alpha, 255);
      EXPECT_EQ(bg02[1].alpha, 51) << c.number << " frame " << frame;
      EXPECT_FLOAT_EQ(bg02[1].texels.bottom, float(c.height));
      EXPECT_EQ(CountKind(records, DrawRecord::kPrimitive), 5u);  // bg01, the sprite twice, bg02 twice
      backdrop->Update();
    }
    EXPECT_FALSE(backdrop->LightSprite().IsLoaded());
    // mode 1: the sprite twice and two fills; bg01 and bg02 are never loaded
    auto light = Make<CSpriteBackdropEffect>(c.number, {1});
    for (int frame = 0; frame < 5; ++frame) {
      const auto records = DrawFrame(*light);
      EXPECT_EQ(CountKind(records, DrawRecord::kFillRect2D), 2u);
      for (const DrawRecord& r : records) EXPECT_EQ(r.textureName.find("bg0"), std::string::npos) << r.textureName;
      light->Update();
    }
    EXPECT_FALSE(light->BackdropSprite().IsLoaded());
    // mode 2: nothing loaded, stepped or drawn
    auto none = Make<CSpriteBackdropEffect>(c.number, {2});
    for (int frame = 0; frame < 5; ++frame) {
      EXPECT_TRUE(DrawFrame(*none).empty());
      none->Update();
    }
    EXPECT_FALSE(none->BackdropSprite().IsLoaded());
    EXPECT_FALSE(none->LightSprite().IsLoaded());
  }
  // 064 to 067 are not in the first edition
  ZelSDK::ScopedEdition first(ZelSDK::EditionId::First);
  for (int number : {64, 65, 66, 67}) EXPECT_FALSE(BuildEffect(number, EffectArgs({0}))) << number;
}

TEST_F(SpriteSetEffectsTest, Composition051CellsAndFlicker) {
  WriteSprites("adv\\effect\\008_009", "sprite.txt", {"0 4 1 4 \"loop\" 0", "2 4 3 4 \"loop\" 0"});
  WriteEffectPicture("adv\\effect\\051\\Parts01.png", 512, 512);
  WriteEffectPicture("adv\\effect\\051\\Parts02.png", 640, 480);
  auto composition = Make<CLayerDrawEffect051>(51, {});
  ASSERT_TRUE(composition);
  const float cellLeft[8] = {256, 384, 256, 384, 256, 384, 256, 384};
  const float cellTop[8] = {1, 1, 129, 129, 257, 257, 385, 385};
  // (frame, cell, flicker): cells 0 to 7 in each 32-frame cycle; the flicker 12, up to 58 in 6 frames,
  // back to 12 in 6, held one frame while it starts again
  const int frames[][3] = {{0, 0, 12},  {3, 0, 35},  {4, 1, 42},  {6, 1, 58},  {12, 3, 12}, {13, 3, 12},
                           {19, 4, 58}, {26, 6, 12}, {31, 7, 50}, {32, 0, 58}, {63, 7, 19}, {64, 0, 12}};
  int frame = 0;
  for (const auto& f : frames) {
    for (; frame < f[0]; ++frame) composition->Update();
    const std::string what = "frame " + std::to_string(f[0]);
    const auto quads = Quads(*composition);
    // Parts01's screen, Parts02, the flicker, the cell, the flicker again
    ASSERT_EQ(quads.size(), 5u) << what;
    EXPECT_EQ(quads[1].picture, "adv\\effect\\051\\parts02.png");
    EXPECT_EQ(quads[2].alpha, f[2]) << what;
    EXPECT_EQ(quads[4].alpha, f[2]) << what;
    EXPECT_FLOAT_EQ(quads[3].texels.left, cellLeft[f[1]]) << what;
    EXPECT_FLOAT_EQ(quads[3].texels.top, cellTop[f[1]]) << what;
  }
  EXPECT_EQ(composition->CellCycles(), 2u);
}

}  // namespace
