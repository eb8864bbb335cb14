// The device's programs specialised to the texture stages against the general program that reads every
// stage setting from uniforms, pixel for pixel; and draws gathered into one GL draw against the same draws
// made one by one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/d3d9/D3D9.h"

using namespace plat;

namespace {

struct Vertex2 {  // XYZRHW | DIFFUSE | TEX2
  float x, y, z, rhw;
  D3DCOLOR color;
  float u0, v0, u1, v1;
};
constexpr DWORD kFvf2 = D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX2;
constexpr int kSize = 32;

struct StageSetting {
  DWORD colorOp = D3DTOP_DISABLE, colorArg1 = D3DTA_TEXTURE, colorArg2 = D3DTA_CURRENT;
  DWORD alphaOp = D3DTOP_DISABLE, alphaArg1 = D3DTA_TEXTURE, alphaArg2 = D3DTA_CURRENT;
  DWORD coordIndex = 0;
  bool texture = true;
};

struct Case {
  std::string name;
  StageSetting stage[2];
  DWORD srcBlend = 0, destBlend = 0;  // 0: blending off
  DWORD alphaFunc = 0;                // 0: alpha test off
};

class ProgramAndBatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    d3d_ = Direct3DCreate9(D3D_SDK_VERSION);
    ASSERT_NE(d3d_, nullptr) << "no OpenGL 3.3 core context";
    D3DPRESENT_PARAMETERS pp{};
    pp.BackBufferWidth = 64;
    pp.BackBufferHeight = 48;
    pp.BackBufferFormat = D3DFMT_X8R8G8B8;
    pp.BackBufferCount = 1;
    pp.Windowed = 1;
    pp.PresentationInterval = D3DPRESENT_INTERVAL_IMMEDIATE;
    ASSERT_EQ(d3d_->CreateDevice(0, D3DDEVTYPE_HAL, nullptr, 0, &pp, &dev_), D3D_OK);
    // Results land in an A8R8G8B8 target so that alpha is compared too.
    ASSERT_EQ(dev_->CreateTexture(kSize, kSize, 1, D3DUSAGE_RENDERTARGET, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &target_,
                                  nullptr),
              D3D_OK);
    target_->GetSurfaceLevel(0, &surface_);
    ASSERT_EQ(dev_->SetRenderTarget(0, surface_), D3D_OK);
    dev_->SetRenderState(D3DRS_LIGHTING, 0);
    dev_->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    dev_->SetRenderState(D3DRS_ZENABLE, 0);
    tex_[0] = MakeTexture([](int x, int y) {
      return uint32_t(x * 8) << 24 | uint32_t(255 - y * 8) << 16 | uint32_t((x * y) & 0xFF) << 8 | uint32_t(x * 4 + y * 3);
    });
    tex_[1] = MakeTexture([](int x, int y) {
      return uint32_t(255 - (x ^ y) * 8) << 24 | uint32_t(y * 7) << 16 | uint32_t(x * 7) << 8 | uint32_t(0x80 + x - y);
    });
  }
  void TearDown() override {
    d3d9::UseGeneralProgramForTests(false);
    for (auto* t : tex_)
      if (t) t->Release();
    if (surface_) surface_->Release();
    if (target_) target_->Release();
    if (dev_) dev_->Release();
    if (d3d_) d3d_->Release();
  }

  template <class F>
  IDirect3DTexture9* MakeTexture(F texel) {
    IDirect3DTexture9* t = nullptr;
    EXPECT_EQ(dev_->CreateTexture(kSize, kSize, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &t, nullptr), D3D_OK);
    Fill(t, texel);
    return t;
  }
  template <class F>
  static void Fill(IDirect3DTexture9* t, F texel) {
    D3DLOCKED_RECT lr;
    t->LockRect(0, &lr, nullptr, 0);
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x)
        static_cast<uint32_t*>(lr.pBits)[y * kSize + x] = texel(x, y);
    t->UnlockRect(0);
  }

  std::vector<uint32_t> ReadTarget() {
    D3DLOCKED_RECT lr;
    EXPECT_EQ(surface_->LockRect(&lr, nullptr, 0), D3D_OK);
    std::vector<uint32_t> out(size_t(kSize) * kSize);
    for (int y = 0; y < kSize; ++y)
      std::memcpy(&out[size_t(y) * kSize], static_cast<uint8_t*>(lr.pBits) + y * lr.Pitch, kSize * 4);
    surface_->UnlockRect();
    return out;
  }

  // A quad over [l, r) x [t, b) with a colour per corner; the second coordinates run mirrored.
  void Quad(float l, float t, float r, float b, const D3DCOLOR (&c)[4]) {
    Vertex2 v[4] = {{l - 0.5f, t - 0.5f, 0, 1, c[0], 0, 0, 1, 1},
                    {r - 0.5f, t - 0.5f, 0, 1, c[1], 1, 0, 0, 1},
                    {l - 0.5f, b - 0.5f, 0, 1, c[2], 0, 1, 1, 0},
                    {r - 0.5f, b - 0.5f, 0, 1, c[3], 1, 1, 0, 0}};
    dev_->SetFVF(kFvf2);
    ASSERT_EQ(dev_->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, v, sizeof(Vertex2)), D3D_OK);
  }

  // Draws the case over a patterned background and reads the target back.
  std::vector<uint32_t> Draw(const Case& c) {
    dev_->Clear(0, nullptr, D3DCLEAR_TARGET, 0x80406080, 1.0f, 0);
    for (int s = 0; s < 2; ++s) {
      const StageSetting& st = c.stage[s];
      dev_->SetTexture(DWORD(s), st.texture ? tex_[s] : nullptr);
      dev_->SetTextureStageState(DWORD(s), D3DTSS_COLOROP, st.colorOp);
      dev_->SetTextureStageState(DWORD(s), D3DTSS_COLORARG1, st.colorArg1);
      dev_->SetTextureStageState(DWORD(s), D3DTSS_COLORARG2, st.colorArg2);
      dev_->SetTextureStageState(DWORD(s), D3DTSS_ALPHAOP, st.alphaOp);
      dev_->SetTextureStageState(DWORD(s), D3DTSS_ALPHAARG1, st.alphaArg1);
      dev_->SetTextureStageState(DWORD(s), D3DTSS_ALPHAARG2, st.alphaArg2);
      dev_->SetTextureStageState(DWORD(s), D3DTSS_TEXCOORDINDEX, st.coordIndex);
    }
    dev_->SetRenderState(D3DRS_ALPHABLENDENABLE, c.srcBlend != 0);
    if (c.srcBlend) {
      dev_->SetRenderState(D3DRS_SRCBLEND, c.srcBlend);
      dev_->SetRenderState(D3DRS_DESTBLEND, c.destBlend);
    }
    dev_->SetRenderState(D3DRS_ALPHATESTENABLE, c.alphaFunc != 0);
    if (c.alphaFunc) {
      dev_->SetRenderState(D3DRS_ALPHAFUNC, c.alphaFunc);
      dev_->SetRenderState(D3DRS_ALPHAREF, 0x70);
    }
    Quad(0, 0, kSize, kSize, {0xFF20C040, 0x80FF8000, 0x400080FF, 0xC0FFFFFF});
    return ReadTarget();
  }

  IDirect3D9* d3d_ = nullptr;
  IDirect3DDevice9* dev_ = nullptr;
  IDirect3DTexture9* target_ = nullptr;
  IDirect3DSurface9* surface_ = nullptr;
  IDirect3DTexture9* tex_[2] = {nullptr, nullptr};
};

StageSetting Stage(DWORD op, DWORD a1, DWORD a2, DWORD aop, DWORD aa1, DWORD aa2) {
  StageSetting s;
  s.colorOp = op;
  s.colorArg1 = a1;
  s.colorArg2 = a2;
  s.alphaOp = aop;
  s.alphaArg1 = aa1;
  s.alphaArg2 = aa2;
  return s;
}

std::vector<Case> Cases() {
  std::vector<Case> cases;
  const DWORD ops[] = {D3DTOP_SELECTARG1, D3DTOP_SELECTARG2, D3DTOP_MODULATE,  D3DTOP_MODULATE2X,
                       D3DTOP_MODULATE4X, D3DTOP_ADD,        D3DTOP_ADDSIGNED, D3DTOP_ADDSIGNED2X,
                       D3DTOP_SUBTRACT,   D3DTOP_ADDSMOOTH,  D3DTOP_DOTPRODUCT3};
  const DWORD args[][2] = {{D3DTA_TEXTURE, D3DTA_DIFFUSE}, {D3DTA_DIFFUSE, D3DTA_TEXTURE},
                           {D3DTA_TEXTURE, D3DTA_CURRENT}, {D3DTA_CURRENT, D3DTA_TEXTURE}};
  // Every colour operation with every argument order, alpha from the texture times the diffuse.
  for (DWORD op : ops)
    for (auto& a : args) {
      Case c;
      c.name = "colour op " + std::to_string(op) + " args " + std::to_string(a[0]) + "," + std::to_string(a[1]);
      c.stage[0] = Stage(op, a[0], a[1], D3DTOP_MODULATE, D3DTA_TEXTURE, D3DTA_DIFFUSE);
      cases.push_back(c);
    }
  // Every alpha operation, and alpha kept from the diffuse.
  for (DWORD op : ops)
    if (op != D3DTOP_DOTPRODUCT3)
      for (auto& a : args) {
        Case c;
        c.name = "alpha op " + std::to_string(op) + " args " + std::to_string(a[0]) + "," + std::to_string(a[1]);
        c.stage[0] = Stage(D3DTOP_MODULATE, D3DTA_TEXTURE, D3DTA_DIFFUSE, op, a[0], a[1]);
        c.srcBlend = D3DBLEND_SRCALPHA;
        c.destBlend = D3DBLEND_INVSRCALPHA;
        cases.push_back(c);
      }
  {
    Case c;
    c.name = "alpha stage disabled";
    c.stage[0] = Stage(D3DTOP_MODULATE, D3DTA_TEXTURE, D3DTA_DIFFUSE, D3DTOP_DISABLE, D3DTA_TEXTURE, D3DTA_DIFFUSE);
    cases.push_back(c);
  }
  // The common cases: colour only, the glyph (colour from the diffuse, alpha from the texture), no texture.
  {
    Case c;
    c.name = "colour only";
    cases.push_back(c);
    c.name = "glyph";
    c.stage[0] = Stage(D3DTOP_SELECTARG2, D3DTA_TEXTURE, D3DTA_DIFFUSE, D3DTOP_MODULATE, D3DTA_TEXTURE, D3DTA_DIFFUSE);
    c.srcBlend = D3DBLEND_SRCALPHA;
    c.destBlend = D3DBLEND_INVSRCALPHA;
    cases.push_back(c);
    c.name = "texture stage without a texture";
    c.stage[0] = Stage(D3DTOP_MODULATE, D3DTA_TEXTURE, D3DTA_DIFFUSE, D3DTOP_MODULATE, D3DTA_TEXTURE, D3DTA_DIFFUSE);
    c.stage[0].texture = false;
    cases.push_back(c);
  }
  // Two stages: the second modulates or adds its texture, read through either coordinate set.
  for (DWORD op : {D3DTOP_MODULATE, D3DTOP_ADD, D3DTOP_SUBTRACT})
    for (DWORD index : {0u, 1u}) {
      Case c;
      c.name = "second stage op " + std::to_string(op) + " coordinates " + std::to_string(index);
      c.stage[0] = Stage(D3DTOP_MODULATE, D3DTA_TEXTURE, D3DTA_DIFFUSE, D3DTOP_SELECTARG1, D3DTA_TEXTURE, D3DTA_DIFFUSE);
      c.stage[1] = Stage(op, D3DTA_TEXTURE, D3DTA_CURRENT, D3DTOP_MODULATE, D3DTA_TEXTURE, D3DTA_CURRENT);
      c.stage[1].coordIndex = index;
      cases.push_back(c);
    }
  {
    Case c;
    c.name = "first stage disabled stops the second";
    c.stage[1] = Stage(D3DTOP_ADD, D3DTA_TEXTURE, D3DTA_CURRENT, D3DTOP_ADD, D3DTA_TEXTURE, D3DTA_CURRENT);
    cases.push_back(c);
  }
  // Blend modes.
  const DWORD blends[][2] = {{D3DBLEND_ONE, D3DBLEND_ZERO},         {D3DBLEND_ONE, D3DBLEND_ONE},
                             {D3DBLEND_SRCALPHA, D3DBLEND_ONE},     {D3DBLEND_ZERO, D3DBLEND_SRCCOLOR},
                             {D3DBLEND_DESTCOLOR, D3DBLEND_ZERO},   {D3DBLEND_INVDESTCOLOR, D3DBLEND_INVSRCCOLOR},
                             {D3DBLEND_DESTALPHA, D3DBLEND_INVDESTALPHA}};
  for (auto& b : blends) {
    Case c;
    c.name = "blend " + std::to_string(b[0]) + "," + std::to_string(b[1]);
    c.stage[0] = Stage(D3DTOP_MODULATE, D3DTA_TEXTURE, D3DTA_DIFFUSE, D3DTOP_MODULATE, D3DTA_TEXTURE, D3DTA_DIFFUSE);
    c.srcBlend = b[0];
    c.destBlend = b[1];
    cases.push_back(c);
  }
  // Every alpha-test function against the reference 0x70.
  for (DWORD f = D3DCMP_NEVER; f <= D3DCMP_ALWAYS; ++f) {
    Case c;
    c.name = "alpha test " + std::to_string(f);
    c.stage[0] = Stage(D3DTOP_MODULATE, D3DTA_TEXTURE, D3DTA_DIFFUSE, D3DTOP_MODULATE, D3DTA_TEXTURE, D3DTA_DIFFUSE);
    c.alphaFunc = f;
    cases.push_back(c);
  }
  return cases;
}

// Both programs compute in the same arithmetic, so every pixel agrees exactly; a difference of one step
// in a channel would be a rounding of the compiler and is reported with the case, as is anything larger.
TEST_F(ProgramAndBatchTest, SpecialisedProgramsDrawEveryCaseAsTheGeneralProgram) {
  for (const Case& c : Cases()) {
    d3d9::UseGeneralProgramForTests(true);
    const std::vector<uint32_t> general = Draw(c);
    d3d9::UseGeneralProgramForTests(false);
    const std::vector<uint32_t> special = Draw(c);
    int differing = 0;
    for (size_t i = 0; i < general.size(); ++i)
      if (general[i] != special[i]) {
        if (differing++ == 0)
          ADD_FAILURE() << c.name << ": pixel " << i % kSize << "," << i / kSize << " general " << std::hex
                        << general[i] << " specialised " << special[i];
      }
    EXPECT_EQ(differing, 0) << c.name;
  }
}

TEST_F(ProgramAndBatchTest, AlphaTestFunctionsKeepThePixelsTheirComparisonPasses) {
  // Alpha is the diffuse alone: 0x70 on the left half, 0x71 on the right, against the reference 0x70.
  Case c;
  c.stage[0] = Stage(D3DTOP_SELECTARG2, D3DTA_TEXTURE, D3DTA_DIFFUSE, D3DTOP_SELECTARG2, D3DTA_TEXTURE, D3DTA_DIFFUSE);
  const struct {
    DWORD func;
    bool left, right;
  } table[] = {{D3DCMP_NEVER, false, false},  {D3DCMP_LESS, false, false},    {D3DCMP_EQUAL, true, false},
               {D3DCMP_LESSEQUAL, true, false}, {D3DCMP_GREATER, false, true}, {D3DCMP_NOTEQUAL, false, true},
               {D3DCMP_GREATEREQUAL, true, true}, {D3DCMP_ALWAYS, true, true}};
  for (bool general : {true, false}) {
    d3d9::UseGeneralProgramForTests(general);
    for (const auto& row : table) {
      c.alphaFunc = row.func;
      Draw(c);  // sets the stages and the test; the halves are drawn over it
      dev_->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0);
      Quad(0, 0, 16, kSize, {0x70FFFFFF, 0x70FFFFFF, 0x70FFFFFF, 0x70FFFFFF});
      Quad(16, 0, kSize, kSize, {0x71FFFFFF, 0x71FFFFFF, 0x71FFFFFF, 0x71FFFFFF});
      const std::vector<uint32_t> px = ReadTarget();
      EXPECT_EQ(px[5 * kSize + 4], row.left ? 0x70FFFFFFu : 0xFF000000u) << row.func << " general " << general;
      EXPECT_EQ(px[5 * kSize + 20], row.right ? 0x71FFFFFFu : 0xFF000000u) << row.func << " general " << general;
    }
  }
}

// Overlapping blended quads of one state, drawn as strips, a fan, a list and an indexed list.
void DrawOverlapping(IDirect3DDevice9* dev, bool separate) {
  const D3DCOLOR colors[] = {0x80FF0000, 0x8000FF00, 0x800000FF, 0xC0FFFF00};
  for (int i = 0; i < 4; ++i) {
    const float l = float(i * 5) - 0.5f, t = float(i * 4) - 0.5f, r = l + 16, b = t + 16;
    const D3DCOLOR c = colors[i];
    Vertex2 strip[4] = {{l, t, 0, 1, c, 0, 0, 0, 0}, {r, t, 0, 1, c, 1, 0, 0, 0},
                        {l, b, 0, 1, c, 0, 1, 0, 0}, {r, b, 0, 1, c, 1, 1, 0, 0}};
    if (separate) dev->SetRenderState(D3DRS_ALPHAREF, DWORD(i + 1));  // a change of state ends a batch
    switch (i) {
      case 0: ASSERT_EQ(dev->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, strip, sizeof(Vertex2)), D3D_OK); break;
      case 1: {
        Vertex2 fan[4] = {strip[0], strip[1], strip[3], strip[2]};
        ASSERT_EQ(dev->DrawPrimitiveUP(D3DPT_TRIANGLEFAN, 2, fan, sizeof(Vertex2)), D3D_OK);
        break;
      }
      case 2: {
        Vertex2 list[6] = {strip[0], strip[1], strip[2], strip[2], strip[1], strip[3]};
        ASSERT_EQ(dev->DrawPrimitiveUP(D3DPT_TRIANGLELIST, 2, list, sizeof(Vertex2)), D3D_OK);
        break;
      }
      default: {
        const uint16_t indices[6] = {1, 2, 3, 3, 2, 4};  // vertex 0 is not drawn
        Vertex2 v[5] = {strip[3], strip[0], strip[1], strip[2], strip[3]};
        ASSERT_EQ(dev->DrawIndexedPrimitiveUP(D3DPT_TRIANGLELIST, 0, 5, 2, indices, D3DFMT_INDEX16, v,
                                               sizeof(Vertex2)),
                  D3D_OK);
      }
    }
  }
}

TEST_F(ProgramAndBatchTest, DrawsOfOneStateBecomeOneGlDrawWithTheSamePixels) {
  Case c;
  c.stage[0] = Stage(D3DTOP_MODULATE, D3DTA_TEXTURE, D3DTA_DIFFUSE, D3DTOP_MODULATE, D3DTA_TEXTURE, D3DTA_DIFFUSE);
  c.srcBlend = D3DBLEND_SRCALPHA;
  c.destBlend = D3DBLEND_INVSRCALPHA;
  std::vector<uint32_t> image[2];
  uint64_t draws[2];
  for (int separate = 0; separate < 2; ++separate) {
    Draw(c);
    dev_->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0);
    const uint64_t before = d3d9::GlDrawCountForTests();
    DrawOverlapping(dev_, separate != 0);
    image[separate] = ReadTarget();  // the read-back draws what was gathered
    draws[separate] = d3d9::GlDrawCountForTests() - before;
  }
  EXPECT_EQ(draws[0], 1u);
  EXPECT_EQ(draws[1], 4u);
  EXPECT_EQ(image[0], image[1]);
  // The last quad lies over the others: its top-right corner pixel is its own colour over black.
  EXPECT_EQ(image[0][size_t(12 * kSize + 30)] & 0xFF, 0u);
}

TEST_F(ProgramAndBatchTest, APictureChangedBetweenDrawsShowsInTheLaterDrawOnly) {
  Case c;
  c.stage[0] = Stage(D3DTOP_SELECTARG1, D3DTA_TEXTURE, D3DTA_DIFFUSE, D3DTOP_SELECTARG1, D3DTA_TEXTURE, D3DTA_DIFFUSE);
  Draw(c);
  dev_->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0);
  Fill(tex_[0], [](int, int) { return 0xFFFF0000u; });
  Quad(0, 0, 16, kSize, {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF});
  Fill(tex_[0], [](int, int) { return 0xFF0000FFu; });
  Quad(16, 0, kSize, kSize, {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF});
  const std::vector<uint32_t> px = ReadTarget();
  EXPECT_EQ(px[5 * kSize + 4], 0xFFFF0000u);
  EXPECT_EQ(px[5 * kSize + 20], 0xFF0000FFu);
}

TEST_F(ProgramAndBatchTest, ClearsCopiesAndTargetSwitchesComeAfterTheDrawsBeforeThem) {
  Case c;
  Draw(c);  // colour only
  dev_->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0);
  Quad(0, 0, kSize, kSize, {0xFF00FF00, 0xFF00FF00, 0xFF00FF00, 0xFF00FF00});
  // A clear of a part: the quad is drawn first, then cleared over.
  D3DRECT part{0, 0, 8, 8};
  dev_->Clear(1, &part, D3DCLEAR_TARGET, 0xFF0000FF, 1.0f, 0);
  Quad(0, 16, 8, 24, {0xFFFF0000, 0xFFFF0000, 0xFFFF0000, 0xFFFF0000});
  // Another target: the red quad lands in the first one before the switch.
  IDirect3DSurface9* back = nullptr;
  dev_->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &back);
  ASSERT_EQ(dev_->SetRenderTarget(0, back), D3D_OK);
  Quad(0, 0, 4, 4, {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF});
  // A copy of the back buffer into the first target shows the white quad drawn before it.
  RECT src{0, 0, 4, 4}, dst{24, 24, 28, 28};
  ASSERT_EQ(dev_->StretchRect(back, &src, surface_, &dst, D3DTEXF_POINT), D3D_OK);
  ASSERT_EQ(dev_->SetRenderTarget(0, surface_), D3D_OK);
  back->Release();
  const std::vector<uint32_t> px = ReadTarget();
  EXPECT_EQ(px[2 * kSize + 2], 0xFF0000FFu);
  EXPECT_EQ(px[12 * kSize + 12], 0xFF00FF00u);
  EXPECT_EQ(px[20 * kSize + 4], 0xFFFF0000u);
  EXPECT_EQ(px[25 * kSize + 25], 0xFFFFFFFFu);
}

}  // namespace
