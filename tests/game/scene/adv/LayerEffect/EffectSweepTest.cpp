// Every effect number of both editions, run for 600 frames with every argument list of the sweep table,
// once with the demo's pictures and once with no pack mounted: no crash, finite coordinates, source
// rectangles inside their pictures, live objects within the limit, and the device's world matrix and
// render states back at their defaults after every Draw. Then each number's round trip: saved, written,
// parsed and loaded after the original is gone, it draws the same frames from the same seed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "scene/adv/LayerEffect/ZelEffectLimits.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffect.h"
#include "scene/adv/ZelEraseTransition.h"
#include "tests/game/scene/adv/LayerEffect/EffectSweepTable.h"
#include "tests/game/scene/adv/LayerEffect/EffectTestSupport.h"

namespace {

using namespace zeltest;
using ZelGame::CLayerDrawEffect;
using ZelSDK::EditionId;

std::string Describe(EditionId edition, bool packs, const SweepRow& row) {
  std::string s = edition == EditionId::First ? "first edition" : "second edition";
  s += packs ? ", demo packs, (" : ", no packs, (";
  for (size_t i = 0; i < row.args.size(); ++i) s += (i ? " " : "") + std::to_string(row.args[i]);
  return s + ")";
}

bool Finite(float v) { return std::isfinite(v); }

// The problems of one frame's records, "" when none.
std::string CheckRecords(const std::vector<DrawRecord>& records, bool accepted, int number) {
  std::string problems;
  for (const DrawRecord& r : records) {
    if (r.kind == DrawRecord::kPrimitive) {
      for (size_t i = 0; i < r.VertexCount(); ++i) {
        float xyz[3];
        std::memcpy(xyz, r.bytes.data() + i * size_t(r.vertexSize), sizeof xyz);
        if (!Finite(xyz[0]) || !Finite(xyz[1]) || !Finite(xyz[2])) problems += "vertex not finite; ";
      }
      for (float m : {r.world._11, r.world._22, r.world._33, r.world._41, r.world._42, r.world._43})
        if (!Finite(m)) problems += "world matrix not finite; ";
      DecodedQuad q;
      if (accepted && DecodeQuad(r, q) && r.state.texture[0]) {
        const float w = float(r.state.texture[0]->GetWidth()), h = float(r.state.texture[0]->GetHeight());
        const float e = 0.01f;
        for (float u : {q.texels.left, q.texels.right})
          if (u < -e || u > w + e) problems += "source rectangle outside " + q.picture + "; ";
        for (float v : {q.texels.top, q.texels.bottom})
          if (v < -e || v > h + e) problems += "source rectangle outside " + q.picture + "; ";
      }
    } else {
      for (float v : {r.pos.x, r.pos.y, r.scale.x, r.scale.y, r.hot.x, r.hot.y, r.rect.left, r.rect.top, r.rect.right,
                      r.rect.bottom, r.angle})
        if (!Finite(v)) problems += "slot argument not finite; ";
    }
  }
  for (const LiveRule& rule : LiveRules()) {
    if (rule.number != number) continue;
    size_t live = 0;
    if (rule.count == LiveCount::kDraws) live = records.size();
    for (const DrawRecord& r : records)
      if (rule.count == LiveCount::kHalfPrimitives) live = std::max(live, size_t(std::max(r.count, 0)) / 2);
    if (live > ZelGame::kEffectMaxLiveObjects) problems += "too many live objects; ";
  }
  return problems;
}

class EffectSweep : public ::testing::TestWithParam<int> {};

TEST_P(EffectSweep, SixHundredFramesOfEveryArgumentList) {
  const int number = GetParam();
  TempDir dir;  // no loose pictures
  CapturedLog log;
  for (EditionId edition : {EditionId::Second, EditionId::First}) {
    ZelSDK::ScopedEdition scoped(edition);
    for (bool packs : {true, false}) {
      std::unique_ptr<DemoPacks> mounted;
      if (packs) {
        mounted = std::make_unique<DemoPacks>();
        ASSERT_TRUE(mounted->Mounted()) << "the demo packs of the build folder";
      }
      EffectRig rig;
      for (const SweepRow& row : SweepRowsOf(number)) {
        const std::string what = Describe(edition, packs, row);
        ZelSDK::RandomSeed(uint32_t(number));
        CLayerDrawEffect host;
        host.Create(number, EffectArgs(row.args));
        const bool accepted = row.accepted && host.GetEffect() != nullptr;
        bool pictured = false;  // some draw of an accepted form shows a picture or a fill
        for (int frame = 0; frame <= 600; ++frame) {
          if (frame > 0) host.Update();
          host.Draw(ZelGame::CEraseTransition(), ZelGame::LayerDrawParam(), rig.Device(), 0);
          const auto records = rig.Driver().TakeRecords();
          for (const DrawRecord& r : records)
            pictured = pictured || !r.textureName.empty() || r.kind == DrawRecord::kFillRect2D ||
                       (r.kind == DrawRecord::kPrimitive && r.type == 1);  // lines have no picture
          const std::string problems = CheckRecords(records, accepted, number);
          std::string states;
          const bool defaults = rig.StatesAreDefault(&states);
          if (!problems.empty() || !defaults) {
            ADD_FAILURE() << what << " frame " << frame << ": " << problems << states;
            break;
          }
        }
        if (packs && accepted) {
          EXPECT_TRUE(pictured) << what << ": nothing drawn with the demo's pictures";
        }
      }
    }
  }
}

// The draws of `frames` frames of a host (frame 0 drawn before the first update).
std::vector<std::vector<DrawRecord>> RunHost(CLayerDrawEffect& host, EffectRig& rig, int frames) {
  // Every run starts from the same states: effects that begin with a fill or with the blend mode the layer
  // left would otherwise record what the previous run left behind.
  rig.Device().SetDefaultRenderStates();
  rig.Device().SetBlendMode(0);
  ZelSDK::Matrix identity;
  plat::D3DXMatrixIdentity(&identity);
  rig.Driver().SetWorldMatrix(0, identity);
  std::vector<std::vector<DrawRecord>> out;
  for (int frame = 0; frame < frames; ++frame) {
    if (frame > 0) host.Update();
    rig.Device().SetBlendMode(0);  // as the layer sets its own before every draw
    host.Draw(ZelGame::CEraseTransition(), ZelGame::LayerDrawParam(), rig.Device(), 0);
    out.push_back(rig.Driver().TakeRecords());
  }
  return out;
}

TEST_P(EffectSweep, RoundTripThroughALayerRecord) {
  const int number = GetParam();
  CapturedLog log;
  for (EditionId edition : {EditionId::Second, EditionId::First}) {
    ZelSDK::ScopedEdition scoped(edition);
    DemoPacks packs;
    ASSERT_TRUE(packs.Mounted());
    EffectRig rig;
    for (const SweepRow& row : SweepRowsOf(number)) {
      const std::string what = Describe(edition, true, row);
      constexpr int kFrames = 90;
      ZelSDK::RandomSeed(1000u + uint32_t(number));
      std::vector<unsigned char> bytes;
      std::vector<std::vector<DrawRecord>> original;
      {
        CLayerDrawEffect host;
        host.Create(number, EffectArgs(row.args));
        ZelSDK::CDataFileParser file;
        auto record = std::make_shared<ZelSDK::CDataTag>();
        record->SetName("layer");
        for (int i = 0; i < 50; ++i) record->AddNumber(i);  // the layer's own values come first
        host.Save(*record);
        file.AddTag(record);
        ASSERT_EQ(file.WriteToBuffer(bytes, false), 0) << what;
        original = RunHost(host, rig, kFrames);
      }
      ZelSDK::CDataFileParser parsed;
      ASSERT_EQ(parsed.Parse(bytes), 0) << what;
      const auto record = parsed.GetNextTag();
      ASSERT_TRUE(record) << what;
      ZelSDK::RandomSeed(1000u + uint32_t(number));
      CLayerDrawEffect restored;
      EXPECT_EQ(restored.Load(*record, 50), 0);
      EXPECT_EQ(restored.GetNumber(), number) << what;
      ASSERT_EQ(restored.GetArguments().GetValueCount(), int(row.args.size())) << what;
      const auto again = RunHost(restored, rig, kFrames);
      for (int frame = 0; frame < kFrames; ++frame) {
        ASSERT_EQ(original[size_t(frame)].size(), again[size_t(frame)].size()) << what << " frame " << frame;
        for (size_t k = 0; k < again[size_t(frame)].size(); ++k)
          ASSERT_TRUE(SameRecord(original[size_t(frame)][k], again[size_t(frame)][k])) << what << " frame " << frame;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Numbers, EffectSweep, ::testing::ValuesIn(SweptNumbers()),
                         [](const ::testing::TestParamInfo<int>& info) {
                           char name[16];
                           std::snprintf(name, sizeof name, "Effect%03d", info.param);
                           return std::string(name);
                         });

}  // namespace
