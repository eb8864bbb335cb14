// Specular light of the fixed-function lighting: a lit hemisphere facing the camera shows its highlight by
// the material's specular colour and power, each light's specular colour and the specular colour source,
// and only while SPECULARENABLE is on; unlit vertices add their own specular colour.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "platform/d3d9/D3D9.h"
#include "platform/d3d9/D3DX9.h"

using namespace plat;

namespace {

// The fields follow the order the vertex format prescribes, and the size of the struct, 32 bytes,
// is also the stream's stride; a field added or moved here must be matched in kModelFvf.
struct ModelVertex {  // XYZ | NORMAL | DIFFUSE | SPECULAR
  float x, y, z, nx, ny, nz;
  D3DCOLOR diffuse, specular;
};
constexpr DWORD kModelFvf = D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_DIFFUSE | D3DFVF_SPECULAR;
constexpr int kWidth = 64, kHeight = 48;

// SetUp makes the device and the mesh once for each test. A test then changes light_ or material_
// and calls Draw, which hands both to the device. The colour in specular_ is different: it is
// copied into the vertices during SetUp, so a later change would not show.
class SpecularLightingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    d3d_ = Direct3DCreate9(D3D_SDK_VERSION);
    ASSERT_NE(d3d_, nullptr) << "no OpenGL 3.3 core context";
    D3DPRESENT_PARAMETERS pp{};
    pp.BackBufferWidth = kWidth;
    pp.BackBufferHeight = kHeight;
    pp.BackBufferFormat = D3DFMT_X8R8G8B8;
    pp.BackBufferCount = 1;
    pp.Windowed = 1;
    pp.PresentationInterval = D3DPRESENT_INTERVAL_IMMEDIATE;
    ASSERT_EQ(d3d_->CreateDevice(0, D3DDEVTYPE_HAL, nullptr, 0, &pp, &dev_), D3D_OK);
    BuildHemisphere();
  }
  // The null checks matter because a failed assertion in SetUp can leave any of these unset, and
  // TearDown still runs.
  void TearDown() override {
    if (vb_) vb_->Release();
    if (ib_) ib_->Release();
    if (dev_) dev_->Release();
    if (d3d_) d3d_->Release();
  }

  // The half of a unit sphere at the origin that faces a camera on the -z axis, its pole towards the
  // camera, in a vertex and an index buffer as a model's mesh is drawn.
  void BuildHemisphere() {
    constexpr int kRings = 16, kSegments = 24;
    std::vector<ModelVertex> v;
    // Vertex 0 is the pole. On a unit sphere at the origin the position is also the normal, so the
    // same three numbers serve for both.
    v.push_back({0, 0, -1, 0, 0, -1, 0xFFFFFFFF, specular_});
    for (int r = 1; r <= kRings; ++r)
      for (int s = 0; s < kSegments; ++s) {
        // The last ring reaches a quarter turn, the rim at z = 0. The angle phi stops one segment
        // short of the full circle, so no vertex is doubled at the seam.
        const float theta = float(r) * 1.5707963f / kRings, phi = float(s) * 6.2831853f / kSegments;
        const float x = std::sin(theta) * std::cos(phi), y = std::sin(theta) * std::sin(phi), z = -std::cos(theta);
        v.push_back({x, y, z, x, y, z, 0xFFFFFFFF, specular_});
      }
    std::vector<uint16_t> idx;
    // Rings count from 1, after the pole. The modulo closes the seam: at(1, 24) is vertex 1 again,
    // the same as at(1, 0). The highest index is 384, well within 16 bits.
    auto at = [](int r, int s) { return uint16_t(1 + (r - 1) * kSegments + (s % kSegments)); };
    // A fan of 24 triangles joins the pole to the first ring; the 15 bands between rings then add
    // two triangles a segment, for 744 in all.
    for (int s = 0; s < kSegments; ++s) idx.insert(idx.end(), {0, at(1, s), at(1, s + 1)});
    for (int r = 1; r < kRings; ++r)
      for (int s = 0; s < kSegments; ++s)
        idx.insert(idx.end(), {at(r, s), at(r + 1, s), at(r + 1, s + 1), at(r, s), at(r + 1, s + 1), at(r, s + 1)});
    vertices_ = UINT(v.size());
    triangles_ = UINT(idx.size() / 3);
    ASSERT_EQ(dev_->CreateVertexBuffer(UINT(v.size() * sizeof(ModelVertex)), 0, kModelFvf, D3DPOOL_MANAGED, &vb_,
                                       nullptr),
              D3D_OK);
    ASSERT_EQ(dev_->CreateIndexBuffer(UINT(idx.size() * 2), 0, D3DFMT_INDEX16, D3DPOOL_MANAGED, &ib_, nullptr), D3D_OK);
    void* p = nullptr;
    // An offset and size of 0 lock the whole buffer.
    vb_->Lock(0, 0, &p, 0);
    std::memcpy(p, v.data(), v.size() * sizeof(ModelVertex));
    vb_->Unlock();
    ib_->Lock(0, 0, &p, 0);
    std::memcpy(p, idx.data(), idx.size() * 2);
    ib_->Unlock();
  }

  // Draws the hemisphere from (0, 0, -3) under a light shining along +z and reads the back buffer.
  std::vector<uint32_t> Draw() {
    D3DXMATRIX view, proj, world;
    D3DXVECTOR3 eye{0, 0, -3}, at{0, 0, 0}, up{0, 1, 0};
    D3DXMatrixLookAtLH(&view, &eye, &at, &up);
    D3DXMatrixPerspectiveFovLH(&proj, 1.0471976f, float(kWidth) / kHeight, 0.5f, 10.0f);
    D3DXMatrixIdentity(&world);
    dev_->SetTransform(D3DTS_VIEW, &view);
    dev_->SetTransform(D3DTS_PROJECTION, &proj);
    dev_->SetTransform(D3DTS_WORLDMATRIX(0), &world);
    dev_->SetRenderState(D3DRS_ZENABLE, 0);
    dev_->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    // The vertices' diffuse colour is white; taking the diffuse from the material instead keeps
    // the model red, so green and blue can only come from specular light.
    dev_->SetRenderState(D3DRS_DIFFUSEMATERIALSOURCE, D3DMCS_MATERIAL);
    // Material and light are set again on each draw, which is how a test's changes to the members
    // take effect.
    dev_->SetMaterial(&material_);
    dev_->SetLight(0, &light_);
    dev_->LightEnable(0, 1);
    dev_->SetFVF(kModelFvf);
    dev_->SetStreamSource(0, vb_, 0, sizeof(ModelVertex));
    dev_->SetIndices(ib_);
    dev_->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0);
    EXPECT_EQ(dev_->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, vertices_, 0, triangles_), D3D_OK);
    return ReadBack();
  }

  std::vector<uint32_t> ReadBack() {
    IDirect3DSurface9* bb = nullptr;
    // This takes a reference on the surface, which is given back after the copy.
    dev_->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &bb);
    D3DLOCKED_RECT lr;
    EXPECT_EQ(bb->LockRect(&lr, nullptr, 0), D3D_OK);
    std::vector<uint32_t> out(size_t(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y)
      std::memcpy(&out[size_t(y) * kWidth], static_cast<uint8_t*>(lr.pBits) + y * lr.Pitch, kWidth * 4);
    bb->UnlockRect();
    bb->Release();
    return out;
  }

  static int Channel(uint32_t px, int shift) { return int((px >> shift) & 0xFF); }

  IDirect3D9* d3d_ = nullptr;
  IDirect3DDevice9* dev_ = nullptr;
  IDirect3DVertexBuffer9* vb_ = nullptr;
  IDirect3DIndexBuffer9* ib_ = nullptr;
  UINT vertices_ = 0, triangles_ = 0;
  D3DCOLOR specular_ = 0xFF00FF00;  // the vertices' own specular colour: green
  // In order: diffuse, ambient, specular, emissive and power. Half red, lit head on, gives 127.5,
  // the 128 expected at the centre.
  D3DMATERIAL9 material_{{0.5f, 0, 0, 1}, {0, 0, 0, 0}, {1, 1, 1, 1}, {0, 0, 0, 0}, 20.0f};
  D3DLIGHT9 light_ = [] {
    D3DLIGHT9 l{};
    l.Type = D3DLIGHT_DIRECTIONAL;
    l.Diffuse = {1, 1, 1, 1};
    l.Specular = {1, 1, 1, 1};
    l.Direction = {0, 0, 1};
    return l;
  }();
};

TEST_F(SpecularLightingTest, ALitModelShowsItsHighlightByMaterialLightAndSource) {
  // Direct3D 9 puts pixel centres on whole coordinates, so pixel (32, 24) looks straight at the
  // pole, where normal, light and view line up and the highlight is at its full strength.
  const size_t centre = size_t(kHeight / 2) * kWidth + kWidth / 2;
  // The outline lies about 14.7 pixels from the centre, so 12 is still on the sphere. The surface
  // there is turned some 40 degrees from the light, leaving a red of about 97.
  const size_t side = size_t(kHeight / 2) * kWidth + kWidth / 2 + 12;  // near the outline
  struct Row {
    const char* name;
    bool enable;
    D3DCOLORVALUE lightSpecular;
    float power;
    DWORD source;
    int red, green, blue;  // the centre pixel; -1: at most a trace
  } rows[] = {
      {"specular off: the diffuse only", false, {1, 1, 1, 1}, 20, D3DMCS_MATERIAL, 128, -1, -1},
      {"a white highlight on the red diffuse", true, {1, 1, 1, 1}, 20, D3DMCS_MATERIAL, 255, 255, 255},
      {"the light's specular colour", true, {0, 0, 1, 1}, 20, D3DMCS_MATERIAL, 128, -1, 255},
      {"the vertices' specular colour as the source", true, {1, 1, 1, 1}, 20, D3DMCS_COLOR2, 128, 255, -1},
  };
  for (const Row& row : rows) {
    dev_->SetRenderState(D3DRS_SPECULARENABLE, row.enable);
    dev_->SetRenderState(D3DRS_SPECULARMATERIALSOURCE, row.source);
    light_.Specular = row.lightSpecular;
    material_.Power = row.power;
    const std::vector<uint32_t> px = Draw();
    const int want[3] = {row.red, row.green, row.blue};
    for (int c = 0; c < 3; ++c) {
      const int got = Channel(px[centre], 16 - 8 * c);
      if (want[c] < 0)
        EXPECT_LE(got, 2) << row.name << " channel " << c;
      else
        EXPECT_NEAR(got, want[c], want[c] == 255 ? 0 : 2) << row.name << " channel " << c;
    }
    // Round the sphere the highlight has gone: the diffuse red by the angle to the light, no more.
    EXPECT_LE(Channel(px[side], 8), 3) << row.name;
    EXPECT_LE(Channel(px[side], 0), 3) << row.name;
    EXPECT_GT(Channel(px[side], 16), 60) << row.name;
    EXPECT_LT(Channel(px[side], 16), 120) << row.name;
  }
  // A higher power narrows the highlight: halfway from the centre to that side it is dimmer.
  dev_->SetRenderState(D3DRS_SPECULARENABLE, 1);
  // The last row left the vertices' colour as the source and the loop changed the light, so both
  // are put back before the powers are compared.
  dev_->SetRenderState(D3DRS_SPECULARMATERIALSOURCE, D3DMCS_MATERIAL);
  light_.Specular = {1, 1, 1, 1};
  const size_t between = centre + 4;
  material_.Power = 5;
  // Green is read because the diffuse has none, which leaves the highlight alone.
  const int wide = Channel(Draw()[between], 8);
  material_.Power = 60;
  const int narrow = Channel(Draw()[between], 8);
  EXPECT_GT(wide, narrow + 40) << wide << " " << narrow;
}

TEST_F(SpecularLightingTest, UnlitVerticesAddTheirSpecularColourWhileEnabled) {
  struct TLSpecular {  // XYZRHW | DIFFUSE | SPECULAR
    float x, y, z, rhw;
    D3DCOLOR diffuse, specular;
  };
  // The half pixel offset puts the edges between pixel centres, so the quad covers exactly pixels
  // 0 to 15 each way.
  const TLSpecular quad[4] = {{-0.5f, -0.5f, 0, 1, 0xFF400000, 0xFF004020},
                              {15.5f, -0.5f, 0, 1, 0xFF400000, 0xFF004020},
                              {-0.5f, 15.5f, 0, 1, 0xFF400000, 0xFF004020},
                              {15.5f, 15.5f, 0, 1, 0xFF400000, 0xFF004020}};
  dev_->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
  dev_->SetRenderState(D3DRS_ZENABLE, 0);
  dev_->SetFVF(D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_SPECULAR);
  for (bool enable : {false, true}) {
    dev_->SetRenderState(D3DRS_SPECULARENABLE, enable);
    dev_->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0);
    ASSERT_EQ(dev_->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(TLSpecular)), D3D_OK);
    // The colours add channel by channel: 0x400000 and 0x004020 give 0x404020. While disabled, the
    // specular colour in the vertices has no effect.
    EXPECT_EQ(ReadBack()[5 * kWidth + 5], enable ? 0xFF404020u : 0xFF400000u) << enable;
  }
}

}  // namespace
