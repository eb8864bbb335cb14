// The Direct3D 9 stand-in on Mesa's software OpenGL: modes, device, clears, the 1:1 pixel rule, stage
// operations, blending, depth, render targets and read-back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

#include "platform/d3d9/D3D9.h"
#include "platform/d3d9/D3DX9.h"

using namespace plat;

namespace {

// The members follow the order in which Direct3D 9 lays out these vertex parts: 16 bytes of
// position, 4 of colour, 8 of texture coordinates. The size, 28 bytes, is passed as the stride
// when drawing.
struct TLVertex {  // XYZRHW | DIFFUSE | TEX1
  float x, y, z, rhw;
  D3DCOLOR color;
  float u, v;
};
// Has to describe TLVertex exactly; a part added to one must be added to the other, or colours and
// coordinates are read from the wrong offsets.
constexpr DWORD kFvfTL = D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1;
// Untransformed vertices without a normal, 16 bytes each; they go through the transforms that
// TLVertex skips.
struct LVertex {  // XYZ | DIFFUSE
  float x, y, z;
  D3DCOLOR color;
};

// Gives each test its own device with a 64x48 back buffer, so render states start from their
// defaults and nothing set in one test reaches the next. Tests draw, then compare pixels taken
// with ReadBack, where pixel (x, y) is word y * 64 + x.
class D3D9DeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    d3d_ = Direct3DCreate9(D3D_SDK_VERSION);
    ASSERT_NE(d3d_, nullptr) << "no OpenGL 3.3 core context";
    D3DPRESENT_PARAMETERS pp{};
    pp.BackBufferWidth = 64;
    pp.BackBufferHeight = 48;
    pp.BackBufferFormat = D3DFMT_X8R8G8B8;
    pp.BackBufferCount = 1;
    // The copy swap effect leaves the back buffer's contents intact over Present, which the clear
    // test depends on when it reads after presenting.
    pp.SwapEffect = D3DSWAPEFFECT_COPY;
    pp.Windowed = 1;
    pp.EnableAutoDepthStencil = 1;
    pp.AutoDepthStencilFormat = D3DFMT_D16;
    // Without this flag a back buffer may not be locked, and ReadBack works by locking it.
    pp.Flags = D3DPRESENTFLAG_LOCKABLE_BACKBUFFER;
    pp.PresentationInterval = D3DPRESENT_INTERVAL_IMMEDIATE;
    // The multithreaded flag is needed because one test creates and releases textures on other
    // threads.
    ASSERT_EQ(d3d_->CreateDevice(0, D3DDEVTYPE_HAL, nullptr, D3DCREATE_MULTITHREADED, &pp, &dev_), D3D_OK);
  }
  void TearDown() override {
    // The framework runs TearDown even when SetUp stopped at a failed assertion, so either pointer
    // can still be null. The device goes before the interface that created it.
    if (dev_) dev_->Release();
    if (d3d_) d3d_->Release();
  }

  // The back buffer as 32-bit words, row by row.
  std::vector<uint32_t> ReadBack() {
    // GetBackBuffer hands out a reference, which the Release at the end of this method gives back.
    IDirect3DSurface9* bb = nullptr;
    EXPECT_EQ(dev_->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &bb), D3D_OK);
    D3DSURFACE_DESC d;
    bb->GetDesc(&d);
    D3DLOCKED_RECT lr;
    EXPECT_EQ(bb->LockRect(&lr, nullptr, 0), D3D_OK);
    std::vector<uint32_t> out(size_t(d.Width) * d.Height);
    // Rows are copied one at a time because the pitch is in bytes and may be larger than the
    // visible width; the result is tightly packed.
    for (UINT y = 0; y < d.Height; ++y)
      std::memcpy(&out[y * d.Width], static_cast<uint8_t*>(lr.pBits) + y * lr.Pitch, d.Width * 4);
    bb->UnlockRect();
    bb->Release();
    return out;
  }
  // Draws the pixels from l, t up to but not including r, b; tw and th are the texture's size in
  // texels. Direct3D 9 puts pixel centres on whole coordinates, so corners move by half a pixel.
  // With l = 3, r = 35 and tw = 32, the edge lies at 2.5 and pixel 3 samples u = 0.5 / 32, the
  // middle of texel 0.
  void Quad(float l, float t, float r, float b, D3DCOLOR c, float tw = 1, float th = 1) {
    TLVertex v[4] = {{l - 0.5f, t - 0.5f, 0, 1, c, 0, 0},
                     {r - 0.5f, t - 0.5f, 0, 1, c, (r - l) / tw, 0},
                     {l - 0.5f, b - 0.5f, 0, 1, c, 0, (b - t) / th},
                     {r - 0.5f, b - 0.5f, 0, 1, c, (r - l) / tw, (b - t) / th}};
    dev_->SetFVF(kFvfTL);
    // A failed assertion leaves only this helper; the calling test carries on to its own checks.
    ASSERT_EQ(dev_->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, v, sizeof(TLVertex)), D3D_OK);
  }

  IDirect3D9* d3d_ = nullptr;
  IDirect3DDevice9* dev_ = nullptr;
};

TEST(D3D9Adapter, ModesOffer16And32BitFormatsWithTheDesktopSize) {
  IDirect3D9* d3d = Direct3DCreate9(D3D_SDK_VERSION);
  ASSERT_NE(d3d, nullptr);
  // A version number other than the expected one is answered with null instead of an interface.
  EXPECT_EQ(Direct3DCreate9(30), nullptr);
  D3DDISPLAYMODE desk;
  ASSERT_EQ(d3d->GetAdapterDisplayMode(0, &desk), D3D_OK);
  EXPECT_EQ(desk.Format, D3DFMT_X8R8G8B8);
  for (D3DFORMAT f : {D3DFMT_R5G6B5, D3DFMT_X8R8G8B8}) {
    UINT n = d3d->GetAdapterModeCount(0, f);
    ASSERT_GT(n, 0u);
    // Collected over all modes of a format, since the desktop size may stand anywhere in the list.
    bool desktopListed = false;
    for (UINT i = 0; i < n; ++i) {
      D3DDISPLAYMODE m;
      ASSERT_EQ(d3d->EnumAdapterModes(0, f, i, &m), D3D_OK);
      EXPECT_EQ(m.Format, f);
      desktopListed |= m.Width == desk.Width && m.Height == desk.Height;
    }
    EXPECT_TRUE(desktopListed);
  }
  // Formats outside the two offered report zero modes rather than an error.
  for (D3DFORMAT f : {D3DFMT_X1R5G5B5, D3DFMT_A1R5G5B5, D3DFMT_A8R8G8B8, D3DFMT_A2R10G10B10})
    EXPECT_EQ(d3d->GetAdapterModeCount(0, f), 0u);
  D3DADAPTER_IDENTIFIER9 id;
  ASSERT_EQ(d3d->GetAdapterIdentifier(0, 0, &id), D3D_OK);
  EXPECT_NE(std::strstr(id.Driver, "3."), nullptr) << id.Driver;  // the GL version string
  EXPECT_GT(std::strlen(id.Description), 0u);
  d3d->Release();
}

TEST(D3D9Adapter, ForcedUnavailableFailsTheExport) {
  // The flag applies to the whole process. The checks up to the reset are non-fatal on purpose of
  // reaching it: if it stayed set, later device tests would get no interface.
  d3d9::ForceUnavailableForTests(true);
  EXPECT_FALSE(d3d9::CanStart());
  EXPECT_EQ(Direct3DCreate9(D3D_SDK_VERSION), nullptr);
  d3d9::ForceUnavailableForTests(false);
  EXPECT_TRUE(d3d9::CanStart());
  EXPECT_NE(d3d9::Lookup("Direct3DCreate9"), nullptr);
  EXPECT_EQ(d3d9::Lookup("Direct3DCreate8"), nullptr);
}

TEST_F(D3D9DeviceTest, ClearIsClippedToTheViewportAndPresentKeepsTheBackBuffer) {
  ASSERT_EQ(dev_->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF102030, 1.0f, 0), D3D_OK);
  // Covers columns 10 to 29 and rows 5 to 14.
  D3DVIEWPORT9 vp{10, 5, 20, 10, 0, 1};
  ASSERT_EQ(dev_->SetViewport(&vp), D3D_OK);
  D3DRECT r{0, 0, 15, 8};  // reaches outside the viewport on the left and top
  ASSERT_EQ(dev_->Clear(1, &r, D3DCLEAR_TARGET, 0x00FF0000, 1.0f, 0), D3D_OK);
  ASSERT_EQ(dev_->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
  std::vector<uint32_t> px = ReadBack();
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) {
      // The rectangle cut by the viewport: columns 0 to 14 and 10 to 29 leave 10 to 14, rows 0 to
      // 7 and 5 to 14 leave 5 to 7.
      bool in = x >= 10 && x < 15 && y >= 5 && y < 8;
      // The back buffer has no alpha: it reads opaque whatever the clear colour's alpha.
      ASSERT_EQ(px[y * 64 + x], in ? 0xFFFF0000u : 0xFF102030u) << x << "," << y;
    }
}

TEST_F(D3D9DeviceTest, PreTransformedQuadsLandOnExactPixels) {
  dev_->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
  dev_->SetRenderState(D3DRS_LIGHTING, 0);
  dev_->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
  // A random texture drawn 1:1 with linear filtering reads back texel for texel.
  IDirect3DTexture9* tex = nullptr;
  ASSERT_EQ(dev_->CreateTexture(32, 16, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &tex, nullptr), D3D_OK);
  D3DLOCKED_RECT lr;
  ASSERT_EQ(tex->LockRect(0, &lr, nullptr, 0), D3D_OK);
  // 32 texels of 4 bytes with no padding, which is what allows the single memcpy below.
  EXPECT_EQ(lr.Pitch, 128);
  // The fixed seed produces the same texels on each run, so a failure can be repeated.
  std::mt19937 rng(7);
  std::vector<uint32_t> texels(32 * 16);
  // Alpha is forced to full because the back buffer reads opaque, and the words are compared
  // whole.
  for (auto& t : texels) t = rng() | 0xFF000000u;
  std::memcpy(lr.pBits, texels.data(), texels.size() * 4);
  tex->UnlockRect(0);
  dev_->SetTexture(0, tex);
  // Linear filtering is the strict choice here: if the quad were off by a fraction of a pixel,
  // neighbouring texels would mix and the random values would no longer match. Point filtering
  // could hide such a shift.
  dev_->SetSamplerState(0, D3DSAMP_MINFILTER, D3DTEXF_LINEAR);
  dev_->SetSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_LINEAR);
  dev_->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
  dev_->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
  dev_->SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
  // The white diffuse colour is neutral under modulation, so the texels arrive unchanged.
  Quad(3, 7, 35, 23, 0xFFFFFFFF, 32, 16);
  // An untextured quad (stage 0 unbound reads white) blended at half alpha over black.
  dev_->SetTexture(0, nullptr);
  dev_->SetRenderState(D3DRS_ALPHABLENDENABLE, 1);
  dev_->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
  dev_->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
  // Red 0xFF at alpha 0x80 over black gives 255 * 128 / 255 = 128, that is 0x80.
  Quad(40, 30, 50, 40, 0x80FF0000);
  std::vector<uint32_t> px = ReadBack();
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) {
      uint32_t want = 0xFF000000u;
      if (x >= 3 && x < 35 && y >= 7 && y < 23) want = texels[(y - 7) * 32 + (x - 3)];
      if (x >= 40 && x < 50 && y >= 30 && y < 40) want = 0xFF800000u;
      uint32_t got = px[y * 64 + x];
      if (want == 0xFF800000u) {  // blending may round either way by one
        int r = int((got >> 16) & 0xFF);
        ASSERT_TRUE(r == 0x80 || r == 0x7F) << x << "," << y << " " << std::hex << got;
        // The mask leaves out red, which was checked with its tolerance above, and still requires
        // full alpha and no green or blue.
        ASSERT_EQ(got & 0xFF00FFFFu, 0xFF000000u) << x << "," << y;
      } else {
        ASSERT_EQ(got, want) << x << "," << y;
      }
    }
  tex->Release();
}

TEST_F(D3D9DeviceTest, StageOperationsSaturateAndFormatsWithoutAlphaReadOpaque) {
  // One combination of stage operations, texture format and colours. The format decides which
  // texel field is used: texel32 for A8R8G8B8, texel16 for the others. The top byte of want is
  // masked off in the comparison, and wantAlpha covers it instead.
  struct Case {
    DWORD colorOp, alphaOp;
    D3DFORMAT fmt;
    uint16_t texel16;
    uint32_t texel32;
    D3DCOLOR diffuse;
    uint32_t want;  // RGB of the result over black with blending (src alpha, inv src alpha) off
    int wantAlpha;
  };
  // In the first row C0 + A0 passes FF and stays there, 40 + A0 = E0 and 20 + A0 = C0. In the
  // second, C0 - 40 = 80, while 40 - 60 and 20 - 80 stop at 0; alpha 80 - FF does too. In the
  // last, the four bits of blue, F, widen to FF, and the alpha bits are really read as 0.
  const Case cases[] = {
      // ADD saturates per channel; the glyph path: black texel, colour from the diffuse.
      {D3DTOP_ADD, D3DTOP_MODULATE, D3DFMT_A8R8G8B8, 0, 0x80C04020, 0xFFA0A0A0, 0xFFFFE0C0, 0x80},
      {D3DTOP_SUBTRACT, D3DTOP_SUBTRACT, D3DFMT_A8R8G8B8, 0, 0x80C04020, 0xFF406080, 0xFF800000, 0x00},
      {D3DTOP_SELECTARG2, D3DTOP_SELECTARG1, D3DFMT_A8R8G8B8, 0, 0x00000000, 0xFF112233, 0xFF112233, 0x00},
      // X1R5G5B5 with a zero top bit and R5G6B5 read alpha 1.
      {D3DTOP_MODULATE, D3DTOP_SELECTARG1, D3DFMT_X1R5G5B5, 0x7C00, 0, 0xFFFFFFFF, 0xFFFF0000, 0xFF},
      {D3DTOP_MODULATE, D3DTOP_SELECTARG1, D3DFMT_R5G6B5, 0x07E0, 0, 0xFFFFFFFF, 0xFF00FF00, 0xFF},
      {D3DTOP_MODULATE, D3DTOP_SELECTARG1, D3DFMT_A4R4G4B4, 0x000F, 0, 0xFFFFFFFF, 0xFF0000FF, 0x00},
  };
  // Results land in an A8R8G8B8 render target so that alpha can be read too.
  IDirect3DTexture9* target = nullptr;
  ASSERT_EQ(dev_->CreateTexture(16, 16, 1, D3DUSAGE_RENDERTARGET, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &target, nullptr),
            D3D_OK);
  IDirect3DSurface9* rts = nullptr;
  target->GetSurfaceLevel(0, &rts);
  ASSERT_EQ(dev_->SetRenderTarget(0, rts), D3D_OK);
  dev_->SetRenderState(D3DRS_LIGHTING, 0);
  dev_->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
  for (const Case& c : cases) {
    IDirect3DTexture9* tex = nullptr;
    ASSERT_EQ(dev_->CreateTexture(16, 16, 1, 0, c.fmt, D3DPOOL_MANAGED, &tex, nullptr), D3D_OK);
    D3DLOCKED_RECT lr;
    tex->LockRect(0, &lr, nullptr, 0);
    for (int i = 0; i < 256; ++i) {
      if (c.fmt == D3DFMT_A8R8G8B8)
        static_cast<uint32_t*>(lr.pBits)[i] = c.texel32;
      else
        static_cast<uint16_t*>(lr.pBits)[i] = c.texel16;
    }
    tex->UnlockRect(0);
    dev_->SetTexture(0, tex);
    dev_->SetTextureStageState(0, D3DTSS_COLOROP, c.colorOp);
    dev_->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    dev_->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    dev_->SetTextureStageState(0, D3DTSS_ALPHAOP, c.alphaOp);
    dev_->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    dev_->SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
    // Clearing colour and alpha to zero keeps the previous row's result from passing for this
    // one's.
    dev_->Clear(0, nullptr, D3DCLEAR_TARGET, 0, 1.0f, 0);
    Quad(0, 0, 16, 16, c.diffuse, 16, 16);
    D3DLOCKED_RECT out;
    ASSERT_EQ(rts->LockRect(&out, nullptr, 0), D3D_OK);
    // The quad fills the target with one colour, so a single word inside it stands for all 256
    // pixels.
    uint32_t got = static_cast<uint32_t*>(out.pBits)[5 * 4 + 5];
    rts->UnlockRect();
    EXPECT_EQ(got & 0xFFFFFF, c.want & 0xFFFFFF) << std::hex << got << " op " << c.colorOp << " fmt " << std::dec << c.fmt;
    EXPECT_EQ(int(got >> 24), c.wantAlpha) << std::hex << got << " op " << c.colorOp << " fmt " << std::dec << c.fmt;
    // The device must not keep the texture bound when the test gives up its reference, and the
    // next row starts from an empty stage.
    dev_->SetTexture(0, nullptr);
    tex->Release();
  }
  rts->Release();
  target->Release();
}

TEST_F(D3D9DeviceTest, DepthClearsWithZWriteOffAndTestsAcrossFrames) {
  dev_->SetRenderState(D3DRS_LIGHTING, 0);
  dev_->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
  // Strictly less: a fragment at the stored depth is rejected, as is one behind it.
  dev_->SetRenderState(D3DRS_ZFUNC, D3DCMP_LESS);
  // The second pass proves the depth clear. The first ends with 0.4 stored, and if that survived,
  // the red quad at 0.5 would be rejected.
  for (int frame = 0; frame < 2; ++frame) {
    // OpenGL's own clear obeys the depth write mask, whereas a Direct3D clear ignores this state.
    // Clearing with writes off makes the difference visible.
    dev_->SetRenderState(D3DRS_ZWRITEENABLE, 0);
    ASSERT_EQ(dev_->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0), D3D_OK);
    dev_->SetRenderState(D3DRS_ZWRITEENABLE, 1);
    // Fills the 16x16 corner at one depth; pixel (8, 8), read below, lies in its middle.
    auto quadAt = [&](float z, D3DCOLOR c) {
      TLVertex v[4] = {{-0.5f, -0.5f, z, 1, c, 0, 0}, {15.5f, -0.5f, z, 1, c, 0, 0},
                       {-0.5f, 15.5f, z, 1, c, 0, 0}, {15.5f, 15.5f, z, 1, c, 0, 0}};
      dev_->SetFVF(kFvfTL);
      dev_->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, v, sizeof(TLVertex));
    };
    quadAt(0.5f, 0xFFFF0000);
    quadAt(0.6f, 0xFF00FF00);  // behind: rejected
    EXPECT_EQ(ReadBack()[8 * 64 + 8], 0xFFFF0000u);
    quadAt(0.4f, 0xFF0000FF);  // in front: drawn
    EXPECT_EQ(ReadBack()[8 * 64 + 8], 0xFF0000FFu);
    dev_->Present(nullptr, nullptr, nullptr, nullptr);
  }
}

TEST_F(D3D9DeviceTest, TransformedTrianglesFollowTheCameraAndCullByScreenWinding) {
  dev_->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
  dev_->SetRenderState(D3DRS_LIGHTING, 0);
  // Depth is taken out of play so that only winding and culling decide what appears.
  dev_->SetRenderState(D3DRS_ZENABLE, 0);
  // An orthographic-like mapping: world = screen pixels via a projection of the 64x48 plane.
  D3DXMATRIX proj;
  D3DXMatrixIdentity(&proj);
  // Maps x = 0 to -1 and x = 64 to 2 - 1 = 1; y is negated, so y = 0 lands at 1, the top, and y =
  // 48 at -1. World and view stay at their default identity, which makes world units equal to
  // pixels.
  proj._11 = 2.0f / 64;
  proj._22 = -2.0f / 48;
  proj._41 = -1.0f;
  proj._42 = 1.0f;
  dev_->SetTransform(D3DTS_PROJECTION, &proj);
  dev_->SetFVF(D3DFVF_XYZ | D3DFVF_DIFFUSE);
  // Clockwise on screen (y down): (0,0) (16,0) (0,16); counter-clockwise: (32,0) (32,16) (48,0).
  LVertex cw[3] = {{-0.5f, -0.5f, 0.5f, 0xFFFF0000}, {15.5f, -0.5f, 0.5f, 0xFFFF0000}, {-0.5f, 15.5f, 0.5f, 0xFFFF0000}};
  LVertex ccw[3] = {{31.5f, -0.5f, 0.5f, 0xFF00FF00}, {31.5f, 15.5f, 0.5f, 0xFF00FF00}, {47.5f, -0.5f, 0.5f, 0xFF00FF00}};
  struct {
    DWORD cull;
    bool cwDrawn, ccwDrawn;
  } cases[] = {{D3DCULL_NONE, true, true}, {D3DCULL_CCW, true, false}, {D3DCULL_CW, false, true}};
  for (auto& c : cases) {
    dev_->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0);
    dev_->SetRenderState(D3DRS_CULLMODE, c.cull);
    dev_->DrawPrimitiveUP(D3DPT_TRIANGLELIST, 1, cw, sizeof(LVertex));
    dev_->DrawPrimitiveUP(D3DPT_TRIANGLELIST, 1, ccw, sizeof(LVertex));
    std::vector<uint32_t> px = ReadBack();
    // Pixel (2, 2) lies inside the clockwise triangle and (33, 2) inside the other, both away from
    // the edges.
    EXPECT_EQ(px[2 * 64 + 2], c.cwDrawn ? 0xFFFF0000u : 0xFF000000u) << c.cull;
    EXPECT_EQ(px[2 * 64 + 33], c.ccwDrawn ? 0xFF00FF00u : 0xFF000000u) << c.cull;
    // Edges: the clockwise triangle covers pixel (0,0) and (14,0) but not (16,0).
    if (c.cwDrawn) {
      EXPECT_EQ(px[0], 0xFFFF0000u);
      // Row 0 is cut by the slanted edge where the distances from the corner add up to 16: pixel
      // 14 gives 14.5 + 0.5 = 15 and is inside, pixel 16 gives 17 and is outside. Pixel 15 falls
      // exactly on the edge and is left unchecked.
      EXPECT_EQ(px[14], 0xFFFF0000u);
      EXPECT_EQ(px[16], 0xFF000000u);
    }
  }
}

TEST_F(D3D9DeviceTest, FixedFunctionLightingLightsTransformedVertices) {
  D3DXMATRIX proj;
  D3DXMatrixIdentity(&proj);
  proj._11 = 2.0f / 64;
  proj._22 = -2.0f / 48;
  proj._41 = -1.0f;
  proj._42 = 1.0f;
  dev_->SetTransform(D3DTS_PROJECTION, &proj);
  dev_->SetRenderState(D3DRS_ZENABLE, 0);
  dev_->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
  // Position, normal and colour in the order the vertex format below declares. The normals point
  // towards -z, straight against the light used later, so its full strength counts.
  struct NVertex {
    float x, y, z, nx, ny, nz;
    D3DCOLOR color;
  } tri[3] = {{-0.5f, -0.5f, 0.5f, 0, 0, -1, 0xFFFFFFFF},
              {31.5f, -0.5f, 0.5f, 0, 0, -1, 0xFFFFFFFF},
              {-0.5f, 31.5f, 0.5f, 0, 0, -1, 0xFFFFFFFF}};
  dev_->SetFVF(D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_DIFFUSE);
  // Clears, draws and returns pixel (4, 4), which is well inside the triangle, so each call shows
  // only the current light state.
  auto drawAndRead = [&] {
    dev_->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0);
    EXPECT_EQ(dev_->DrawPrimitiveUP(D3DPT_TRIANGLELIST, 1, tri, sizeof(NVertex)), D3D_OK);
    return ReadBack()[4 * 64 + 4];
  };
  // Compares blue, green and red with a tolerance of one step per channel, as 0.5 * 255 = 127.5
  // may round either way. Alpha is not compared.
  auto near = [](uint32_t got, uint32_t want) {
    for (int shift = 0; shift < 24; shift += 8)
      if (std::abs(int((got >> shift) & 0xFF) - int((want >> shift) & 0xFF)) > 1) return false;
    return true;
  };
  // Lighting on (the device's default) with no light: emissive and ambient only, here black.
  EXPECT_EQ(drawAndRead(), 0xFF000000u);
  D3DLIGHT9 light{};
  light.Type = D3DLIGHT_DIRECTIONAL;
  light.Diffuse = {1.0f, 0.5f, 0.25f, 1.0f};
  // The direction is the way the light travels, here along +z into the faces whose normals look
  // back along -z.
  light.Direction = {0, 0, 1};
  ASSERT_EQ(dev_->SetLight(0, &light), D3D_OK);
  ASSERT_EQ(dev_->LightEnable(0, 1), D3D_OK);
  uint32_t lit = drawAndRead();
  // White vertices times the light's 1.0, 0.5 and 0.25 give FF, 80 and 40.
  EXPECT_TRUE(near(lit, 0xFFFF8040u)) << std::hex << lit;  // the vertex colour lit by the light facing it
  // The global ambient through the material's ambient colour adds to it.
  D3DMATERIAL9 m{};
  // The material's diffuse colour stays zero, yet the directional part remains, because diffuse
  // comes from the vertex colour. Ambient is taken from the material.
  m.Ambient = {1, 1, 1, 1};
  dev_->SetMaterial(&m);
  dev_->SetRenderState(D3DRS_AMBIENT, 0x00000020);
  lit = drawAndRead();
  // Only blue changes: the ambient 20 adds to 40 and makes 60.
  EXPECT_TRUE(near(lit, 0xFFFF8060u)) << std::hex << lit;
  // Lighting off: the vertex colour as it is.
  dev_->SetRenderState(D3DRS_LIGHTING, 0);
  EXPECT_EQ(drawAndRead(), 0xFFFFFFFFu);
}

TEST_F(D3D9DeviceTest, RenderTargetsCopyAndReadBackUpright) {
  IDirect3DTexture9* rt = nullptr;
  ASSERT_EQ(dev_->CreateTexture(64, 48, 1, D3DUSAGE_RENDERTARGET, D3DFMT_X8R8G8B8, D3DPOOL_DEFAULT, &rt, nullptr),
            D3D_OK);
  IDirect3DSurface9* rts = nullptr;
  IDirect3DSurface9* bb = nullptr;
  rt->GetSurfaceLevel(0, &rts);
  dev_->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &bb);
  dev_->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0);
  // Four green rows on a black picture tell top from bottom. OpenGL counts rows upwards from the
  // bottom, so a missing flip would put the green at row 47.
  D3DRECT top{0, 0, 64, 4};
  dev_->Clear(1, &top, D3DCLEAR_TARGET, 0xFF00FF00, 1.0f, 0);
  ASSERT_EQ(dev_->StretchRect(bb, nullptr, rts, nullptr, D3DTEXF_NONE), D3D_OK);
  // Lock, change and unlock the target: the write-back is seen when it is drawn.
  D3DLOCKED_RECT lr;
  ASSERT_EQ(rts->LockRect(&lr, nullptr, 0), D3D_OK);
  EXPECT_EQ(static_cast<uint32_t*>(lr.pBits)[0] & 0xFFFFFF, 0x00FF00u);          // row 0 is the top
  EXPECT_EQ(static_cast<uint32_t*>(lr.pBits)[10 * 64] & 0xFFFFFF, 0x000000u);   // row 10
  // Changes the last pixel, bottom right, to blue. Together with the green at the top it fixes the
  // orientation of the write-back as well as of the read.
  static_cast<uint32_t*>(lr.pBits)[47 * 64 + 63] = 0x000000FF;
  rts->UnlockRect();
  // Wiping the back buffer after the copy makes sure that what is read later came through the
  // texture.
  dev_->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0);
  dev_->SetRenderState(D3DRS_LIGHTING, 0);
  dev_->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
  dev_->SetTexture(0, rt);
  dev_->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
  Quad(0, 0, 64, 48, 0xFFFFFFFF, 64, 48);
  std::vector<uint32_t> px = ReadBack();
  EXPECT_EQ(px[0], 0xFF00FF00u);
  EXPECT_EQ(px[10 * 64], 0xFF000000u);
  // The target was written with a zero top byte, but the format has no alpha, so the pixel reads
  // opaque.
  EXPECT_EQ(px[47 * 64 + 63], 0xFF0000FFu);
  // The target is taken off the stage before the references are dropped.
  dev_->SetTexture(0, nullptr);
  bb->Release();
  rts->Release();
  rt->Release();
}

TEST_F(D3D9DeviceTest, ADepthSurfaceSmallerThanTheTargetDoesNotClipDrawing) {
  IDirect3DTexture9* rt = nullptr;
  ASSERT_EQ(dev_->CreateTexture(128, 128, 1, D3DUSAGE_RENDERTARGET, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &rt, nullptr),
            D3D_OK);
  IDirect3DSurface9* rts = nullptr;
  rt->GetSurfaceLevel(0, &rts);
  // The depth surface stays attached when the target changes. OpenGL limits drawing to the area
  // that all attachments share, which would be 64x48 here.
  ASSERT_EQ(dev_->SetRenderTarget(0, rts), D3D_OK);  // the automatic depth surface is 64x48
  D3DVIEWPORT9 vp;
  dev_->GetViewport(&vp);
  EXPECT_EQ(vp.Width, 128u);  // a new target resets the viewport to all of it
  dev_->SetRenderState(D3DRS_LIGHTING, 0);
  dev_->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
  dev_->Clear(0, nullptr, D3DCLEAR_TARGET, 0, 1.0f, 0);
  // Lies wholly outside 64x48, so clipping to the depth surface would leave no trace of it. The
  // pixel read below, (100, 110), is inside.
  Quad(90, 100, 120, 120, 0xFF00FF00);
  D3DLOCKED_RECT lr;
  ASSERT_EQ(rts->LockRect(&lr, nullptr, 0), D3D_OK);
  EXPECT_EQ(static_cast<uint32_t*>(lr.pBits)[110 * 128 + 100], 0xFF00FF00u);
  rts->UnlockRect();
  IDirect3DSurface9* bb = nullptr;
  dev_->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &bb);
  // Puts the back buffer in place again before the test drops its references to the texture and
  // its surface.
  dev_->SetRenderTarget(0, bb);
  bb->Release();
  rts->Release();
  rt->Release();
}

TEST_F(D3D9DeviceTest, RefusedFormatsAndSizesAreRefusedAsADeviceWould) {
  struct {
    D3DFORMAT fmt;
    // Whether the format is accepted for an ordinary managed texture and for a render target; the
    // two are independent, as X8R8G8B8 shows.
    bool texture, target;
  } cases[] = {{D3DFMT_A8R8G8B8, true, true}, {D3DFMT_X8R8G8B8, false, true}, {D3DFMT_R8G8B8, false, false},
               {D3DFMT_A4R4G4B4, true, false}, {D3DFMT_R5G6B5, true, false},   {D3DFMT_X1R5G5B5, true, false},
               {D3DFMT_A1R5G5B5, true, false}, {D3DFMT_P8, false, false},      {D3DFMT_DXT1, false, false},
               {D3DFMT_DXT5, false, false},    {D3DFMT_D16, false, false}};
  for (auto& c : cases) {
    IDirect3DTexture9* t = nullptr;
    EXPECT_EQ(SUCCEEDED(dev_->CreateTexture(16, 16, 0, 0, c.fmt, D3DPOOL_MANAGED, &t, nullptr)), c.texture) << c.fmt;
    if (t) {
      // Zero levels ask for the full chain, and 16, 8, 4, 2, 1 makes five.
      EXPECT_EQ(t->GetLevelCount(), 5u);
      t->Release();
    }
    // The pointer may still hold the texture released above; it must be null so that a refused
    // creation does not lead to a second release.
    t = nullptr;
    EXPECT_EQ(SUCCEEDED(dev_->CreateTexture(16, 16, 1, D3DUSAGE_RENDERTARGET, c.fmt, D3DPOOL_DEFAULT, &t, nullptr)),
              c.target)
        << c.fmt;
    if (t) t->Release();
    // The format query has to give the same answer as creation, since a program picks its formats
    // by it.
    EXPECT_EQ(d3d_->CheckDeviceFormat(0, D3DDEVTYPE_HAL, D3DFMT_X8R8G8B8, 0, D3DRTYPE_TEXTURE, c.fmt) == D3D_OK,
              c.texture);
  }
  IDirect3DTexture9* t = nullptr;
  // A width of 1048576 must fail cleanly, with the output pointer left null.
  EXPECT_TRUE(FAILED(dev_->CreateTexture(1u << 20, 16, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &t, nullptr)));
  EXPECT_EQ(t, nullptr);
}

TEST_F(D3D9DeviceTest, TexturesMadeAndReleasedOnAnotherThreadDrawOnTheDeviceThread) {
  IDirect3DTexture9* tex = nullptr;
  std::thread worker([&] {
    // A failed assertion in this lambda ends the worker only, not the test.
    ASSERT_EQ(dev_->CreateTexture(16, 16, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &tex, nullptr), D3D_OK);
    D3DLOCKED_RECT lr;
    tex->LockRect(0, &lr, nullptr, 0);
    for (int i = 0; i < 256; ++i) static_cast<uint32_t*>(lr.pBits)[i] = 0xFF123456;
    tex->UnlockRect(0);
  });
  // The join orders the two threads: tex and its texels are complete before the device thread uses
  // them.
  worker.join();
  dev_->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0);
  dev_->SetRenderState(D3DRS_LIGHTING, 0);
  dev_->SetTexture(0, tex);
  dev_->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
  Quad(0, 0, 16, 16, 0xFFFFFFFF, 16, 16);
  EXPECT_EQ(ReadBack()[3 * 64 + 3], 0xFF123456u);
  dev_->SetTexture(0, nullptr);
  // The last reference may go on a thread where the OpenGL context is not current, so the
  // texture's name cannot be deleted there and has to wait for the device thread.
  std::thread releaser([&] { tex->Release(); });
  releaser.join();
  EXPECT_EQ(dev_->BeginScene(), D3D_OK);  // frees the queued GL name
  // A scene is already open, and scenes do not nest.
  EXPECT_EQ(dev_->BeginScene(), D3DERR_INVALIDCALL);
  EXPECT_EQ(dev_->EndScene(), D3D_OK);
  // A new texture may get the freed name back: it is still bound and drawn.
  ASSERT_EQ(dev_->CreateTexture(16, 16, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &tex, nullptr), D3D_OK);
  D3DLOCKED_RECT lr;
  tex->LockRect(0, &lr, nullptr, 0);
  for (int i = 0; i < 256; ++i) static_cast<uint32_t*>(lr.pBits)[i] = 0xFF654321;
  tex->UnlockRect(0);
  dev_->SetTexture(0, tex);
  Quad(0, 0, 16, 16, 0xFFFFFFFF, 16, 16);
  // The new colour proves that the second texture is sampled: a binding remembered for the reused
  // name would show the old 0xFF123456 or nothing.
  EXPECT_EQ(ReadBack()[3 * 64 + 3], 0xFF654321u);
  dev_->SetTexture(0, nullptr);
  tex->Release();
}

TEST_F(D3D9DeviceTest, BuffersKeepTheirBytesOverDiscardLocksAndDrawIndexed) {
  IDirect3DVertexBuffer9* vb = nullptr;
  IDirect3DIndexBuffer9* ib = nullptr;
  ASSERT_EQ(dev_->CreateVertexBuffer(4 * sizeof(TLVertex), 0, kFvfTL, D3DPOOL_DEFAULT, &vb, nullptr), D3D_OK);
  // 32 bytes hold sixteen 16-bit indices, a limit the refused draw below runs into.
  ASSERT_EQ(dev_->CreateIndexBuffer(32, D3DUSAGE_DYNAMIC, D3DFMT_INDEX16, D3DPOOL_DEFAULT, &ib, nullptr), D3D_OK);
  void* p = nullptr;
  ASSERT_EQ(vb->Lock(0, 0, &p, D3DLOCK_DISCARD), D3D_OK);
  TLVertex v[4] = {{-0.5f, -0.5f, 0, 1, 0xFFFF00FF, 0, 0}, {7.5f, -0.5f, 0, 1, 0xFFFF00FF, 0, 0},
                   {-0.5f, 7.5f, 0, 1, 0xFFFF00FF, 0, 0}, {7.5f, 7.5f, 0, 1, 0xFFFF00FF, 0, 0}};
  std::memcpy(p, v, sizeof(v));
  vb->Unlock();
  // The second discard lock must still show the bytes written under the first one.
  ASSERT_EQ(vb->Lock(0, 0, &p, D3DLOCK_DISCARD), D3D_OK);
  EXPECT_EQ(std::memcmp(p, v, sizeof(v)), 0);
  vb->Unlock();
  ASSERT_EQ(ib->Lock(0, 0, &p, D3DLOCK_DISCARD), D3D_OK);
  // Two triangles share the diagonal from vertex 1 to vertex 2 and fill the 8x8 square.
  uint16_t idx[6] = {0, 1, 2, 2, 1, 3};
  std::memcpy(p, idx, sizeof(idx));
  ib->Unlock();
  dev_->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0);
  dev_->SetRenderState(D3DRS_LIGHTING, 0);
  dev_->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
  dev_->SetFVF(kFvfTL);
  dev_->SetStreamSource(0, vb, 0, sizeof(TLVertex));
  dev_->SetIndices(ib);
  ASSERT_EQ(dev_->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, 4, 0, 2), D3D_OK);
  // Twenty triangles need 60 indices and the buffer has 16, so the call is refused instead of
  // reading past its end.
  EXPECT_EQ(dev_->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, 4, 0, 20), D3DERR_INVALIDCALL);
  // The base vertex is added to each index: 2 + 3 = 5, but the buffer ends at vertex 3.
  EXPECT_EQ(dev_->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 2, 0, 4, 0, 2), D3DERR_INVALIDCALL);  // past vertex 3
  // Index 9 with four vertices announced; the indices themselves are checked, not just their
  // number.
  const uint16_t wild[3] = {0, 1, 9};
  EXPECT_EQ(dev_->DrawIndexedPrimitiveUP(D3DPT_TRIANGLELIST, 0, 4, 1, wild, D3DFMT_INDEX16, v, sizeof(TLVertex)),
            D3DERR_INVALIDCALL);
  std::vector<uint32_t> px = ReadBack();
  // Pixel (7, 7) is the last one covered, and (8, 8) is just outside.
  EXPECT_EQ(px[7 * 64 + 7], 0xFFFF00FFu);
  EXPECT_EQ(px[8 * 64 + 8], 0xFF000000u);
  // Both buffers are unbound before the test gives up its references.
  dev_->SetStreamSource(0, nullptr, 0, 0);
  dev_->SetIndices(nullptr);
  vb->Release();
  ib->Release();
}

TEST_F(D3D9DeviceTest, ResetResizesTheBackBufferAndRestoresDefaultStates) {
  dev_->SetRenderState(D3DRS_ALPHABLENDENABLE, 1);
  // The back buffer format stays at zero, which is D3DFMT_UNKNOWN; in a window this means the
  // desktop's format, so X8R8G8B8 is expected further down.
  D3DPRESENT_PARAMETERS pp{};
  pp.BackBufferWidth = 80;
  pp.BackBufferHeight = 60;
  pp.Windowed = 1;
  pp.EnableAutoDepthStencil = 1;
  pp.AutoDepthStencilFormat = D3DFMT_D16;
  ASSERT_EQ(dev_->Reset(&pp), D3D_OK);
  // Starts at the value set before the reset, so a read that wrote nothing would fail the check.
  DWORD v = 1;
  dev_->GetRenderState(D3DRS_ALPHABLENDENABLE, &v);
  EXPECT_EQ(v, 0u);
  dev_->GetRenderState(D3DRS_ZFUNC, &v);
  EXPECT_EQ(v, D3DCMP_LESSEQUAL);
  IDirect3DSurface9* bb = nullptr;
  dev_->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &bb);
  D3DSURFACE_DESC d;
  bb->GetDesc(&d);
  EXPECT_EQ(d.Width, 80u);
  EXPECT_EQ(d.Height, 60u);
  EXPECT_EQ(d.Format, D3DFMT_X8R8G8B8);
  bb->Release();
  D3DVIEWPORT9 vp;
  dev_->GetViewport(&vp);
  // The viewport follows the new size too, although no test code set it.
  EXPECT_EQ(vp.Width, 80u);
}

TEST(D3DX9Math, LookAtAndPerspectiveMapTheStandardPlaneOneToOne) {
  // The distance makes the z = 0 plane fit the screen: half the height over the tangent of half
  // the angle, 240 / tan(30°) = 415.692. One world unit then covers one pixel of a 640x480
  // picture.
  D3DXVECTOR3 eye{320, 240, -415.692f}, at{320, 240, 0}, up{0, 1, 0};
  D3DXMATRIX view, proj, vp;
  D3DXMatrixLookAtLH(&view, &eye, &at, &up);
  D3DXMatrixPerspectiveFovLH(&proj, 3.14159265f / 3, 4.0f / 3, 1, 1000);
  D3DXMatrixMultiply(&vp, &view, &proj);
  // Multiplies the row vector (x, y, 0, 1) by the matrix; z is zero, so the third row drops out.
  // Dividing by w gives -1 to 1, which is then scaled to 640x480 with y turned downwards.
  auto project = [&](float x, float y) {
    float cx = x * vp._11 + y * vp._21 + vp._41, cy = x * vp._12 + y * vp._22 + vp._42;
    float w = x * vp._14 + y * vp._24 + vp._44;
    return std::pair<float, float>((cx / w + 1) * 320, (1 - cy / w) * 240);
  };
  // World y points up, so y = 480 belongs to the top row and y = 0 to the bottom one.
  auto [x0, y0] = project(0, 480);
  EXPECT_NEAR(x0, 0, 0.05);
  EXPECT_NEAR(y0, 0, 0.05);
  auto [x1, y1] = project(640, 0);
  EXPECT_NEAR(x1, 640, 0.05);
  EXPECT_NEAR(y1, 480, 0.05);
  // Assembling shader text is refused with an error code, even for a plain version line.
  EXPECT_EQ(D3DXAssembleShader("vs_1_1", 6, nullptr, nullptr, 0, nullptr, nullptr), D3DERR_INVALIDCALL);
}

}  // namespace
