/*
 * Puts pictures, sprites, rectangles, numbers and text on the screen through one video card
 * driver, which Create brings up and Release gives back. Screen-space draws add the viewport's
 * corner to positions, so callers work in canvas coordinates with y downwards. 3D draws first
 * build the world matrix from position, optional rotation and scale, and the shared m_world, then
 * send vertices with y upwards. A frame is RenderBegin, the draws, then Flip, which ends a scene
 * that is still open. A screen-mode change surrounds the driver's switch with the lost and reset
 * notices to device resources, then sets states and viewport anew.
 */
#include "Graphic/ZelRenderDevice.h"

#include <algorithm>
#include <cmath>

#include "Auxiliary/ZelCurrentVideoCardDriver.h"
#include "Auxiliary/ZelWarningLog.h"
#include "Graphic/ImageFile/ZelImageFileFactory.h"
#include "Graphic/Model/ZelModelFileParserFactory.h"
#include "Graphic/Model/ZelSceneRenderFileFactory.h"
#include "Graphic/ZelBackBuffer.h"
#include "Graphic/ZelCamera.h"
#include "Graphic/ZelDeviceResource.h"
#include "Graphic/ZelFont.h"
#include "Graphic/ZelFontSet.h"
#include "Graphic/ZelSpriteFile.h"
#include "Graphic/ZelSurfaceBuffer.h"
#include "Graphic/ZelTextuerBase.h"
#include "Graphic/ZelTextuerBuffer.h"

namespace ZelSDK {

namespace {
const char* const kSource = ".\\Graphic\\ZelRenderDevice";

// Driver codes used here.
enum {
  kTriangleList = 3,
  kTriangleStrip = 4,
  kFormatTransformedTex = 1,  // x, y, z, rhw, colour, u, v (28 bytes)
  kFormatColour3D = 3,        // x, y, z, colour (16 bytes)
  kFormatTex3D = 4,           // x, y, z, colour, u, v (24 bytes)
  kOpSelectArg2 = 2,
  kOpModulate = 3,
  kOpAdd = 6,
  kArgDiffuse = 1,
  kArgTexture = 2,
  kFilterLinear = 1,
  kCullNone = 0,
  kCmpLess = 2,
};
// Starting size of the search in Create, with an area of 768,000,000 pixels, so that a fitting
// display mode of smaller area replaces it. It stays in place when no listed mode fits, and
// GetScreenSize then reports 32000 x 24000.
constexpr int kNoModeSize = 32000;
constexpr int kNoModeHeight = 24000;

struct VertexTransformedTex {
  float x, y, z, rhw;
  uint32_t color;
  float u, v;
};
struct VertexColour3D {
  float x, y, z;
  uint32_t color;
};
struct VertexTex3D {
  float x, y, z;
  uint32_t color;
  float u, v;
};
// The draws pass these sizes to the driver as the vertex stride, so they must match the byte
// layout of the format codes above; padding or an added field would shift every vertex after the
// first.
static_assert(sizeof(VertexTransformedTex) == 28 && sizeof(VertexColour3D) == 16 && sizeof(VertexTex3D) == 24);

Color WhiteWithAlpha(uint8_t alpha) { return Color{255, 255, 255, alpha}; }

// Despite its name the result is a pure rotation about the axis, angle in radians; callers
// multiply the scale in separately.
Matrix ScaleRotation(const Vector3& axis, float angle) {
  Matrix r;
  const plat::D3DXVECTOR3 a{axis.x, axis.y, axis.z};
  plat::D3DXMatrixRotationAxis(&r, &a, angle);
  return r;
}

Matrix Scaling(float x, float y, float z) {
  Matrix s;
  plat::D3DXMatrixScaling(&s, x, y, z);
  return s;
}

// A screen-space position moved onto the canvas (the driver's viewport).
Vector2 OnCanvas(IVideoCardDriver& d, const Vector2& pos) {
  const Viewport& vp = d.GetViewport();
  return {pos.x + float(vp.left), pos.y + float(vp.top)};
}

// Draws the texture's rectangle as a quad in the world the device has set up, in white at that alpha; 1
// when there is no texture.
int DrawWhiteQuad3D(CRenderDevice& device, ITextuerBuffer* texture, const Rect& src, const Vector3& hot,
                    uint8_t alpha) {
  const Color c = WhiteWithAlpha(alpha);
  return device.DrawTextureQuad3D(texture, src, hot, c, c, c, c);
}

// Clears the back buffer to black and sets the viewport to the canvas, as after a (new) screen mode.
void ClearToScreenViewport(IVideoCardDriver& d, const CRenderDevice& device) {
  // Clearing comes before the viewport is narrowed because Direct3D confines a clear to the
  // current viewport: the other way round, the border round a canvas smaller than the screen would
  // keep its old contents.
  d.ClearTarget(Color{0, 0, 0, 0}, nullptr, 0);
  Viewport vp;
  device.GetScreenViewport(vp);
  d.SetViewport(vp);
}

// Draws a quad of four vertices as a strip with the texture (or none); lighting is off for the draw and
// restored after it.
int DrawUnlitQuad(IVideoCardDriver& d, ITextuerBuffer* texture, int format, const void* quad, int vertexSize) {
  const bool lighting = d.IsLighting();
  d.SetTexture(0, texture);
  d.SetVertexFormat(format);
  d.SetLighting(false);
  const int r = d.DrawPrimitiveUP(quad, kTriangleStrip, 2, vertexSize);
  d.SetLighting(lighting);
  return r;
}

// Draws a triangle list with the sprite's picture (or none).
int DrawSpriteTriangles(IVideoCardDriver& d, const SPRITEDRAW& sprite, int format, const void* vertices,
                        int triangles, int vertexSize) {
  d.SetTexture(0, sprite.file ? sprite.file->picture.GetTextuerBuffer().get() : nullptr);
  d.SetVertexFormat(format);
  return d.DrawPrimitiveUP(vertices, kTriangleList, triangles, vertexSize);
}

// Shift-JIS lead bytes come in two ranges; the gap between them holds the single-byte half-width
// katakana, so 0x83 starts a pair while 0xB1 is a character by itself.
bool IsLeadByte(uint8_t b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
}  // namespace

CRenderDevice::CRenderDevice() { plat::D3DXMatrixIdentity(&m_world); }

CRenderDevice::~CRenderDevice() = default;

// Returns 0 on success and 1 on failure, and m_pDriver is null after each failure, which is what
// the other methods test. The settings are stored first because GetScreenSize and
// GetScreenViewport read them further down.
int CRenderDevice::Create(const std::shared_ptr<IVideoCardDriver>& driver, const SCREENSETTINGS& settings) {
  m_settings = settings;
  m_pDriver = driver;
  m_blendMode = 0;
  if (!m_pDriver) return 1;
  const int r = m_pDriver->Init();
  if (r != 0) {
    WarningLog(SourceLocation(kSource, 60), 0, "ビデオドライバの作成に失敗 %d", r);
    m_pDriver.reset();
    return 1;
  }
  // Looks for the smallest display mode, separately for 16 and 32 bits, that has the wanted aspect
  // ratio and can hold the whole canvas. For a 640 x 480 canvas at 4:3 with 800 x 600 and 1024 x
  // 768 on offer, 800 x 600 wins with 480,000 pixels against 786,432.
  if (m_settings.extendScreen) {
    m_enlarged16Width = m_enlarged32Width = kNoModeSize;
    m_enlarged16Height = m_enlarged32Height = kNoModeHeight;
    std::vector<DisplayMode> modes;
    m_pDriver->GetDisplayModes(modes);
    for (const DisplayMode& m : modes) {
      // Cross-multiplying compares the ratios without rounding: at 4:3, 800 x 600 gives 2400 on
      // both sides and passes, 1280 x 720 gives 3840 against 2880 and is dropped. The 64-bit
      // products cannot overflow.
      if (int64_t(m.width) * m_settings.aspectHeight != int64_t(m.height) * m_settings.aspectWidth) continue;
      if (m.width < m_settings.width || m.height < m_settings.height) continue;
      const int64_t area = int64_t(m.width) * m.height;
      const int bits = GetFormatBitsPerPixel(m.format);
      if (bits == 16 && area < int64_t(m_enlarged16Width) * m_enlarged16Height) {
        m_enlarged16Width = m.width;
        m_enlarged16Height = m.height;
      } else if (bits == 32 && area < int64_t(m_enlarged32Width) * m_enlarged32Height) {
        m_enlarged32Width = m.width;
        m_enlarged32Height = m.height;
      }
    }
  }
  int w, h;
  GetScreenSize(w, h);
  if (m_pDriver->SetScreenMode(w, h, m_settings.mode, m_settings.refreshRate, m_settings.vertexProcessing,
                               m_settings.vsync != 0, m_settings.flip != 0) != 0) {
    WarningLog(SourceLocation(kSource, 90), 0, "スクリーンモードの変更に失敗 %d %d", w, h);
    m_pDriver->Release();
    m_pDriver.reset();
    return 1;
  }
  // Published only once the screen mode is set, so code that finds the driver through
  // GetCurrentVideoCardDriver, such as CIndexBufferHolder::MakeBuffer, is not handed this one
  // while it is still being set up or after a failed start.
  SetCurrentVideoCardDriver(m_pDriver.get());
  SetImageFileFactory(std::make_shared<CImageFileFactory>());
  ModelFileParserFactory() = std::make_shared<CModelFileParserFactory>();
  SceneRenderFileFactory() = std::make_shared<CSceneRenderFileFactory>();
  SetDefaultRenderStates();
  ClearToScreenViewport(*m_pDriver, *this);
  plat::D3DXMatrixIdentity(&m_world);
  return 0;
}

void CRenderDevice::Release() {
  // The cached characters go while the driver still exists, since their textures were made for it.
  m_charCache.Clear();
  if (m_pDriver) {
    m_pDriver->Release();
    // The process-wide pointer is cleared only if it still names this driver; one set by another
    // device stays. The comparison has to come before m_pDriver is reset below, which may end the
    // driver's life.
    if (GetCurrentVideoCardDriver() == m_pDriver.get()) SetCurrentVideoCardDriver(nullptr);
  }
  m_pDriver.reset();
  m_bInScene = 0;
}

// The order matters: a Direct3D reset fails while default-pool resources are alive, so the back
// buffer is made the target again, the character cache emptied and the registered resources told
// to let go before SetScreenMode runs.
int CRenderDevice::ChangeScreenMode(int mode) {
  if (!m_pDriver) return 1;
  ResetRenderTarget();
  m_charCache.Clear();
  CDeviceResource::NotifyDeviceLost();
  const int oldMode = m_settings.mode;
  // GetScreenSize chooses by m_settings.mode, so the new mode is put in just for that call and the
  // old one restored; the setting changes for good only after the driver has accepted the mode.
  m_settings.mode = mode;
  int w, h;
  GetScreenSize(w, h);
  m_settings.mode = oldMode;
  if (m_pDriver->SetScreenMode(w, h, mode, m_settings.refreshRate, m_settings.vertexProcessing,
                               m_settings.vsync != 0, m_settings.flip != 0) != 0) {
    WarningLog(SourceLocation(kSource, 130), 0, "スクリーンモードの変更に失敗 %d %d", w, h);
    return 1;
  }
  CDeviceResource::NotifyDeviceReset();
  // A Direct3D reset puts render states back to the device's own defaults, so the ones the draws
  // here count on have to be set again, and likewise the viewport below.
  SetDefaultRenderStates();
  m_settings.mode = mode;
  ClearToScreenViewport(*m_pDriver, *this);
  return 0;
}

void CRenderDevice::RenderBegin() {
  if (!m_pDriver) return;
  if (m_pDriver->BeginScene() != 0)
    WarningLog(SourceLocation(kSource, 150), 0, "CRenderDevice::RenderBegin()に失敗");
  else
    m_bInScene = 1;
}

// m_bInScene follows the driver's answer: if EndScene fails the flag stays set, and the next Flip
// tries to end the scene again.
void CRenderDevice::RenderEnd() {
  if (!m_pDriver) return;
  if (m_pDriver->EndScene() != 0)
    WarningLog(SourceLocation(kSource, 158), 0, "CRenderDevice::RenderEnd()に失敗");
  else
    m_bInScene = 0;
}

void CRenderDevice::Flip() {
  if (!m_pDriver) return;
  if (m_bInScene) RenderEnd();
  // Trimming happens once per Flip rather than in DrawText, so a character fetched for one text is
  // not trimmed away between the draws of the same frame.
  m_charCache.Trim();
  if (m_pDriver->Flip() != 0) WarningLog(SourceLocation(kSource, 167), 0, "CRenderDevice::Flip()に失敗");
}

// Picks the factors of source x srcBlend + target x destBlend. The mode is remembered in
// m_blendMode even without a driver or when it sets no factors.
void CRenderDevice::SetBlendMode(int mode) {
  if (m_pDriver) {
    switch (mode) {
      case 0:
        // Ordinary transparency: source 200 at alpha 128 over target 100 gives about 100 + 50 =
        // 150.
        m_pDriver->SetDestBlend(kBlendInvSrcAlpha);
        m_pDriver->SetSrcBlend(kBlendSrcAlpha);
        break;
      case 1:
        // Adds light and leaves the target at full strength: source 200 at alpha 128 over target
        // 100 gives about 100 + 100 = 200.
        m_pDriver->SetDestBlend(kBlendOne);
        m_pDriver->SetSrcBlend(kBlendSrcAlpha);
        break;
      case 3:
        // Multiplies the two colours and ignores the source's alpha: source 200 over target 100
        // gives 200 / 255 x 100, about 78, and white leaves the target unchanged.
        m_pDriver->SetDestBlend(kBlendSrcColor);
        m_pDriver->SetSrcBlend(kBlendZero);
        break;
      case 4:
        // The source is weighted by its own inverse, so mid tones add the most: 128 contributes
        // about 64, while 0 and 255 contribute nothing. The target fades with the source's alpha.
        m_pDriver->SetDestBlend(kBlendInvSrcAlpha);
        m_pDriver->SetSrcBlend(kBlendInvSrcColor);
        break;
      default:  // 2 keeps the factors; other modes set nothing
        break;
    }
  }
  m_blendMode = mode;
}

void CRenderDevice::SetDefaultRenderStates() {
  if (!m_pDriver) return;
  IVideoCardDriver& d = *m_pDriver;
  d.SetAlphaBlend(true);
  d.SetLighting(false);
  d.SetSrcBlend(kBlendSrcAlpha);
  d.SetDestBlend(kBlendInvSrcAlpha);
  d.SetCullMode(kCullNone);
  d.SetZFunc(kCmpLess);
  d.SetZWrite(false);
  SetDefaultStage0(d);
  d.SetMinFilter(0, kFilterLinear);
  d.SetMagFilter(0, kFilterLinear);
}

// Texture times vertex colour, for colour and alpha alike. This is why the picture draws pass
// white vertices: white keeps the texture's colours, and a vertex alpha of 128 makes the picture
// about half as opaque.
void CRenderDevice::SetDefaultStage0(IVideoCardDriver& d) {
  d.SetColorOp(0, kOpModulate);
  d.SetColorArg1(0, kArgTexture);
  d.SetColorArg2(0, kArgDiffuse);
  d.SetAlphaOp(0, kOpModulate);
  d.SetAlphaArg1(0, kArgTexture);
  d.SetAlphaArg2(0, kArgDiffuse);
}

void CRenderDevice::SetCamera(CCamera& camera) {
  if (!m_pDriver) return;
  m_pDriver->SetViewMatrix(camera.GetViewMatrix());
  m_pDriver->SetProjectionMatrix(camera.GetProjectionMatrix());
}

void CRenderDevice::SetRenderTarget(const std::shared_ptr<ISurfaceBuffer>& target,
                                    const std::shared_ptr<ISurfaceBuffer>& depth, uint8_t keepViewport) {
  if (!m_pDriver) return;
  // Has to be a copy, not a reference: Direct3D sets the viewport to the whole surface when the
  // target changes, and the old values would be lost. A keepViewport of 0 puts this copy back; any
  // other value leaves the viewport as the change of target made it.
  const Viewport before = m_pDriver->GetViewport();
  m_pDriver->SetRenderTarget(target.get());
  m_pDriver->SetDepthSurface(depth.get());
  if (!keepViewport) m_pDriver->SetViewport(before);
}

// Goes back to the back buffer, the default depth surface and the canvas viewport. If no back
// buffer surface can be had, the colour target is left alone, but depth and viewport are still
// set.
void CRenderDevice::ResetRenderTarget() {
  if (!m_pDriver) return;
  std::shared_ptr<IBackBuffer> back = m_pDriver->GetBackBuffer();
  std::shared_ptr<ISurfaceBuffer> surface;
  if (back) back->GetSurface(surface, 0);
  if (surface) m_pDriver->SetRenderTarget(surface.get());
  m_pDriver->SetDepthSurface(m_pDriver->GetDefaultDepthSurface());
  Viewport vp;
  GetScreenViewport(vp);
  m_pDriver->SetViewport(vp);
}

// The enlarged sizes apply only with extendScreen, the 16-bit one in mode 0 and the 32-bit one in
// mode 1; any other mode uses the canvas size itself.
void CRenderDevice::GetScreenSize(int& width, int& height) const {
  if (m_settings.extendScreen && m_settings.mode == 0) {
    width = m_enlarged16Width;
    height = m_enlarged16Height;
  } else if (m_settings.extendScreen && m_settings.mode == 1) {
    width = m_enlarged32Width;
    height = m_enlarged32Height;
  } else {
    width = m_settings.width;
    height = m_settings.height;
  }
}

// Centres the canvas on the screen: 640 x 480 on 1280 x 960 gives left 320, top 240, right 960,
// bottom 720. The unsigned shift relies on the screen being no smaller than the canvas, which the
// search in Create ensures by skipping smaller modes.
void CRenderDevice::GetScreenViewport(Viewport& viewport) const {
  int w, h;
  GetScreenSize(w, h);
  viewport.left = int(unsigned(w - m_settings.width) >> 1);
  viewport.top = int(unsigned(h - m_settings.height) >> 1);
  viewport.right = viewport.left + m_settings.width;
  viewport.bottom = viewport.top + m_settings.height;
  viewport.minZ = 0.0f;
  viewport.maxZ = 1.0f;
}

// Without a driver or font set, out is not touched; if the set cannot make the font, out becomes
// null. Both cases return 1.
int CRenderDevice::CreateFont(std::shared_ptr<IFont>& out, const std::string& name, int width, int height) {
  std::shared_ptr<IFontSet> set = m_pDriver ? m_pDriver->GetFontSet() : nullptr;
  if (!set) return 1;
  out = set->CreateFont(name, width, height);
  return out ? 0 : 1;
}

int CRenderDevice::CreateFontByIndex(std::shared_ptr<IFont>& out, int index, int width, int height) {
  std::shared_ptr<IFontSet> set = m_pDriver ? m_pDriver->GetFontSet() : nullptr;
  if (!set) return 1;
  out = set->CreateFontByIndex(index, width, height);
  return out ? 0 : 1;
}

// --- screen space ---------------------------------------------------------------------------------------

int CRenderDevice::DrawTexture(const Vector2& pos, const CTextuerBase& image, const Rect& src, const Vector2& hot,
                               uint8_t alpha) {
  ITextuerBuffer* texture = image.GetTextuerBuffer().get();
  if (!texture || !m_pDriver) return 1;
  const Color c = WhiteWithAlpha(alpha);
  return m_pDriver->DrawTexture2D(OnCanvas(*m_pDriver, pos), texture, src, hot, c, c, c, c);
}

int CRenderDevice::DrawTextureScale(const Vector2& pos, const CTextuerBase& image, const Rect& src,
                                    const Vector2& scale, const Vector2& hot, uint8_t alpha) {
  ITextuerBuffer* texture = image.GetTextuerBuffer().get();
  if (!texture || !m_pDriver) return 1;
  const Color c = WhiteWithAlpha(alpha);
  return m_pDriver->DrawTexture2DScale(OnCanvas(*m_pDriver, pos), texture, src, scale, hot, c, c, c, c);
}

int CRenderDevice::DrawTextureScaleRotate(const Vector2& pos, const CTextuerBase& image, const Rect& src,
                                          const Vector2& scale, float angle, const Vector3& axis,
                                          const Vector2& hot, uint8_t alpha) {
  ITextuerBuffer* texture = image.GetTextuerBuffer().get();
  if (!texture || !m_pDriver) return 1;
  const Color c = WhiteWithAlpha(alpha);
  return m_pDriver->DrawTexture2DScaleRotate(OnCanvas(*m_pDriver, pos), texture, src, scale, angle, axis, hot, c, c,
                                             c, c);
}

int CRenderDevice::FillRect(const Vector2& pos, const Vector2& size, const Color& c0, const Color& c1,
                            const Color& c2, const Color& c3) {
  if (!m_pDriver) return 0;
  const Viewport& vp = m_pDriver->GetViewport();
  // The corner is cut to a whole pixel after the viewport offset is added, but the size is not: x
  // 10.7 with the viewport at 320 starts at 330, and a width of 5.5 then ends at 335.5.
  const float left = std::trunc(float(vp.left) + pos.x);
  const float top = std::trunc(float(vp.top) + pos.y);
  m_pDriver->FillRect2D(FloatRect{left, top, left + size.x, top + size.y}, {1.0f, 1.0f}, 0.0f, {0.0f, 0.0f, 1.0f},
                        {0.0f, 0.0f}, c0, c1, c2, c3);
  return 0;
}

int CRenderDevice::FillRectBounds(float left, float top, float right, float bottom, const Color& c0,
                                  const Color& c1, const Color& c2, const Color& c3) {
  return FillRect({left, top}, {right - left, bottom - top}, c0, c1, c2, c3);
}

// --- 3D ---------------------------------------------------------------------------------------------------

void CRenderDevice::BeginWorld(const Vector3& pos) {
  Matrix t;
  plat::D3DXMatrixTranslation(&t, pos.x - 0.5f, pos.y + 0.5f, pos.z);
  m_pDriver->SetWorldMatrix(0, t);
}

void CRenderDevice::MultiplyWorld(const Matrix& m) { m_pDriver->MultiplyWorldMatrix(0, m); }

int CRenderDevice::DrawTexture3D(const Vector3& pos, const CTextuerBase& image, const Rect& src, const Vector3& hot,
                                 uint8_t alpha) {
  ITextuerBuffer* texture = image.GetTextuerBuffer().get();
  if (!texture || !m_pDriver) return 1;
  BeginWorld(pos);
  MultiplyWorld(m_world);
  return DrawWhiteQuad3D(*this, texture, src, hot, alpha);
}

int CRenderDevice::DrawTexture3DScale(const Vector3& pos, const CTextuerBase& image, const Rect& src,
                                      const Vector2& scale, const Vector3& hot, uint8_t alpha) {
  // A null texture is not tested here; DrawTextureQuad3D returns 1 for it, by which time the
  // driver's world matrix has already been replaced.
  ITextuerBuffer* texture = image.GetTextuerBuffer().get();
  if (!m_pDriver) return 1;
  const Matrix s = Scaling(scale.x, scale.y, 0.0f);
  BeginWorld(pos);
  MultiplyWorld(s);
  MultiplyWorld(m_world);
  return DrawWhiteQuad3D(*this, texture, src, hot, alpha);
}

int CRenderDevice::DrawTexture3DRotate(const Vector3& pos, const CTextuerBase& image, const Rect& src, float angle,
                                       const Vector3& axis, const Vector3& hot, uint8_t alpha) {
  ITextuerBuffer* texture = image.GetTextuerBuffer().get();
  if (!m_pDriver) return 1;
  BeginWorld(pos);
  MultiplyWorld(ScaleRotation(axis, angle));
  MultiplyWorld(m_world);
  return DrawWhiteQuad3D(*this, texture, src, hot, alpha);
}

int CRenderDevice::DrawTexture3DRotateScale(const Vector3& pos, const CTextuerBase& image, const Rect& src,
                                            const Vector2& scale, float angle, const Vector3& axis,
                                            const Vector3& hot, uint8_t alpha) {
  ITextuerBuffer* texture = image.GetTextuerBuffer().get();
  if (!m_pDriver) return 1;
  const Matrix s = Scaling(scale.x, scale.y, 0.0f);
  // The order of these calls is part of the result, because matrix products do not commute:
  // position, rotation, scale, then m_world. Swapping rotation and scale would skew the picture
  // when the x and y factors differ.
  BeginWorld(pos);
  MultiplyWorld(ScaleRotation(axis, angle));
  MultiplyWorld(s);
  MultiplyWorld(m_world);
  return DrawWhiteQuad3D(*this, texture, src, hot, alpha);
}

int CRenderDevice::DrawTexture3DTransform(const Vector3& pos, const CTextuerBase& image, const Rect& src,
                                          const Vector2& scale, float angleX, float angleY, float angleZ,
                                          const Vector3& hot, uint8_t alpha) {
  ITextuerBuffer* texture = image.GetTextuerBuffer().get();
  if (!m_pDriver) return 1;
  const Matrix s = Scaling(scale.x, scale.y, 0.0f);
  Matrix rx, ry, rz;
  plat::D3DXMatrixRotationX(&rx, angleX);
  plat::D3DXMatrixRotationY(&ry, angleY);
  plat::D3DXMatrixRotationZ(&rz, angleZ);
  BeginWorld(pos);
  MultiplyWorld(rx);
  MultiplyWorld(ry);
  MultiplyWorld(rz);
  MultiplyWorld(s);
  MultiplyWorld(m_world);
  return DrawWhiteQuad3D(*this, texture, src, hot, alpha);
}

// Draws in the world already set on the driver, with the hot point at its origin. A 64 x 32 source
// with hot point (32, 16, 0) spans x from -32 to 32 and y from 16 down to -16. The colours belong
// to the top left, top right, bottom left and bottom right corners, the order a strip of two
// triangles needs.
int CRenderDevice::DrawTextureQuad3D(ITextuerBuffer* texture, const Rect& src, const Vector3& hot, const Color& c0,
                                     const Color& c1, const Color& c2, const Color& c3) {
  if (!texture || !m_pDriver) return 1;
  const float w = float(src.right - src.left);
  const float h = float(src.bottom - src.top);
  // The lower bound of 1 prevents a division by zero. Source edges become fractions of the
  // texture: a right edge of 64 in a texture 128 wide gives u1 = 0.5.
  const float tw = float(std::max(1, texture->GetWidth()));
  const float th = float(std::max(1, texture->GetHeight()));
  const float u0 = float(src.left) / tw, u1 = float(src.right) / tw;
  const float v0 = float(src.top) / th, v1 = float(src.bottom) / th;
  const VertexTex3D quad[4] = {
      {-hot.x, hot.y, -hot.z, c0.Word(), u0, v0},
      {w - hot.x, hot.y, -hot.z, c1.Word(), u1, v0},
      {-hot.x, -(h - hot.y), -hot.z, c2.Word(), u0, v1},
      {w - hot.x, -(h - hot.y), -hot.z, c3.Word(), u1, v1},
  };
  return DrawUnlitQuad(*m_pDriver, texture, kFormatTex3D, quad, sizeof(VertexTex3D));
}

int CRenderDevice::FillRect3D(const Vector3& pos, const Vector2& size, const Vector2& scale, float angle,
                              const Vector3& axis, const Vector3& hot, const Color& c0, const Color& c1,
                              const Color& c2, const Color& c3) {
  if (!m_pDriver) return 1;
  const Matrix s = Scaling(scale.x, scale.y, 0.0f);
  BeginWorld(pos);
  MultiplyWorld(ScaleRotation(axis, angle));
  MultiplyWorld(s);
  MultiplyWorld(m_world);
  const float w = size.x, h = size.y;
  const VertexColour3D quad[4] = {
      {-hot.x, hot.y, -hot.z, c0.Word()},
      {w - hot.x, hot.y, -hot.z, c1.Word()},
      {-hot.x, -(h - hot.y), -hot.z, c2.Word()},
      {w - hot.x, -(h - hot.y), -hot.z, c3.Word()},
  };
  return DrawUnlitQuad(*m_pDriver, nullptr, kFormatColour3D, quad, sizeof(VertexColour3D));
}

// --- sprites ----------------------------------------------------------------------------------------------

int CRenderDevice::DrawSprite3D(const SPRITEDRAW& sprite, uint8_t alpha) {
  if (sprite.buffer) return DrawSpriteBuffer(sprite, alpha);
  if (!sprite.vertices || sprite.vertices->size() < 3) return 0;
  // The alpha is written into a copy, so the sprite's own list keeps its colours. It replaces the
  // vertex alpha: 0x80FF0000 at alpha 64 becomes 0x40FF0000. Vertices beyond the last full
  // triangle are not drawn, so 7 vertices make 2 triangles.
  std::vector<SPRITEVERTEX> copy(*sprite.vertices);
  for (SPRITEVERTEX& v : copy) v.color = (v.color & 0x00FFFFFFu) | uint32_t(alpha) << 24;
  return DrawSpriteTriangles(*m_pDriver, sprite, kFormatTex3D, copy.data(), int(copy.size() / 3),
                             sizeof(SPRITEVERTEX));
}

int CRenderDevice::DrawSpriteBuffer(const SPRITEDRAW& sprite, uint8_t alpha) {
  IVertexBuffer* buffer = sprite.buffer->GetBuffer().get();
  const int count = sprite.buffer->GetCount();
  if (!buffer || count < 3) return 0;  // lost with the device, or too few vertices for a triangle
  void* data = nullptr;
  if (buffer->Lock(&data) != 0 || !data) return 1;
  auto* vertices = static_cast<SPRITEVERTEX*>(data);
  // Unlike the list path, this changes the buffer itself: the new alpha stays in it after the
  // draw, and each draw writes the alpha of all vertices again. The unlock must come before the
  // buffer is drawn from.
  for (int i = 0; i < count; ++i) vertices[i].color = (vertices[i].color & 0x00FFFFFFu) | uint32_t(alpha) << 24;
  buffer->Unlock();
  m_pDriver->SetTexture(0, sprite.file ? sprite.file->picture.GetTextuerBuffer().get() : nullptr);
  m_pDriver->SetVertexBuffer(0, buffer);
  m_pDriver->SetVertexFormat(kFormatTex3D);
  return m_pDriver->DrawPrimitive(kTriangleList, 0, count / 3);
}

int CRenderDevice::DrawSprite(const Vector3& pos, const SPRITEDRAW& sprite, uint8_t alpha) {
  if (!m_pDriver) return 1;
  BeginWorld(pos);
  MultiplyWorld(m_world);
  return DrawSprite3D(sprite, alpha);
}

int CRenderDevice::DrawSpriteScale(const Vector3& pos, const SPRITEDRAW& sprite, const Vector2& scale,
                                   uint8_t alpha) {
  if (!m_pDriver) return 1;
  // A z factor of 1 keeps the depth of the sprite's own vertices.
  const Matrix s = Scaling(scale.x, scale.y, 1.0f);
  BeginWorld(pos);
  MultiplyWorld(s);
  MultiplyWorld(m_world);
  return DrawSprite3D(sprite, alpha);
}

int CRenderDevice::DrawSpriteRotateScale(const Vector3& pos, const SPRITEDRAW& sprite, const Vector2& scale,
                                         float angle, const Vector3& axis, uint8_t alpha) {
  if (!m_pDriver) return 1;
  const Matrix s = Scaling(scale.x, scale.y, 1.0f);
  BeginWorld(pos);
  MultiplyWorld(ScaleRotation(axis, angle));
  MultiplyWorld(s);
  MultiplyWorld(m_world);
  return DrawSprite3D(sprite, alpha);
}

int CRenderDevice::DrawSpriteScreen(const Vector2& pos, const SPRITEDRAW& sprite, uint8_t alpha) {
  if (!sprite.vertices || sprite.vertices->empty()) return 0;
  if (!m_pDriver) return 1;
  // Only the first rectangle (two triangles) is drawn; a list shorter than one rectangle draws nothing
  // rather than read past its end.
  const size_t count = std::min<size_t>(sprite.vertices->size(), 6);
  if (count < 6) return 0;
  const Viewport& vp = m_pDriver->GetViewport();
  VertexTransformedTex out[6];
  for (size_t i = 0; i < count; ++i) {
    const SPRITEVERTEX& v = (*sprite.vertices)[i];
    // Here the given alpha scales the vertex's alpha instead of replacing it: 128 with alpha 128
    // gives 128 x 128 / 255 = 64.
    const uint32_t a = (v.color >> 24) * alpha / 255;
    // Sprite vertices have y upwards and the screen has it downwards, so y is subtracted. These
    // positions bypass the world matrix, which is why the viewport offset and the half pixel are
    // added by hand; an rhw of 1 means no perspective.
    out[i] = {v.x + pos.x + float(vp.left) - 0.5f, pos.y - v.y + float(vp.top) - 0.5f, 0.0f, 1.0f,
              (v.color & 0x00FFFFFFu) | a << 24, v.u, v.v};
  }
  return DrawSpriteTriangles(*m_pDriver, sprite, kFormatTransformedTex, out, 2, sizeof(VertexTransformedTex));
}

// --- numbers ----------------------------------------------------------------------------------------------

int CRenderDevice::DrawNumber(const Vector2& pos, int value, const CSpriteFile& sprites, int firstRect,
                              int alignment, int digitCount) {
  if (alignment != 0 && alignment != 1) return 0;
  const SPRITEFILE* file = sprites.GetFile().get();
  // The magnitude in 64 bits: the most negative int has no positive int of its own.
  const uint64_t magnitude = value < 0 ? uint64_t(-int64_t(value)) : uint64_t(value);
  int count = digitCount;
  if (count <= 0) {
    count = 1;
    for (uint64_t rest = magnitude / 10; rest != 0; rest /= 10) ++count;
  }
  // Digit k counted from the least significant (0 beyond the magnitude's own digits).
  auto digit = [magnitude](int k) {
    uint64_t rest = magnitude;
    for (int i = 0; i < k && rest != 0; ++i) rest /= 10;
    return int(rest % 10);
  };
  int result = 0;
  float x = pos.x;
  for (int i = 0; i < count; ++i) {
    // Rightwards the most significant digit comes first, leftwards the least significant.
    const int k = alignment == 0 ? count - 1 - i : i;
    const int64_t index = int64_t(firstRect) + digit(k);
    // A digit without a rectangle makes the result 1 and takes no room, as its width is unknown;
    // the remaining digits are still tried.
    if (!file || index < 0 || index >= int64_t(file->rects.size())) {
      result = 1;
      continue;
    }
    const Rect& r = file->rects[size_t(index)];
    const float width = float(r.right - r.left);
    // Leftwards the width comes off before the draw, so the last digit ends exactly at pos.x;
    // rightwards it is added afterwards.
    if (alignment == 1) x -= width;
    if (DrawTexture({x, pos.y}, file->picture, r, {0.0f, 0.0f}, 255) != 0) result = 1;
    if (alignment == 0) x += width;
  }
  return result;
}

// --- text -------------------------------------------------------------------------------------------------

int CRenderDevice::DrawText(const Vector2& pos, const std::shared_ptr<IFont>& font, const Color& color,
                            const std::string& text, int limit, int layout) {
  if (text.empty()) return 0;
  if (!m_pDriver || !font) return 1;
  const Viewport& vp = m_pDriver->GetViewport();
  const float x0 = pos.x - 0.5f + float(vp.left);
  const float y0 = pos.y - 0.5f + float(vp.top);
  const float cw = float(font->GetWidth());
  const float ch = float(font->GetHeight());

  // Characters: a lead byte with a following byte makes a double-byte code; a lead byte at the very end
  // has no partner and is drawn as a single-byte character.
  std::vector<int> chars;
  chars.reserve(text.size());
  int lineFeeds = 0, lineUnits = 0, longest = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const uint8_t b = uint8_t(text[i]);
    if (b == 13) continue;
    if (IsLeadByte(b) && i + 1 < text.size()) {
      chars.push_back(int(b) << 8 | uint8_t(text[i + 1]));
      ++i;
      // Widths are counted in single cells, two for a double-byte character, so that longest times
      // the cell width is the width of the longest line.
      lineUnits += 2;
    } else if (b == 10) {
      chars.push_back(10);
      ++lineFeeds;
      longest = std::max(longest, lineUnits);
      lineUnits = 0;
    } else {
      chars.push_back(b);
      lineUnits += 1;
    }
  }
  longest = std::max(longest, lineUnits);
  if (limit >= 0) {
    // Line feeds are entries of chars too, so their number is added to the limit: "AB", line feed,
    // "CD" with limit 3 keeps 4 entries and shows A, B and C. longest was measured before this
    // cut, so the start position does not move when the limit grows from call to call. A negative
    // limit draws everything.
    const size_t keep = size_t(limit) + size_t(lineFeeds);
    if (keep < chars.size()) chars.resize(keep);
  }

  float startX = x0, startY = y0;
  bool vertical = false;
  // Layout 1 ends the longest line at pos.x. Layouts 2 and 3 write downwards in columns two cells
  // wide, the first one ending at pos.x and each line feed starting another to its left.
  switch (layout) {
    case 1: startX = x0 - cw * float(longest); break;
    case 2: startX = x0 - 2 * cw; vertical = true; break;
    case 3: startX = x0 - 2 * cw; startY = y0 - ch * float(longest - 1); vertical = true; break;
    default: break;
  }

  IVideoCardDriver& d = *m_pDriver;
  const int savedOp = d.GetColorOp(0);
  const int savedArg2 = d.GetColorArg2(0);
  // Glyphs are black with their coverage in alpha, so the default multiplication would turn all
  // text black. Adding black to the vertex colour, or selecting that colour alone where adding is
  // not supported, yields the text colour; the alpha stage is not changed here.
  d.SetColorOp(0, d.IsTextureOpSupported(kOpAdd) ? kOpAdd : kOpSelectArg2);
  d.SetColorArg2(0, kArgDiffuse);
  d.SetVertexFormat(kFormatTransformedTex);

  bool missing = false;
  float x = startX, y = startY, columnX = startX;
  const uint32_t word = color.Word();
  for (int code : chars) {
    const float a = IsDoubleWidthCode(code) ? 2 * cw : cw;
    if (code == 10) {
      if (vertical) {
        columnX -= 2 * cw;
        x = columnX;
        y = startY;
      } else {
        x = startX;
        y += ch;
      }
      continue;
    }
    if (code == 9) continue;
    CTextuerFontChar glyph = m_charCache.Get(font, code);
    ITextuerBuffer* texture = glyph.GetTextuerBuffer().get();
    // A missing glyph does not stop the text, but the result becomes 1 and the position does not
    // advance for it.
    if (!texture) {
      missing = true;
      continue;
    }
    // The texture may be larger than the glyph, so only the glyph's share is mapped: 24 texels of
    // a texture 32 wide give u = 0.75.
    const float u = float(glyph.GetWidth()) / float(std::max(1, texture->GetWidth()));
    const float v = float(glyph.GetHeight()) / float(std::max(1, texture->GetHeight()));
    const VertexTransformedTex quad[4] = {
        {x, y, 0.0f, 1.0f, word, 0.0f, 0.0f},
        {x + a, y, 0.0f, 1.0f, word, u, 0.0f},
        {x, y + ch, 0.0f, 1.0f, word, 0.0f, v},
        {x + a, y + ch, 0.0f, 1.0f, word, u, v},
    };
    d.SetTexture(0, texture);
    d.DrawPrimitiveUP(quad, kTriangleStrip, 2, sizeof(VertexTransformedTex));
    if (vertical)
      y += ch;
    else
      x += a;
  }
  // Stage 0 is shared with the other draws, so its colour settings are put back; left as they are,
  // the next picture would have its vertex colour added instead of multiplied.
  d.SetColorOp(0, savedOp);
  d.SetColorArg2(0, savedArg2);
  d.SetTexture(0, nullptr);
  return missing ? 1 : 0;
}

}  // namespace ZelSDK
