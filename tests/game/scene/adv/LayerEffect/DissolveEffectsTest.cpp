// The two-texture and strip effects frame by frame on the recording driver: the mask dissolve 021, the fog
// ribbons 023 and the shattering picture 058 (frame n is the draw after the n-th Update, frame 0 the draw
// before the first).
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "Graphic/ZelTextuerImage.h"
#include "engine/Graphic/ImageFile/ImageGenerator.h"
#include "scene/adv/LayerEffect/CLayerDrawEffect058.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffect021.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffect023.h"
#include "scene/adv/ZelPathSpline.h"
#include "tests/game/scene/adv/LayerEffect/EffectTestSupport.h"

namespace {

using namespace zeltest;
using ZelGame::CLayerDrawEffect021;
using ZelGame::CLayerDrawEffect058;

struct TwoTexVertex {
  float x, y, z;
  uint32_t color;
  float u0, v0, u1, v1;
};
struct TransformedVertex {
  float x, y, z, rhw;
  uint32_t color;
  float u0, v0, u1, v1;
};

class DissolveEffectsTest : public EffectTraceTest {
 protected:
  static std::string StageName(const DrawRecord& r, int stage) {
    return ZelSDK::CTextuerImage::GetCacheName(r.state.texture[size_t(stage)]);
  }
};

// ------------------------------------------------------------------------------------------------ 021

TEST_F(DissolveEffectsTest, MaskDissolve021) {
  WriteEffectPicture("adv\\effect\\021\\hoge.bmp", 640, 480);
  WriteEffectPicture("adv\\effect\\021\\mask.png", 640, 480, 0x80FFFFFFu);
  auto effect = BuildEffect(21, EffectArgs({}));
  ASSERT_TRUE(effect);
  struct Case {
    int frame;
    int threshold;  // the tween's value
    int alpha;      // of the quad's vertices
    int alphaOp;    // of stage 0: 6 add, 9 subtract
  } cases[] = {
      {0, 511, 0, 6},     // before the first update: the mask's alpha unchanged
      {1, 506, 251, 6},   // the low byte of 507
      {59, 259, 4, 6},
      {60, 255, 0, 9},    // from here lowered
      {119, 4, 251, 9},
      {120, 0, 255, 9},   // lowered by 255: gone
      {300, 0, 255, 9},
  };
  int frame = 0;
  for (const Case& c : cases) {
    for (; frame < c.frame; ++frame) effect->Update();
    EXPECT_EQ(CLayerDrawEffect021::Threshold().GetValue(), c.threshold) << c.frame;
    const auto records = DrawFrame(*effect);
    ASSERT_EQ(records.size(), 1u) << c.frame;
    const DrawRecord& r = records[0];
    EXPECT_EQ(r.kind, DrawRecord::kPrimitive);
    EXPECT_EQ(r.state.vertexFormat, 5);
    EXPECT_EQ(r.type, 4);
    EXPECT_EQ(r.count, 2);
    ASSERT_EQ(r.vertexSize, 32);
    ASSERT_EQ(r.VertexCount(), 4u);
    // stage 0: the mask, colour modulate(texture, diffuse), alpha add or subtract (texture, diffuse)
    EXPECT_EQ(StageName(r, 0), "adv\\effect\\021\\mask.png");
    EXPECT_EQ(r.state.colorOp[0], 3);
    EXPECT_EQ(r.state.colorArg1[0], 2);
    EXPECT_EQ(r.state.colorArg2[0], 1);
    EXPECT_EQ(r.state.alphaOp[0], c.alphaOp) << c.frame;
    EXPECT_EQ(r.state.alphaArg1[0], 2);
    EXPECT_EQ(r.state.alphaArg2[0], 1);
    // stage 1: the picture's colour (select 1: texture, current) with the alpha of stage 0 (select 2)
    EXPECT_EQ(StageName(r, 1), "adv\\effect\\021\\hoge.bmp");
    EXPECT_EQ(r.state.colorOp[1], 1);
    EXPECT_EQ(r.state.colorArg1[1], 2);
    EXPECT_EQ(r.state.colorArg2[1], 0);
    EXPECT_EQ(r.state.alphaOp[1], 2);
    EXPECT_EQ(r.state.alphaArg1[1], 1);
    EXPECT_EQ(r.state.alphaArg2[1], 0);
    // the picture at its size from the top-left corner, half a pixel left and up; both pairs alike
    const float corners[4][2] = {{-0.5f, 480.5f}, {639.5f, 480.5f}, {-0.5f, 0.5f}, {639.5f, 0.5f}};
    const float coords[4][2] = {{0, 0}, {640.0f / 1024, 0}, {0, 480.0f / 512}, {640.0f / 1024, 480.0f / 512}};
    for (size_t i = 0; i < 4; ++i) {
      const TwoTexVertex v = r.Vertex<TwoTexVertex>(i);
      const float x = v.x * r.world._11 + v.y * r.world._21 + r.world._41;
      const float y = v.x * r.world._12 + v.y * r.world._22 + r.world._42;
      EXPECT_FLOAT_EQ(x, corners[i][0]) << i;
      EXPECT_FLOAT_EQ(y, corners[i][1]) << i;
      EXPECT_EQ(v.color, uint32_t(c.alpha) << 24 | 0xFFFFFFu) << c.frame;
      EXPECT_FLOAT_EQ(v.u0, coords[i][0]);
      EXPECT_FLOAT_EQ(v.v0, coords[i][1]);
      EXPECT_FLOAT_EQ(v.u1, v.u0);
      EXPECT_FLOAT_EQ(v.v1, v.v0);
    }
    std::string what;
    EXPECT_TRUE(rig_.StatesAreDefault(&what)) << what;
  }
}

TEST_F(DissolveEffectsTest, VertexAlphaAtTheThresholdsEnds) {
  // 256 raises the mask's alpha by 1, 0 lowers it by 255
  const int cases[][2] = {{511, 0}, {510, 255}, {256, 1}, {255, 0}, {128, 127}, {0, 255}};
  for (const auto& c : cases) EXPECT_EQ(CLayerDrawEffect021::VertexAlpha(c[0]), c[1]) << c[0];
}

TEST_F(DissolveEffectsTest, SecondInstanceRestartsTheSharedThreshold) {
  auto first = BuildEffect(21, EffectArgs({}));
  for (int i = 0; i < 30; ++i) first->Update();
  EXPECT_EQ(CLayerDrawEffect021::Threshold().elapsed, 30);
  auto second = BuildEffect(21, EffectArgs({}));
  EXPECT_EQ(CLayerDrawEffect021::Threshold().elapsed, 0);
  // each instance's update advances it
  first->Update();
  second->Update();
  EXPECT_EQ(CLayerDrawEffect021::Threshold().elapsed, 2);
}

TEST_F(DissolveEffectsTest, MissingPicturesStillDrawTheQuadWithoutDividingByZero) {
  auto effect = BuildEffect(21, EffectArgs({}));
  const auto records = DrawFrame(*effect);
  ASSERT_EQ(records.size(), 1u);
  for (size_t i = 0; i < 4; ++i) {
    const TwoTexVertex v = records[0].Vertex<TwoTexVertex>(i);
    EXPECT_TRUE(std::isfinite(v.u0) && std::isfinite(v.v0)) << i;
  }
  EXPECT_TRUE(log_.HasPrefix("adv\\effect\\021\\hoge.bmp"));
}

// ------------------------------------------------------------------------------------------------ 023

TEST_F(DissolveEffectsTest, FogRibbons023) {
  WriteEffectPicture("adv\\effect\\kiri\\shippo.png", 256, 512);
  auto effect = BuildEffect(23, EffectArgs({}));
  ASSERT_TRUE(effect);
  auto* fog = static_cast<ZelGame::CLayerDrawEffect023*>(effect.get());
  // each ribbon starts at its path's first key and ends at time 15.9
  const ZelGame::PathKey ribbon0[] = {{-100, 450, 400, 0}, {40, 60, 0, 8}, {320, 240, -300, 12}, {380, 260, -400, 16}};
  ZelGame::PathPoint last;
  ZelGame::EvalCatmullRomPath(last, 15.9f, ribbon0, 4);
  const auto& v = fog->Ribbon(0).vertices;
  ASSERT_EQ(v.size(), 320u);
  EXPECT_FLOAT_EQ(v[0].x, -100.0f);
  EXPECT_FLOAT_EQ(v[0].y, 430.0f);
  EXPECT_FLOAT_EQ(v[1].y, 470.0f);
  EXPECT_FLOAT_EQ(v[0].z, 400.0f);
  EXPECT_FLOAT_EQ(v[318].x, last.x);
  EXPECT_FLOAT_EQ(v[319].y, last.y + 20.0f);
  EXPECT_FLOAT_EQ(v[0].u, 1.0f);
  EXPECT_FLOAT_EQ(v[318].u, 1.0f - 159.0f / 160.0f);
  struct Case {
    int frame;
    int ribbons;  // drawn this frame, one strip each
    int row;      // the sheet row of the first ribbon drawn
  } cases[] = {
      // ribbon k (delay 10k) is drawn in frames 10k to 10k + 29, its row 13 x (frame - 10k) / 30
      {0, 1, 0}, {9, 1, 3}, {10, 2, 4}, {29, 3, 12}, {30, 3, 8}, {40, 3, 8},
      {49, 3, 12}, {50, 2, 8}, {69, 1, 12}, {70, 0, 0}, {200, 0, 0},
  };
  int frame = 0;
  for (const Case& c : cases) {
    for (; frame < c.frame; ++frame) effect->Update();
    // lighting and depth writing are put back as they were, on or off
    for (bool before : {true, false}) {
      rig_.Driver().SetLighting(before);
      rig_.Driver().SetZWrite(before);
      const auto records = DrawFrame(*effect);
      EXPECT_EQ(rig_.Driver().State().lighting, before);
      EXPECT_EQ(rig_.Driver().State().zWrite, before);
      ASSERT_EQ(int(records.size()), c.ribbons) << c.frame;
      for (const DrawRecord& r : records) {
        EXPECT_EQ(r.type, 4);
        EXPECT_EQ(r.count, 318);
        EXPECT_EQ(r.state.vertexFormat, 4);
        EXPECT_FALSE(r.state.lighting);
        EXPECT_FALSE(r.state.zWrite);
        EXPECT_EQ(r.state.destBlend, ZelSDK::CRenderDevice::kBlendOne);
        EXPECT_EQ(r.textureName, "adv\\effect\\kiri\\shippo.png");
        EXPECT_FLOAT_EQ(r.world._11, 1.0f);
        EXPECT_FLOAT_EQ(r.world._41, 0.0f);
      }
      if (records.empty()) continue;
      struct V {
        float x, y, z;
        uint32_t color;
        float u, v;
      };
      EXPECT_FLOAT_EQ(records[0].Vertex<V>(0).v, float(25 * c.row + 4) / 512.0f) << c.frame;
      EXPECT_FLOAT_EQ(records[0].Vertex<V>(1).v, float(25 * c.row + 21) / 512.0f) << c.frame;
    }
    rig_.Driver().SetLighting(false);
    rig_.Driver().SetZWrite(false);
  }
}

// ------------------------------------------------------------------------------------------------ 058

constexpr char kChara[] = "adv\\effect\\058\\chara.png";

void WriteChara(int w, int h, const std::vector<uint32_t>& pixels) {
  std::filesystem::create_directories("adv/effect/058");
  ASSERT_TRUE(WritePng("adv/effect/058/chara.png", w, h, pixels));
}

void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

std::vector<int> Blocks(const CLayerDrawEffect058& e) {
  std::vector<int> out;
  for (const auto& f : e.Fragments()) out.push_back(f.block);
  return out;
}

std::shared_ptr<CLayerDrawEffect058> Make058() {
  auto effect = std::make_shared<CLayerDrawEffect058>();
  effect->Init({});
  return effect;
}

// All fragment vertices of one draw, with the records' states checked on the way.
std::vector<TransformedVertex> FragmentVertices(const std::vector<DrawRecord>& records, int alphaOp) {
  std::vector<TransformedVertex> out;
  for (const DrawRecord& r : records) {
    EXPECT_EQ(r.kind, DrawRecord::kPrimitive);
    EXPECT_EQ(r.state.vertexFormat, 2);
    EXPECT_EQ(r.type, 3);
    EXPECT_LE(r.count, 1000);
    EXPECT_EQ(r.vertexSize, 36);
    EXPECT_EQ(r.state.alphaOp[0], alphaOp);
    EXPECT_EQ(r.state.alphaOp[1], 3);
    EXPECT_EQ(r.state.colorOp[1], 1);
    EXPECT_EQ(r.state.destBlend, ZelSDK::CRenderDevice::kBlendOne);  // additive
    for (size_t i = 0; i < r.VertexCount(); ++i) out.push_back(r.Vertex<TransformedVertex>(i));
  }
  return out;
}

TEST_F(DissolveEffectsTest, Shatter058Blocks) {
  // 61x45: 7 columns and 5 rows of whole blocks; the partial column (x 56..60) and row (y 40..44) are
  // opaque, block (row 0, column 0) is empty, block (0, 1) has one opaque pixel, and block (1, 0), which
  // the partial column of row 0 would reach by the plain index, is empty as well
  const int w = 61, h = 45;
  std::vector<uint32_t> px(size_t(w) * h, 0xFF808080u);
  auto clearBlock = [&](int r, int c) {
    for (int y = 8 * r; y < 8 * r + 8; ++y)
      for (int x = 8 * c; x < 8 * c + 8; ++x) px[size_t(y) * w + size_t(x)] = 0;
  };
  clearBlock(0, 0);
  clearBlock(0, 1);
  px[size_t(5) * w + 13] = 0x01000000u;
  clearBlock(1, 0);
  WriteChara(w, h, px);
  WriteEffectPicture("adv\\effect\\058\\mask.png", w, h);
  auto effect = Make058();
  EXPECT_EQ(effect->Columns(), 7);
  EXPECT_EQ(effect->Rows(), 5);
  std::vector<int> expected;
  for (int b = 0; b < 35; ++b)
    if (b != 0 && b != 7) expected.push_back(b);
  EXPECT_EQ(Blocks(*effect), expected);
  const auto& f = effect->Fragments()[0];  // block 1: centre (12, -4), texture 64x64
  EXPECT_FLOAT_EQ(f.x, 12.0f);
  EXPECT_FLOAT_EQ(f.y, -4.0f);
  EXPECT_FLOAT_EQ(f.left, 8.0f / 64);
  EXPECT_FLOAT_EQ(f.top, 0.0f);
  EXPECT_FLOAT_EQ(f.right, 16.0f / 64);
  EXPECT_FLOAT_EQ(f.bottom, 8.0f / 64);
}

TEST_F(DissolveEffectsTest, Shatter058ReadsPicturesWithoutAlphaAsOpaque) {
  using imgtest::MakePng;
  for (int type : {PNG_COLOR_TYPE_RGB, PNG_COLOR_TYPE_PALETTE}) {
    imgtest::PngSpec spec;
    spec.width = 20, spec.height = 17, spec.colourType = type;
    WriteBytes("adv/effect/058/chara.png", MakePng(spec).bytes);
    auto effect = Make058();
    EXPECT_EQ(Blocks(*effect), (std::vector<int>{0, 1, 2, 3})) << type;
  }
  // bytes that no reader takes make no fragment
  WriteBytes("adv/effect/058/chara.png", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'});
  EXPECT_TRUE(Make058()->Fragments().empty());
}

TEST_F(DissolveEffectsTest, Shatter058WithoutItsPictureDrawsNothing) {
  auto effect = Make058();
  EXPECT_TRUE(log_.Has("scene/adv/LayerEffect/CLayerDrawEffect058", 76,
                       "adv\\effect\\058\\chara.png のファイルが見つかりませんでした"));
  for (int frame = 0; frame < 300; ++frame) {
    EXPECT_TRUE(DrawFrame(*effect).empty()) << frame;
    effect->Update();
  }
}

TEST_F(DissolveEffectsTest, Shatter058Timeline) {
  const int w = 64, h = 48;
  WriteChara(w, h, std::vector<uint32_t>(size_t(w) * h, 0xFF808080u));
  WriteEffectPicture("adv\\effect\\058\\mask.png", w, h);
  ZelSDK::RandomSeed(58);
  auto effect = Make058();
  ASSERT_EQ(effect->Fragments().size(), 48u);
  struct Case {
    int frame;
    int phase;
    int value;    // the dissolve value of the fragments' draw (-1: the whole picture is drawn)
    int alpha;    // of the fragments' vertices
    int alphaOp;  // of stage 0
  } cases[] = {
      {0, 0, -1, 0, 0},      {119, 0, -1, 0, 0},   // the picture for 120 frames
      {120, 1, 511, 255, 6},                       // the fragments cover the picture's pixels
      {150, 1, 383, 127, 6}, {180, 1, 256, 0, 6},  // trembling
      {181, 2, 255, 0, 9},   {241, 2, 255, 0, 9},  // flying, the fade held for 60 frames
      {256, 2, 127, 128, 9}, {271, 2, 0, 255, 9},  // then dissolving through the mask
      {600, 2, 0, 255, 9},
  };
  int frame = 0;
  for (const Case& c : cases) {
    for (; frame < c.frame; ++frame) {
      const int value = effect->DissolveValue();
      effect->Update();
      // the tremble stays within c thousandths of a pixel of a fragment's home
      if (effect->Phase() == 1 && value >= 0) {
        const float reach = float(512 - effect->Tremble().GetValue()) * 10 * 0.001f + 0.001f;
        for (const auto& f : effect->Fragments()) {
          const float homeX = float(8 * (f.block % 8) + 4), homeY = -float(8 * (f.block / 8) + 4);
          EXPECT_LE(std::fabs(f.x - homeX), reach + 3.0f) << frame;
          EXPECT_LE(std::fabs(f.y - homeY), reach + 3.0f) << frame;
        }
      }
    }
    EXPECT_EQ(effect->Phase(), c.phase) << c.frame;
    EXPECT_EQ(effect->DissolveValue(), c.value) << c.frame;
    const auto records = DrawFrame(*effect);
    if (c.value < 0) {
      ASSERT_EQ(records.size(), 1u);
      EXPECT_EQ(records[0].kind, DrawRecord::kTexture2D);
      EXPECT_EQ(records[0].textureName, kChara);
      EXPECT_FLOAT_EQ(records[0].pos.x, 0.0f);
      EXPECT_FLOAT_EQ(records[0].pos.y, 0.0f);
      EXPECT_EQ(records[0].src.right, w);
      EXPECT_EQ(records[0].src.bottom, h);
      EXPECT_EQ(records[0].colors[0].a, 255);
      continue;
    }
    const auto vertices = FragmentVertices(records, c.alphaOp);
    for (const auto& v : vertices) {
      EXPECT_EQ(v.color >> 24, uint32_t(c.alpha)) << c.frame;
      EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && v.rhw > 0.0f) << c.frame;
    }
    if (c.frame == 120) {
      // the fragments lie on the picture's own pixels: block (r, c) from (8c, 8r) to (8c + 8, 8r + 8),
      // half a pixel up and left so that pixel centres meet texel centres
      ASSERT_EQ(vertices.size(), 48u * 6);
      for (size_t i = 0; i < 48; ++i) {
        const int col = int(i % 8), row = int(i / 8);
        EXPECT_NEAR(vertices[i * 6].x, 8.0f * col - 0.5f, 0.01f) << i;
        EXPECT_NEAR(vertices[i * 6].y, 8.0f * row - 0.5f, 0.01f) << i;
        EXPECT_NEAR(vertices[i * 6 + 5].x, 8.0f * col + 7.5f, 0.01f) << i;
        EXPECT_NEAR(vertices[i * 6 + 5].y, 8.0f * row + 7.5f, 0.01f) << i;
        EXPECT_NEAR(vertices[i * 6].rhw, 1.0f / 415.692f, 1e-6f);
      }
    }
    std::string what;
    EXPECT_TRUE(rig_.StatesAreDefault(&what)) << c.frame << ": " << what;
  }
}

TEST_F(DissolveEffectsTest, Shatter058FragmentsPastTheEyeAreNotDrawn) {
  // a 512x512 picture: fragments turned towards the eye pass the near plane within the run
  const int w = 512, h = 512;
  WriteChara(w, h, std::vector<uint32_t>(size_t(w) * h, 0xFF808080u));
  ZelSDK::RandomSeed(7);
  auto effect = Make058();
  ASSERT_EQ(effect->Fragments().size(), 4096u);
  for (int frame = 0; frame < 400; ++frame) effect->Update();
  size_t behind = 0;
  for (const auto& f : effect->Fragments()) behind += f.z < -415.0f;
  EXPECT_GT(behind, 0u);
  const auto vertices = FragmentVertices(DrawFrame(*effect), 9);
  EXPECT_EQ(vertices.size(), (4096u - behind) * 6);
  for (const auto& v : vertices) ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && v.rhw > 0.0f && v.rhw <= 1.0f);
}

}  // namespace
