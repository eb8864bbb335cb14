// The iris zooms 027 and 028 frame by frame on the recording driver: their pieces' tracks, the frame mesh
// at the screen's centre in the plane z = 0, the black box, and 028's tracks shared by every instance.
#include <gtest/gtest.h>

#include "scene/adv/LayerEffect/ZelLayerDrawEffectIris.h"
#include "tests/game/scene/adv/LayerEffect/EffectTraceSignature.h"

namespace {

using namespace zeltest;
using ZelGame::EffectVertex;

class IrisEffectsTest : public EffectTraceTest {
 protected:
  void SetUp() override {
    for (const char* p : {"027\\parts01.png", "028\\parts01.png"})
      WriteEffectPicture(std::string("adv\\effect\\") + p, 512, 512);
    for (const char* p : {"027\\parts02.png", "028\\parts02.png"})
      WriteEffectPicture(std::string("adv\\effect\\") + p, 640, 480);
    rig_.Device().SetBlendMode(0);
  }
};

const std::string kMesh = "list:parts01x10@";
const std::string kBox = "fill:280,200,360,280#000000@";

TEST_F(IrisEffectsTest, Tracks027And028) {
  struct Case {
    int number;
    std::vector<FrameWords> frames;
  } cases[] = {
      {27,
       {{0, {"parts01:192,384,512,512@255", kMesh + "255", kBox + "255"}},
        {5, {"+parts01:192,384,512,512@255", "+parts02:0,0,640,480@9", kMesh + "255", kBox + "191"}},
        {7, {"+parts01:192,384,512,512@255", "+parts02:0,0,640,480@29", kMesh + "255", kBox + "63"}},
        // the box is gone after 8 frames
        {8, {"+parts01:192,384,512,512@255", "+parts02:0,0,640,480@39", kMesh + "255"}},
        {98, {"+parts01:192,384,512,512@5"}},
        {99, {}},
        {400, {}}}},
      {28,
       {{0, {"parts01:0,0,160,120@255", kMesh + "255", kBox + "255"}},
        {8, {"+parts01:0,0,160,120@255", "parts02:0,0,640,480@39", kMesh + "255"}},
        {103, {"+parts01:0,0,160,120@18"}},
        {104, {}},
        {400, {}}}},
  };
  for (const Case& c : cases) {
    rig_.Device().SetBlendMode(0);
    EffectTrace trace(rig_, BuildEffect(c.number, EffectArgs({})));
    ASSERT_TRUE(trace);
    ExpectFrames(trace, c.frames, std::to_string(c.number));
  }
}

TEST_F(IrisEffectsTest, FrameMeshOpensInThePlane) {
  // (frame, frame scale g): 1 until frame 20, then on to 27.48 at frame 44, while the frame alpha lasts
  // (027's to frame 41, 028's to frame 29)
  const std::vector<std::pair<int, float>> scales[2] = {
      {{0, 1.0f}, {20, 1.0f}, {32, 1.0f + 26.48f * 12 / 24}, {41, 1.0f + 26.48f * 21 / 24}},
      {{0, 1.0f}, {20, 1.0f}, {29, 1.0f + 26.48f * 9 / 24}}};
  for (int number : {27, 28}) {
    EffectTrace trace(rig_, BuildEffect(number, EffectArgs({})));
    for (const auto& [frame, g] : scales[number - 27]) {
      const std::string what = std::to_string(number) + " frame " + std::to_string(frame);
      const DrawRecord* mesh = nullptr;
      const auto records = trace.RecordsAt(frame);
      for (const DrawRecord& r : records)
        if (r.kind == DrawRecord::kPrimitive && r.type == 3) mesh = &r;
      ASSERT_NE(mesh, nullptr) << what;
      ASSERT_EQ(mesh->VertexCount(), 30u);
      EXPECT_EQ(mesh->count, 10);
      EXPECT_FALSE(Additive(*mesh));
      float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
      for (size_t i = 0; i < 30; ++i) {
        const Vector3 p = PlanePoint(*mesh, i);
        EXPECT_FLOAT_EQ(p.z, 0.0f) << what;
        left = std::min(left, p.x), right = std::max(right, p.x), bottom = std::min(bottom, p.y), top = std::max(top, p.y);
      }
      // the mesh covers (-320, -240) to (320, 240) times g about (319.5, 240.5); the window (vertices 12 to
      // 17) is 64 x g wide
      EXPECT_NEAR(left, 319.5f - 320.0f * g, 1e-2f * g) << what;
      EXPECT_NEAR(right, 319.5f + 320.0f * g, 1e-2f * g) << what;
      EXPECT_NEAR(top, 240.5f + 240.0f * g, 1e-2f * g) << what;
      EXPECT_NEAR(bottom, 240.5f - 240.0f * g, 1e-2f * g) << what;
      const Vector3 windowLeft = PlanePoint(*mesh, 12);
      EXPECT_NEAR(windowLeft.x, 319.5f - 32.0f * g, 1e-2f * g) << what;
    }
  }
  // at frame 0 the whole screen outside the window and the box is the window's border lines at scale 1
  EffectTrace trace(rig_, BuildEffect(28, EffectArgs({})));
  for (const DrawRecord& r : trace.RecordsAt(0)) {
    if (r.kind != DrawRecord::kPrimitive || r.type != 3) continue;
    for (size_t i = 0; i < 30; ++i) EXPECT_EQ(r.Vertex<EffectVertex>(i).color, 0xFFFFFFFFu);
  }
}

TEST_F(IrisEffectsTest, Tracks028AreShared) {
  auto first = BuildEffect(28, EffectArgs({}));
  auto second = BuildEffect(28, EffectArgs({}));
  EffectTrace alone(rig_, BuildEffect(27, EffectArgs({})));
  // two layers showing 028 step the same tracks twice a frame: the box (255, 0), (255, 4), (0, 4) is gone by
  // frame 4 instead of frame 8
  auto boxOf = [&](ZelGame::ILayerDrawEffect& e) {
    rig_.Driver().TakeRecords();
    e.Draw(rig_.Device());
    for (const DrawRecord& r : rig_.Driver().TakeRecords())
      if (r.kind == DrawRecord::kFillRect2D) return int(r.colors[0].a);
    return 0;
  };
  for (int frame = 1; frame <= 4; ++frame) {
    first->Update();
    second->Update();
  }
  EXPECT_EQ(boxOf(*first), 0);
  EXPECT_EQ(boxOf(*second), 0);
  EXPECT_EQ(ZelGame::CLayerDrawEffect028::SharedFrameAlpha(), 255);
  // a third instance's Init restarts them for both
  auto third = BuildEffect(28, EffectArgs({}));
  EXPECT_EQ(boxOf(*first), 255);
  EXPECT_EQ(boxOf(*second), 255);
  // 027 keeps its own
  EXPECT_EQ(Joined(alone.WordsAt(4)).find(kBox + "255") != std::string::npos, true);
}

}  // namespace
