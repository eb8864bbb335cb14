// The first edition's own effect forms on the recording driver: 022's strokes shared by every instance,
// 043 without blinking, 048's fixed composition with its pulsing overlay, and 061's swaying particles with
// their own fades and its pre-run rule.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Auxiliary/ZelRandom.h"
#include "engine/Graphic/RenderDeviceFixture.h"
#include "edition1/ZelEffect048FirstEdition.h"
#include "scene/adv/LayerEffect/ZelEffectSwordStrokes.h"
#include "scene/adv/LayerEffect/ZelFadingParticleEmitter.h"
#include "tests/game/scene/adv/LayerEffect/EffectTraceSignature.h"
#include "tests/game/scene/adv/LayerEffect/TimelineTestSupport.h"

namespace {

using namespace zeltest;
using ZelGame::CFadingParticleEmitter;
using ZelGame::CSwordStrokeEffect;
using ZelSDK::EditionId;
using ZelSDK::ScopedEdition;

class FirstEditionEffectsTest : public EffectTraceTest {};

TEST_F(FirstEditionEffectsTest, SwordStrokesAreOneStateSharedByEveryInstance022) {
  WriteNamedPicture(u8"adv\\effect\\022\\剣先.png", 256, 32);
  {
    ScopedEdition first(EditionId::First);
    auto a = BuildAs<CSwordStrokeEffect>(22, {0});
    auto b = BuildAs<CSwordStrokeEffect>(22, {0});
    ASSERT_TRUE(a && b);
    // two layers step the one state twice a frame
    for (int frame = 0; frame < 10; ++frame) {
      a->Update();
      b->Update();
    }
    EXPECT_EQ(a->Counter(), 20);
    EXPECT_EQ(b->Counter(), 20);
    EXPECT_EQ(a->Stroke(0).x.elapsed, 20);
    const auto drawnByA = Quads(*a), drawnByB = Quads(*b);
    ASSERT_EQ(drawnByA.size(), 2u);  // stroke 1 and its flash copy
    ASSERT_EQ(drawnByB.size(), 2u);
    EXPECT_FLOAT_EQ(drawnByA[0].corners[0].x, drawnByB[0].corners[0].x);
    // a third one's Init restarts the strokes of the others: variant 3 leaves only stroke 3, at 70
    auto c = BuildAs<CSwordStrokeEffect>(22, {3});
    ASSERT_TRUE(c);
    EXPECT_EQ(a->Counter(), 70);
    EXPECT_EQ(a->Stroke(0).start, -1);
    EXPECT_EQ(a->Stroke(1).start, -1);
    EXPECT_EQ(a->Stroke(2).start, 70);
    EXPECT_EQ(a->Stroke(0).x.elapsed, 0);
    const auto quads = Quads(*a);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].alpha, 255);
  }
  // the second edition's instances each keep their own
  auto a = BuildAs<CSwordStrokeEffect>(22, {0});
  auto b = BuildAs<CSwordStrokeEffect>(22, {2});
  ASSERT_TRUE(a && b);
  for (int frame = 0; frame < 10; ++frame) a->Update();
  EXPECT_EQ(a->Counter(), 10);
  EXPECT_EQ(b->Counter(), 34);
  EXPECT_EQ(a->Stroke(1).start, 34);
}

TEST_F(FirstEditionEffectsTest, CharacterNeverBlinksAndJittersEveryFrame043) {
  ScopedEdition first(EditionId::First);
  WriteEffectPicture("adv\\effect\\043\\satori00_16.png", 512, 512);
  WriteEffectPicture("adv\\effect\\043\\satori17_22.png", 256, 512);
  WriteEffectPicture("adv\\effect\\043\\bg00_11.png", 512, 512);
  WriteEffectPicture("adv\\effect\\043\\bg12_22.png", 512, 512);
  const float c = std::cos(-0.94247782f), s = std::sin(-0.94247782f);
  const float ox = -15.0f * 2.0f, oy = 180.0f * 1.4f;  // the top-left corner from the hot spot, scaled
  // the blinking mode's argument too is taken as no value
  for (const std::vector<int>& args : {std::vector<int>{}, std::vector<int>{1}}) {
    EffectTrace trace(rig_, BuildEffect(43, EffectArgs(args)));
    ASSERT_TRUE(trace);
    // the shakes the updates draw: a pair every frame
    std::vector<std::pair<int, int>> shakes;
    ZelSDK::RandomSeed(4300);
    for (int i = 0; i < 120; ++i) {
      const int x = ZelSDK::RandomRange(-7, 7), y = ZelSDK::RandomRange(-7, 7);
      shakes.emplace_back(x, y);
    }
    ZelSDK::RandomSeed(4300);
    for (int frame = 1; frame <= 120; ++frame) {
      const auto records = trace.RecordsAt(frame);
      ASSERT_EQ(records.size(), 2u) << frame;
      DecodedQuad character;
      ASSERT_TRUE(DecodeQuad(records[1], character));
      EXPECT_EQ(character.alpha, 255) << "args " << args.size() << " frame " << frame;
      const ZelSDK::Vector3 spot = PlanePoint(records[1], 0);
      const auto [sx, sy] = shakes[size_t(frame - 1)];
      EXPECT_NEAR(spot.x - (ox * c - oy * s), 300.0f + float(sx) - 0.5f, 0.02f) << frame;
      EXPECT_NEAR(spot.y - (ox * s + oy * c), 205.0f + float(sy) + 0.5f, 0.02f) << frame;
    }
  }
}

// A sprite file of four 64x64 sprites: animation 0 shows sprites 0 and 2, animation 1 sprites 1 and 3,
// two frames each.
void WriteFireSprites(TempDir& dir) {
  WriteEffectPicture("adv\\effect\\008_009\\fire.png", 256, 64);
  std::string s = "#FileName \"fire.png\"\n";
  for (int i = 0; i < 4; ++i)
    s += "#rect " + std::to_string(i) + " " + std::to_string(64 * i) + " 0 " + std::to_string(64 * i + 64) +
         " 64\n#sprite " + std::to_string(i) + " 32 32 0 0 " + std::to_string(i) + "\n";
  s += "#animation 0 0 2 2 2 \"loop\" 0\n#animation 1 1 2 3 2 \"loop\" 0\n";
  dir.Write("adv/effect/008_009/sprite.txt", s);
}

TEST_F(FirstEditionEffectsTest, FireCompositionInSixStepsWithItsPulse048) {
  ScopedEdition first(EditionId::First);
  WriteFireSprites(dir_);
  WriteEffectPicture("adv\\effect\\048\\bg01.png", 256, 192);
  WriteEffectPicture("adv\\effect\\048\\bg02.png", 512, 298);
  WriteEffectPicture("adv\\effect\\048\\Parts01.png", 100, 250);
  // any argument count makes the one composition
  for (const std::vector<int>& args : {std::vector<int>{}, std::vector<int>{1}, std::vector<int>{2, 3}})
    EXPECT_TRUE(BuildEffect(48, EffectArgs(args))) << args.size();
  auto fire = BuildAs<ZelGame::CLayerDrawEffect048Fire>(48, {});
  ASSERT_TRUE(fire);
  EffectTrace trace(rig_, fire);
  // The sprites of this edition draw from the vertex buffers of their file, which the recorder does not
  // record: steps 2 and 5 show as the players' own state below.
  const std::vector<std::string> frame0 = {
      "bg01:0,0,256,192@255",                                          // 1 the backdrop
      "bg02:0,0,512,298@255",         "+bg02:0,0,512,298@51",          // 3 the foreground, its pulsing copy
      "parts01:0,0,100,250@255",                                       // 4 the centre piece
      "+fill:0,0,640,230#c26c00@210", "+fill:0,140,640,480#000000@0",  // 6 the warm light
  };
  EXPECT_EQ(trace.WordsAt(0), frame0);
  const auto records = trace.RecordsAt(0);
  ASSERT_EQ(records.size(), frame0.size());
  EXPECT_EQ(records.back().colors[2].Word(), 0xF8A05100u);  // the second fill's bottom corners
  const auto quads = trace.QuadsAt(0);
  ASSERT_EQ(quads.size(), 4u);
  ExpectCut(quads[0], {"adv\\effect\\048\\bg01.png", {0, 0, 256, 192}, {320, 240}, {128, 96}, {2.52f, 2.52f}}, "bg01");
  ExpectCut(quads[1], {"adv\\effect\\048\\bg02.png", {0, 0, 512, 298}, {320, -2}, {256, 298}, {1.26f, 1.26f}}, "bg02");
  ExpectCut(quads[2], {"adv\\effect\\048\\bg02.png", {0, 0, 512, 298}, {320, -2}, {256, 298}, {1.26f, 1.26f}, 0, 51},
            "bg02 copy");
  ExpectCut(quads[3], {"adv\\effect\\048\\Parts01.png", {0, 0, 100, 250}, {320, 40}, {50, 250}}, "parts01");
  // the pulse swings 51 down to 0 and back over 12 frames, for ever
  const int pulse[13] = {51, 42, 34, 25, 17, 8, 0, 8, 17, 25, 34, 42, 51};
  for (int cycle = 0; cycle < 3; ++cycle)
    for (int k = 0; k < 12; ++k) {
      const int frame = 12 * cycle + k;
      const auto words = trace.WordsAt(frame);
      ASSERT_EQ(words.size(), frame0.size()) << frame;
      EXPECT_EQ(words[2], "+bg02:0,0,512,298@" + std::to_string(pulse[k])) << frame;
      EXPECT_EQ(fire->Pulse(), pulse[k]) << frame;
    }
}

// The sprites of the first edition need vertex buffers, which only a device on a real driver makes.
class FirstEditionFireSpritesTest : public RenderDeviceTest {};

TEST_F(FirstEditionFireSpritesTest, BothPlayersStepTheirAnimations048) {
  ScopedEdition first(EditionId::First);
  CreateWindowed();
  TempDir dir;
  WriteFireSprites(dir);
  CapturedLog log;
  auto fire = BuildAs<ZelGame::CLayerDrawEffect048Fire>(48, {});
  ASSERT_TRUE(fire);
  ASSERT_TRUE(fire->FirstSprite().IsLoaded());
  ASSERT_TRUE(fire->SecondSprite().IsLoaded());
  EXPECT_EQ(fire->FirstSprite().GetAnimationIndex(), 0);
  EXPECT_EQ(fire->SecondSprite().GetAnimationIndex(), 1);
  // the first step shows from Init to its end (three frames), the others two frames each
  for (int frame = 0; frame < 12; ++frame) {
    const bool later = frame >= 3 && ((frame - 3) / 2) % 2 == 0;
    EXPECT_EQ(fire->FirstSprite().GetSpriteIndex(), later ? 2 : 0) << frame;
    EXPECT_EQ(fire->SecondSprite().GetSpriteIndex(), later ? 3 : 1) << frame;
    fire->Update();
  }
}

// Twelve values of the first edition's 061: a box, speed 1, falling at -90 degrees, size factor 10 (a sway
// of -1 to 1), one particle every 10 frames, the mode and the pre-run.
std::vector<int> Swaying061(int mode, int preRun) {
  return {-200, 800, 840, -900, -1000, 1000, 1000, -90, 10000, -10, mode, preRun};
}

TEST_F(FirstEditionEffectsTest, ParticlesSwayAndFadeByTheirOwnTweens061) {
  WriteEffectPicture("adv\\effect\\061\\parts01.png", 64, 64);
  ScopedEdition first(EditionId::First);
  for (int mode : {0, 1, 2}) {
    const std::string what = "mode " + std::to_string(mode);
    ZelSDK::RandomSeed(61);
    auto emitter = std::dynamic_pointer_cast<CFadingParticleEmitter>(BuildEffect(61, EffectArgs(Swaying061(mode, -1))));
    ASSERT_TRUE(emitter) << what;
    // a negative pre-run fills 600 frames: ages 600, 590, ... 10, each tween as far on as its age
    const auto& particles = emitter->Particles();
    ASSERT_EQ(particles.size(), 60u) << what;
    for (size_t k = 0; k < particles.size(); ++k) {
      const int age = 600 - 10 * int(k);
      const CFadingParticleEmitter::Particle& p = particles[k];
      EXPECT_EQ(p.sway.elapsed, age % 300) << what << " age " << age;
      EXPECT_FLOAT_EQ(p.sway.start, -1.0f);
      EXPECT_FLOAT_EQ(p.sway.end, 1.0f);
      EXPECT_EQ(p.sway.duration, 300);
      EXPECT_EQ(p.alpha.elapsed, std::min(age, 60)) << what << " age " << age;
      EXPECT_EQ(p.alpha.start, 0);
      EXPECT_EQ(p.alpha.end, 255);
      EXPECT_EQ(p.state, CFadingParticleEmitter::kFadingIn);
    }
    // the draw: no emitter alpha, each particle at its own fade (age 10: 255 x 10 / 60)
    const auto records = DrawFrame(*emitter);
    ASSERT_EQ(records.size(), 1u) << what;
    EXPECT_EQ(records[0].Vertex<ZelGame::EffectVertex>(0).color >> 24, 255u) << what;
    EXPECT_EQ(records[0].Vertex<ZelGame::EffectVertex>(6 * 59).color >> 24, 42u) << what;
    // an update: x moves by its velocity and, in modes 0 and 1, by the sway's value before it steps
    std::vector<CFadingParticleEmitter::Particle> before(particles.begin(), particles.end());
    emitter->Update();
    for (size_t k = 0; k < before.size(); ++k) {
      const CFadingParticleEmitter::Particle& was = before[k];
      const float sway = mode < 2 ? was.sway.GetValue() : 0.0f;
      EXPECT_NEAR(particles[k].position.x, was.position.x + was.velocity.x + sway, 1e-3f) << what << " " << k;
      EXPECT_EQ(particles[k].sway.elapsed, (was.sway.elapsed + 1) % 300) << what << " " << k;
    }
    // the particles of age 60 and more have finished fading in: flying from their first update
    EXPECT_EQ(particles[0].state, CFadingParticleEmitter::kFlying);
    EXPECT_EQ(particles[54].state, CFadingParticleEmitter::kFlying);   // age 60
    EXPECT_EQ(particles[55].state, CFadingParticleEmitter::kFadingIn);  // age 50
    // age 290's sway runs out after ten updates: it swings back from 1 to -1
    for (int i = 1; i < 10; ++i) emitter->Update();
    EXPECT_FLOAT_EQ(particles[31].sway.start, 1.0f) << what;
    EXPECT_FLOAT_EQ(particles[31].sway.end, -1.0f) << what;
    EXPECT_EQ(particles[31].sway.elapsed, 0) << what;
  }
  // a positive pre-run is ignored; the second edition pre-runs it
  auto none = std::dynamic_pointer_cast<CFadingParticleEmitter>(BuildEffect(61, EffectArgs(Swaying061(0, 1000))));
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->Particles().empty());
  EXPECT_EQ(none->Configuration().alpha, 255);
  ScopedEdition second(EditionId::Second);
  auto filled = std::dynamic_pointer_cast<CFadingParticleEmitter>(BuildEffect(61, EffectArgs(Swaying061(0, 1000))));
  ASSERT_TRUE(filled);
  EXPECT_EQ(filled->Particles().size(), 100u);
  EXPECT_FLOAT_EQ(filled->Particles()[0].sway.duration, 0);  // no sway in the second edition
}

}  // namespace
