/*
 * Puts Direct3D 9 behind the IVideoCardDriver interface, so that callers work with integer codes
 * while the static tables translate between those and Direct3D's own values. Control starts with
 * CreateDirect3D, which loads the library and reads the display modes; the window and the present
 * parameters must be in place before the device is made. Drawing, state and transform calls then
 * work on that one device, with the current surfaces and the viewport kept as members beside it. A
 * frame runs from BeginScene through the draws to EndScene, then Flip.
 */
#pragma once
// The video card driver on Direct3D 9, loaded at run time from "D3D9.dll".
#include <memory>
#include <string>
#include <vector>

#include "Auxiliary/Windows/ZelDLLWrapper.h"
#include "Graphic/Windows/DirectGraphic9/ZelSurfaceD3D9.h"
#include "Graphic/ZelVideoCardDriver.h"
#include "platform/d3d9/D3D9.h"

namespace ZelSDK {

// Declarations are enough here because the class holds these two by shared_ptr; code that creates
// them needs the full types.
class CBackBufferD3D9;
class CFontSetWindows;

class CVideoCardDriverD3D9 : public IVideoCardDriver {
 public:
  explicit CVideoCardDriverD3D9(plat::HWND window);
  ~CVideoCardDriverD3D9() override;
  // A copy would hold the same raw Direct3D pointers without a reference of its own, and both
  // objects could then release them.
  CVideoCardDriverD3D9(const CVideoCardDriverD3D9&) = delete;
  CVideoCardDriverD3D9& operator=(const CVideoCardDriverD3D9&) = delete;

  // Loads Direct3D and reads the adapter and its display modes. 0; 1 "D3D9.dll" missing (after a message
  // box); 2 Direct3D could not be created.
  int CreateDirect3D();
  // The raw display format of a kind (0 16-bit, 1 32-bit, 2 desktop); 0 when there is none.
  plat::D3DFORMAT GetDisplayFormat(int kind) const;
  // The device window; the game fills it in before the device is created.
  void SetWindow(plat::HWND window) { m_hWnd = window; }
  plat::HWND GetWindow() const { return m_hWnd; }
  // A borrowed pointer: no reference is added, so the caller must not release it. It is null until
  // the device has been created.
  plat::IDirect3DDevice9* GetDevice() const { return m_pDevice; }
  bool Is16BitTexture() const { return m_b16BitTexture; }
  // Stores the flag and nothing else; textures that already exist are not converted.
  void Set16BitTexture(bool on) { m_b16BitTexture = on; }
  bool IsDepthUsable() const { return m_bDepthUsable; }
  // A reference to the live member, so its contents change with the next screen mode. Copy it to
  // keep the old values.
  const plat::D3DPRESENT_PARAMETERS& GetPresentParameters() const { return m_presentParameters; }

  // Translation tables.
  static plat::D3DFORMAT ToD3DFormat(int surfaceFormat);
  static int FromD3DFormat(plat::D3DFORMAT format);
  static plat::DWORD ToFVF(int vertexFormat);

  // IVideoCardDriver
  int Init() override;
  void Release() override;
  // FillPresentParameters takes the same values except vertexProcessing, which Direct3D 9 expects
  // as a behaviour flag when the device is created, not as a present parameter.
  int SetScreenMode(int width, int height, int mode, int refreshRate, int vertexProcessing, bool vsync,
                    bool flip) override;
  int GetCapsText(std::string& text) override;
  std::shared_ptr<ISurfaceBuffer> CreateSurface() override;
  std::shared_ptr<ITextuerBuffer> CreateTextuerBuffer() override;
  std::shared_ptr<IVertexBuffer> CreateVertexBuffer() override;
  std::shared_ptr<IIndexBuffer> CreateIndexBuffer() override;
  std::shared_ptr<IVertexShaderBuffer> CreateVertexShader() override;
  std::shared_ptr<IBackBuffer> GetBackBuffer() override;
  // This getter and the next two return addresses of members: never null, even when no Direct3D
  // surface is behind them, and valid only as long as the driver. The caller must not delete them.
  ISurfaceBuffer* GetDefaultDepthSurface() override { return &m_defaultDepthSurface; }
  ISurfaceBuffer* GetRenderTarget() override { return &m_renderTarget; }
  ISurfaceBuffer* GetDepthSurface() override { return &m_depthSurface; }
  std::shared_ptr<IFontSet> GetFontSet() override;
  // Answers from the stored copy without asking the device; it is all zeros until a viewport has
  // been stored.
  const Viewport& GetViewport() override { return m_viewport; }

  int SetTexture(int stage, ITextuerBuffer* texture) override;
  int SetVertexBuffer(int stream, IVertexBuffer* buffer) override;
  int SetIndexBuffer(IIndexBuffer* buffer) override;
  int SetVertexShader(IVertexShaderBuffer* shader) override;
  // A Direct3D 9 float register holds four floats, so a registerCount of 2 needs eight floats at
  // data.
  int SetVertexShaderConstant(int firstRegister, const float* data, int registerCount) override;
  // Direct3D 9 resets the device's viewport to the whole surface when render target 0 changes, so
  // a smaller viewport has to be set after this call.
  int SetRenderTarget(ISurfaceBuffer* surface) override;
  int SetDepthSurface(ISurfaceBuffer* surface) override;
  int SetMaterial(const POLYGONMATERIAL* material) override;
  int BeginScene() override;
  int EndScene() override;
  // Direct3D 9 refuses to present inside an open scene, so EndScene must come first.
  int Flip() override;
  int CopySurface(ISurfaceBuffer* dest, ISurfaceBuffer* src, const Point* destPoint, const Rect* srcRect,
                  int unused) override;
  int ClearTarget(const Color& color, const Rect* rects, int count) override;
  int ClearDepth(float z, const Rect* rects, int count) override;
  int ClearStencil(int stencil, const Rect* rects, int count) override;
  int SetVertexFormat(int format) override;
  int SetViewport(const Viewport& viewport) override;

  // Direct3D 9 numbers world matrices as transform states from 256 on: index 0 is state 256, index
  // 3 is state 259. Those above 0 matter for vertex blending.
  int SetWorldMatrix(int index, const Matrix& m) override;
  int SetViewMatrix(const Matrix& m) override;
  int SetProjectionMatrix(const Matrix& m) override;
  Matrix& GetWorldMatrix(Matrix& out, int index) override;
  Matrix& GetViewMatrix(Matrix& out) override;
  Matrix& GetProjectionMatrix(Matrix& out) override;
  int MultiplyWorldMatrix(int index, const Matrix& m) override;
  int MultiplyViewMatrix(const Matrix& m) override;
  int MultiplyProjectionMatrix(const Matrix& m) override;

  int DrawPrimitive(int type, int startVertex, int count) override;
  // Drawing from caller memory makes Direct3D 9 drop the buffer on stream 0, so set the vertex
  // buffer again before the next DrawPrimitive.
  int DrawPrimitiveUP(const void* vertices, int type, int count, int vertexSize) override;
  int DrawIndexedPrimitive(int type, int minIndex, int vertexCount, int startIndex, int count) override;
  // Direct3D 9 drops the index buffer as well as stream 0 here; set both again before the next
  // DrawIndexedPrimitive.
  int DrawIndexedPrimitiveUP(int type, int minIndex, int vertexCount, const void* vertices, int vertexSize,
                             int count, const void* indices, int indexSize) override;
  int DrawTexture2D(const Vector2& pos, ITextuerBuffer* texture, const Rect& src, const Vector2& hot,
                    const Color& c0, const Color& c1, const Color& c2, const Color& c3) override;
  int DrawTexture2DScale(const Vector2& pos, ITextuerBuffer* texture, const Rect& src, const Vector2& scale,
                         const Vector2& hot, const Color& c0, const Color& c1, const Color& c2,
                         const Color& c3) override;
  int DrawTexture2DRotate(const Vector2& pos, ITextuerBuffer* texture, const Rect& src, float angle,
                          const Vector3& axis, const Vector2& hot, const Color& c0, const Color& c1,
                          const Color& c2, const Color& c3) override;
  int DrawTexture2DScaleRotate(const Vector2& pos, ITextuerBuffer* texture, const Rect& src, const Vector2& scale,
                               float angle, const Vector3& axis, const Vector2& hot, const Color& c0,
                               const Color& c1, const Color& c2, const Color& c3) override;
  int FillRect2D(const FloatRect& rect, const Vector2& scale, float angle, const Vector3& axis, const Vector2& hot,
                 const Color& c0, const Color& c1, const Color& c2, const Color& c3) override;

  int SetAlphaBlend(bool on) override;
  int SetLighting(bool on) override;
  int SetSpecular(bool on) override;
  int SetVertexBlend(int kind) override;
  int SetFillMode(int code) override;
  int SetSrcBlend(int code) override;
  int SetDestBlend(int code) override;
  int SetCullMode(int code) override;
  int SetAmbient(const Color& color) override;
  int SetDiffuseMaterialSource(int code) override;
  int SetSpecularMaterialSource(int code) override;
  int SetAmbientMaterialSource(int code) override;
  int SetEmissiveMaterialSource(int code) override;
  int SetZWrite(bool on) override;
  int SetZFunc(int code) override;
  int SetAlphaTest(bool on) override;
  // Direct3D 9 compares against 0 to 255. With 128 and a greater-or-equal function, alpha 127 is
  // rejected and 128 is drawn.
  int SetAlphaRef(int ref) override;
  int SetAlphaFunc(int code) override;
  bool IsEmissiveMaterialSourceColor1() override;
  bool IsLighting() override;
  bool IsTextureOpSupported(int op) override;
  int SetColorOp(int stage, int code) override;
  int SetColorArg1(int stage, int code) override;
  int SetColorArg2(int stage, int code) override;
  int GetColorOp(int stage) override;
  int GetColorArg1(int stage) override;
  int GetColorArg2(int stage) override;
  int SetAlphaOp(int stage, int code) override;
  int SetAlphaArg1(int stage, int code) override;
  int SetAlphaArg2(int stage, int code) override;
  // Filters are sampler states in Direct3D 9, not texture stage states, so SetStageState cannot
  // carry them.
  int SetMinFilter(int stage, int code) override;
  int SetMagFilter(int stage, int code) override;

  int SetLightEnable(int index, bool on) override;
  int SetLightType(int index, int type) override;
  int SetLightDiffuse(int index, const FloatColor& color) override;
  int SetLightSpecular(int index, const FloatColor& color) override;
  int SetLightPosition(int index, float x, float y, float z) override;
  int SetLightDirection(int index, float x, float y, float z) override;
  int SetLightRange(int index, float range) override;

  int GetDisplayFormatCode(int kind) override;
  int GetDisplayModes(std::vector<DisplayMode>& out) override;
  bool IsZWrite() override;

  // The saved rectangles of top-level windows around a full-screen device (kept empty on this platform:
  // other programs' windows are never moved).
  struct SavedWindowRect {
    plat::HWND window;
    int left, top, right, bottom;
  };
  static const std::vector<SavedWindowRect>& SavedWindowRects();

 private:
  // Must run before CreateDevice, which takes no arguments and so depends on the members.
  void FillPresentParameters(int width, int height, int mode, int refreshRate, bool vsync, bool flip);
  int CreateDevice();
  int DrawQuad(const void* vertices, int vertexSize, int format, ITextuerBuffer* texture);
  // The array parameters are plain pointers to the compiler, so nothing checks that four entries
  // are passed. colors holds addresses, and the colours must live until the call returns.
  int DrawTextured(const Vector2& origin, ITextuerBuffer* texture, const Rect& src, const float dx[4],
                   const float dy[4], const Color* colors[4]);
  int SetState(plat::D3DRENDERSTATETYPE state, plat::DWORD value);
  int SetStageState(int stage, plat::D3DTEXTURESTAGESTATETYPE type, plat::DWORD value);
  // Operations and arguments are numbered separately in Direct3D: 2 is D3DTOP_SELECTARG1 as an
  // operation but D3DTA_TEXTURE as an argument. The argument flag tells the two readings apart.
  int GetStageState(int stage, plat::D3DTEXTURESTAGESTATETYPE type, bool argument);
  // Direct3D 9 sets a light only as a whole structure, so one changed member needs the others
  // carried along. change is a plain function pointer and cannot capture, which is why its input
  // travels through value; both must agree on the type behind that pointer.
  int SetLightMember(int index, int failCode, const char* message, void (*change)(plat::D3DLIGHT9&, const void*),
                     const void* value);
  int Transform(plat::D3DTRANSFORMSTATETYPE state, const Matrix& m, bool multiply);
  int LogDrawFailure(plat::HRESULT r);

  bool m_b16BitTexture = false;
  // Members are destroyed in reverse order, so this one outlives the surfaces below. Moved under
  // them, it could unload the library while they still hold Direct3D objects.
  CDllWrapper m_dll;
  plat::IDirect3D9* m_pD3D = nullptr;
  // A raw pointer, so destruction of the member releases nothing; an explicit release is needed
  // while the library is still loaded.
  plat::IDirect3DDevice9* m_pDevice = nullptr;
  CSurfaceD3D9 m_renderTarget;
  CSurfaceD3D9 m_depthSurface;
  CSurfaceD3D9 m_defaultDepthSurface;
  std::shared_ptr<CBackBufferD3D9> m_pBackBuffer;
  plat::D3DADAPTER_IDENTIFIER9 m_adapterIdentifier{};
  int m_vertexProcessing = 0;
  std::shared_ptr<CFontSetWindows> m_pFontSet;
  bool m_bDepthUsable = false;
  Viewport m_viewport{};
  // Has no default value, unlike its neighbours, so the constructor must set it.
  plat::HWND m_hWnd;
  plat::D3DPRESENT_PARAMETERS m_presentParameters{};
  std::vector<plat::D3DDISPLAYMODE> m_displayModes;
  // 0 equals D3DFMT_UNKNOWN, so an unfilled entry reads as no format.
  plat::D3DFORMAT m_format16 = 0, m_format32 = 0, m_formatDesktop = 0;
  plat::D3DCAPS9 m_caps{};
};

}  // namespace ZelSDK
