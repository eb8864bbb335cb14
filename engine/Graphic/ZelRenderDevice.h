#pragma once
// The object through which the game draws: it owns the video card driver, keeps the screen settings, the
// blend mode, the world matrix of the 3D calls and the glyph-texture cache, and centres the game's logical
// canvas (640x480) in the real back buffer. Screen-space calls take canvas pixels (y down) and add the
// canvas origin; 3D calls take world coordinates seen through the camera (y up).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Graphic/ZelTextuerFontChar.h"
#include "Graphic/ZelVideoCardDriver.h"

namespace ZelSDK {

class CCamera;
class CTextuerBase;
class IFont;
class ISurfaceBuffer;
class ITextuerBuffer;
struct SPRITEFILE;
struct SPRITEVERTEX;

struct SCREENSETTINGS {
  int mode = 0;              // 0 full screen 16-bit, 1 full screen 32-bit, 2 window
  int vertexProcessing = 2;  // 0 hardware, 1 software, 2 hardware then software
  int width = 640;           // canvas size
  int height = 480;
  int refreshRate = 60;
  uint8_t vsync = 1;
  uint8_t flip = 0;          // with vsync in full screen: flip swap instead of discard
  uint8_t extendScreen = 0;  // full-screen back buffer of the aspect below, canvas in its middle
  int aspectWidth = 640;
  int aspectHeight = 480;
};

// What a sprite draw call takes: the sprite file (for its picture) and the current sprite's vertices.
class CSpriteFile;
class CVertexBufferHolder;

struct SPRITEDRAW {
  std::shared_ptr<SPRITEFILE> file;
  const std::vector<SPRITEVERTEX>* vertices = nullptr;
  // The same vertices in a vertex buffer, where the sprite file keeps them there (else null).
  CVertexBufferHolder* buffer = nullptr;
};

class CRenderDevice {
 public:
  // Blend factor codes of the driver.
  enum BlendFactor {
    kBlendSrcColor = 0, kBlendInvSrcColor = 1, kBlendDestColor = 2, kBlendInvDestColor = 3,
    kBlendSrcAlpha = 4, kBlendInvSrcAlpha = 5, kBlendDestAlpha = 6, kBlendInvDestAlpha = 7,
    kBlendZero = 8, kBlendOne = 9,
  };

  CRenderDevice();
  ~CRenderDevice();
  CRenderDevice(const CRenderDevice&) = delete;
  CRenderDevice& operator=(const CRenderDevice&) = delete;

  // 0, or 1 when the driver cannot start or no screen mode takes the size (both logged). Without a driver
  // (a failed Create or after Release) every frame and drawing call does nothing.
  int Create(const std::shared_ptr<IVideoCardDriver>& driver, const SCREENSETTINGS& settings);
  void Release();
  // 0, or 1 when the driver refuses the mode (logged; the stored mode stays the old one).
  int ChangeScreenMode(int mode);

  void RenderBegin();
  void RenderEnd();
  // Ends the scene when it is still open, trims the glyph cache and presents.
  void Flip();

  // 0 alpha blending, 1 additive, 2 factors unchanged, 3 multiply, 4 screen-like; stored in every case.
  void SetBlendMode(int mode);
  int GetBlendMode() const { return m_blendMode; }
  void SetDefaultRenderStates();
  // Stage 0 of the default render states: texture times vertex colour, texture times vertex alpha.
  static void SetDefaultStage0(IVideoCardDriver& d);
  void SetCamera(CCamera& camera);
  void SetRenderTarget(const std::shared_ptr<ISurfaceBuffer>& target, const std::shared_ptr<ISurfaceBuffer>& depth,
                       uint8_t keepViewport);
  void ResetRenderTarget();
  void GetScreenSize(int& width, int& height) const;
  void GetScreenViewport(Viewport& viewport) const;
  void SetWorldMatrix(const Matrix& m) { m_world = m; }
  const Matrix& GetWorldMatrix() const { return m_world; }
  int CreateFont(std::shared_ptr<IFont>& out, const std::string& name, int width, int height);
  int CreateFontByIndex(std::shared_ptr<IFont>& out, int index, int width, int height);
  void ReleaseCharCache() { m_charCache.Clear(); }

  const std::shared_ptr<IVideoCardDriver>& GetDriver() const { return m_pDriver; }
  const SCREENSETTINGS& GetScreenSettings() const { return m_settings; }
  bool IsInScene() const { return m_bInScene != 0; }
  CTextuerFontCharCache& GetCharCache() { return m_charCache; }

  // --- screen space, textured (an image, a render-target texture ...). Results: 0 drawn, 1 the image holds
  // no texture, else the driver's result.
  int DrawTexture(const Vector2& pos, const CTextuerBase& image, const Rect& src, const Vector2& hot, uint8_t alpha);
  int DrawTextureScale(const Vector2& pos, const CTextuerBase& image, const Rect& src, const Vector2& scale,
                       const Vector2& hot, uint8_t alpha);
  int DrawTextureScaleRotate(const Vector2& pos, const CTextuerBase& image, const Rect& src, const Vector2& scale,
                             float angle, const Vector3& axis, const Vector2& hot, uint8_t alpha);
  // --- screen space, untextured (corners top-left, top-right, bottom-left, bottom-right). Always 0.
  int FillRect(const Vector2& pos, const Vector2& size, const Color& c0, const Color& c1, const Color& c2,
               const Color& c3);
  int FillRectBounds(float left, float top, float right, float bottom, const Color& c0, const Color& c1,
                     const Color& c2, const Color& c3);

  // --- 3D, textured: the quad under a world matrix built per call from the position (and scale, rotation).
  int DrawTexture3D(const Vector3& pos, const CTextuerBase& image, const Rect& src, const Vector3& hot,
                    uint8_t alpha);
  int DrawTexture3DScale(const Vector3& pos, const CTextuerBase& image, const Rect& src, const Vector2& scale,
                         const Vector3& hot, uint8_t alpha);
  int DrawTexture3DRotate(const Vector3& pos, const CTextuerBase& image, const Rect& src, float angle,
                          const Vector3& axis, const Vector3& hot, uint8_t alpha);
  int DrawTexture3DRotateScale(const Vector3& pos, const CTextuerBase& image, const Rect& src, const Vector2& scale,
                               float angle, const Vector3& axis, const Vector3& hot, uint8_t alpha);
  int DrawTexture3DTransform(const Vector3& pos, const CTextuerBase& image, const Rect& src, const Vector2& scale,
                             float angleX, float angleY, float angleZ, const Vector3& hot, uint8_t alpha);
  // The quad alone under the world matrix already set, with its own four corner colours.
  int DrawTextureQuad3D(ITextuerBuffer* texture, const Rect& src, const Vector3& hot, const Color& c0,
                        const Color& c1, const Color& c2, const Color& c3);
  int FillRect3D(const Vector3& pos, const Vector2& size, const Vector2& scale, float angle, const Vector3& axis,
                 const Vector3& hot, const Color& c0, const Color& c1, const Color& c2, const Color& c3);

  // --- sprites: 3D (y up, around the sprite's centre), and in screen space (first rectangle only).
  int DrawSprite(const Vector3& pos, const SPRITEDRAW& sprite, uint8_t alpha);
  int DrawSpriteScale(const Vector3& pos, const SPRITEDRAW& sprite, const Vector2& scale, uint8_t alpha);
  int DrawSpriteRotateScale(const Vector3& pos, const SPRITEDRAW& sprite, const Vector2& scale, float angle,
                            const Vector3& axis, uint8_t alpha);
  int DrawSpriteScreen(const Vector2& pos, const SPRITEDRAW& sprite, uint8_t alpha);

  // --- numbers: digit d is rectangle firstRect + d of the sprite file, drawn with its picture at alpha
  // 255 through DrawTexture. digitCount 0: as many digits as the value needs, else exactly that many
  // (leading zeros); the sign is not drawn. Alignment 0 draws rightwards from the position, 1 leftwards
  // (the last digit ending at the position); other alignments draw nothing. 0, or 1 when a digit has no
  // rectangle or no picture (the other digits are drawn).
  int DrawNumber(const Vector2& pos, int value, const CSpriteFile& sprites, int firstRect, int alignment,
                 int digitCount);

  // --- text (Shift-JIS). limit < 0: everything; else that many characters shown (line feeds not counted).
  // layout 0 left aligned, 1 ending at the position, 2 and 3 vertical. 0, or 1 when a glyph was missing.
  int DrawText(const Vector2& pos, const std::shared_ptr<IFont>& font, const Color& color, const std::string& text,
               int limit, int layout);

 private:
  // The 3D sprite draws' last step with the world transform set, from the sprite's vertex buffer.
  int DrawSpriteBuffer(const SPRITEDRAW& sprite, uint8_t alpha);
  int DrawSprite3D(const SPRITEDRAW& sprite, uint8_t alpha);
  void BeginWorld(const Vector3& pos);
  void MultiplyWorld(const Matrix& m);

  std::shared_ptr<IVideoCardDriver> m_pDriver;
  SCREENSETTINGS m_settings;
  CTextuerFontCharCache m_charCache;
  uint8_t m_bInScene = 0;
  int m_blendMode = 0;
  Matrix m_world{};
  int m_enlarged16Width = 0, m_enlarged16Height = 0;
  int m_enlarged32Width = 0, m_enlarged32Height = 0;
};

}  // namespace ZelSDK
