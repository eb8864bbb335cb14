/*
 * Sets out the calls through which the engine creates graphics objects, binds them, sets states
 * and draws, together with the plain value structs those calls pass. The primitive draw calls
 * carry only geometry: texture stages, matrices, blending and lighting are set by separate calls,
 * so a drawing depends on whatever was set before it. A frame runs from BeginScene through the
 * draw calls to EndScene, and Flip then shows it. The numbers after the methods count them in
 * declaration order, the destructor being 0, so a method inserted in between shifts every later
 * one.
 */
#pragma once
// The engine's one door to the graphics hardware. Everything above the driver speaks the engine's own
// codes (pixel formats, primitive types, blend factors, texture operations ...); the implementation
// translates them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/d3d9/D3DX9.h"

namespace ZelSDK {

class ISurfaceBuffer;
class ITextuerBuffer;
class IVertexBuffer;
class IIndexBuffer;
class IVertexShaderBuffer;
class IBackBuffer;
class IFontSet;

// B, G, R, A bytes: one little-endian colour word 0xAARRGGBB.
struct Color {
  uint8_t b, g, r, a;
  // Each byte is widened before its shift: unwidened, a would be promoted to a signed int, and
  // shifting 128 or more by 24 would run into the sign bit. With b 0x10, g 0x20, r 0x30 and a 0xFF
  // the word is 0xFF302010.
  uint32_t Word() const { return uint32_t(b) | uint32_t(g) << 8 | uint32_t(r) << 16 | uint32_t(a) << 24; }
};
// A, R, G, B, each 0 to 1 (materials and lights).
struct FloatColor {
  // Alpha comes first here, while Direct3D's D3DCOLORVALUE runs r, g, b, a, so values have to be
  // carried over field by field and not as a block.
  float a, r, g, b;
};
struct Viewport {
  // Edges, where Direct3D's D3DVIEWPORT9 holds a corner with width and height; right and bottom
  // are not a size.
  int left, top, right, bottom;
  float minZ, maxZ;
};
struct Rect {
  int left, top, right, bottom;
};
struct FloatRect {
  float left, top, right, bottom;
};
struct Point {
  int x, y;
};
struct Vector2 {
  float x, y;
};
struct Vector3 {
  float x, y, z;
};
struct DisplayMode {
  int width, height;
  int format;       // SurfaceFormat code
  int refreshRate;  // Hz
};
// A material: four colours (alpha, red, green, blue each) and the power; models hand it to SetMaterial.
struct POLYGONMATERIAL {
  FloatColor diffuse, ambient, specular, emissive;
  float power;
};
// 4x4 float matrix, row vectors, left-handed (the D3DX helpers apply to it).
using Matrix = plat::D3DXMATRIX;

class IVideoCardDriver {
 public:
  virtual ~IVideoCardDriver() = default;  // 0

  // Set-up and objects
  virtual int Init() = 0;     // 1
  virtual void Release() = 0;  // 2
  // mode: 0 full screen 16-bit, 1 full screen 32-bit, 2 window. 0; 1 device creation failed; 2 reset failed.
  virtual int SetScreenMode(int width, int height, int mode, int refreshRate, int vertexProcessing, bool vsync,
                            bool flip) = 0;                                  // 3
  virtual int GetCapsText(std::string& text) = 0;                            // 4
  // The Create methods take no size, format or data, so what a new object holds is settled through
  // its own interface afterwards. The shared pointer makes the caller a co-owner.
  virtual std::shared_ptr<ISurfaceBuffer> CreateSurface() = 0;               // 5
  virtual std::shared_ptr<ITextuerBuffer> CreateTextuerBuffer() = 0;         // 6
  virtual std::shared_ptr<IVertexBuffer> CreateVertexBuffer() = 0;           // 7
  virtual std::shared_ptr<IIndexBuffer> CreateIndexBuffer() = 0;             // 8
  virtual std::shared_ptr<IVertexShaderBuffer> CreateVertexShader() = 0;     // 9
  virtual std::shared_ptr<IBackBuffer> GetBackBuffer() = 0;                  // 10
  // The surface getters answer bare pointers, which keep nothing alive. GetRenderTarget and
  // GetDepthSurface answer the type that SetRenderTarget and SetDepthSurface take, so a caller can
  // save the current pair, draw elsewhere and put it back.
  virtual ISurfaceBuffer* GetDefaultDepthSurface() = 0;                      // 11
  virtual ISurfaceBuffer* GetRenderTarget() = 0;                             // 12
  virtual ISurfaceBuffer* GetDepthSurface() = 0;                             // 13
  virtual std::shared_ptr<IFontSet> GetFontSet() = 0;                        // 14
  virtual const Viewport& GetViewport() = 0;                                 // 15

  // Binding and frame
  virtual int SetTexture(int stage, ITextuerBuffer* texture) = 0;            // 16
  virtual int SetVertexBuffer(int stream, IVertexBuffer* buffer) = 0;        // 17
  virtual int SetIndexBuffer(IIndexBuffer* buffer) = 0;                      // 18
  virtual int SetVertexShader(IVertexShaderBuffer* shader) = 0;              // 19
  // A Direct3D shader constant register holds four floats, so data must point at 4 * registerCount
  // of them: a 4x4 matrix takes 4 registers and 16 floats.
  virtual int SetVertexShaderConstant(int firstRegister, const float* data, int registerCount) = 0;  // 20
  virtual int SetRenderTarget(ISurfaceBuffer* surface) = 0;                  // 21
  virtual int SetDepthSurface(ISurfaceBuffer* surface) = 0;                  // 22
  virtual int SetMaterial(const POLYGONMATERIAL* material) = 0;                     // 23
  // Direct3D fails a second BeginScene before EndScene, so passes drawn within one frame either
  // share the pair or close it before opening another.
  virtual int BeginScene() = 0;                                              // 24
  virtual int EndScene() = 0;                                                // 25
  virtual int Flip() = 0;                                                    // 26
  // The destination comes before the source, the reverse of Direct3D's own UpdateSurface; both
  // have the same type, so swapped arguments still compile.
  virtual int CopySurface(ISurfaceBuffer* dest, ISurfaceBuffer* src, const Point* destPoint, const Rect* srcRect,
                          int unused) = 0;                                   // 27
  virtual int ClearTarget(const Color& color, const Rect* rects, int count) = 0;  // 28
  virtual int ClearDepth(float z, const Rect* rects, int count) = 0;         // 29
  virtual int ClearStencil(int stencil, const Rect* rects, int count) = 0;   // 30
  virtual int SetVertexFormat(int format) = 0;                               // 31
  virtual int SetViewport(const Viewport& viewport) = 0;                     // 32

  // Transforms
  virtual int SetWorldMatrix(int index, const Matrix& m) = 0;                // 33
  // With row vectors a point is transformed as v * world * view * projection, the leftmost matrix
  // acting first.
  virtual int SetViewMatrix(const Matrix& m) = 0;                            // 34
  virtual int SetProjectionMatrix(const Matrix& m) = 0;                      // 35
  // The getters write into out and answer a Matrix reference, which lets the call stand inside an
  // expression. Here out comes before index, while SetWorldMatrix takes the index first.
  virtual Matrix& GetWorldMatrix(Matrix& out, int index) = 0;                // 36
  virtual Matrix& GetViewMatrix(Matrix& out) = 0;                            // 37
  virtual Matrix& GetProjectionMatrix(Matrix& out) = 0;                      // 38
  virtual int MultiplyWorldMatrix(int index, const Matrix& m) = 0;           // 39
  virtual int MultiplyViewMatrix(const Matrix& m) = 0;                       // 40
  virtual int MultiplyProjectionMatrix(const Matrix& m) = 0;                 // 41

  // Drawing
  virtual int DrawPrimitive(int type, int startVertex, int count) = 0;       // 42
  // The UP forms are handed the vertices in the caller's own memory. The pointer is untyped, so
  // vertexSize must be the real byte distance between vertices, or those after the first are read
  // from the wrong place: with 24-byte vertices, vertex 2 starts at byte 48.
  virtual int DrawPrimitiveUP(const void* vertices, int type, int count, int vertexSize) = 0;  // 43
  virtual int DrawIndexedPrimitive(int type, int minIndex, int vertexCount, int startIndex, int count) = 0;  // 44
  virtual int DrawIndexedPrimitiveUP(int type, int minIndex, int vertexCount, const void* vertices, int vertexSize,
                                     int count, const void* indices, int indexSize) = 0;  // 45
  virtual int DrawTexture2D(const Vector2& pos, ITextuerBuffer* texture, const Rect& src, const Vector2& hot,
                            const Color& c0, const Color& c1, const Color& c2, const Color& c3) = 0;  // 46
  virtual int DrawTexture2DScale(const Vector2& pos, ITextuerBuffer* texture, const Rect& src, const Vector2& scale,
                                 const Vector2& hot, const Color& c0, const Color& c1, const Color& c2,
                                 const Color& c3) = 0;  // 47
  virtual int DrawTexture2DRotate(const Vector2& pos, ITextuerBuffer* texture, const Rect& src, float angle,
                                  const Vector3& axis, const Vector2& hot, const Color& c0, const Color& c1,
                                  const Color& c2, const Color& c3) = 0;  // 48
  virtual int DrawTexture2DScaleRotate(const Vector2& pos, ITextuerBuffer* texture, const Rect& src,
                                       const Vector2& scale, float angle, const Vector3& axis, const Vector2& hot,
                                       const Color& c0, const Color& c1, const Color& c2, const Color& c3) = 0;  // 49
  virtual int FillRect2D(const FloatRect& rect, const Vector2& scale, float angle, const Vector3& axis,
                         const Vector2& hot, const Color& c0, const Color& c1, const Color& c2,
                         const Color& c3) = 0;  // 50

  // Render states
  virtual int SetAlphaBlend(bool on) = 0;                                    // 51
  virtual int SetLighting(bool on) = 0;                                      // 52
  virtual int SetSpecular(bool on) = 0;                                      // 53
  // Direct3D's vertex blending mixes several world matrices by weight, which is where the index of
  // SetWorldMatrix matters.
  virtual int SetVertexBlend(int kind) = 0;                                  // 54
  virtual int SetFillMode(int code) = 0;                                     // 55
  // The source factor scales the colour being drawn, the destination factor the one already in the
  // target, and the sum is written. With source alpha and its inverse as factors, a value of 200
  // drawn at alpha 0.25 over 100 gives 50 + 75 = 125. Both factors matter only while SetAlphaBlend
  // is on.
  virtual int SetSrcBlend(int code) = 0;                                     // 56
  virtual int SetDestBlend(int code) = 0;                                    // 57
  virtual int SetCullMode(int code) = 0;                                     // 58
  virtual int SetAmbient(const Color& color) = 0;                            // 59
  // In Direct3D's lighting, these four settings choose whether a colour term is taken from the
  // material or from a colour stored in the vertex.
  virtual int SetDiffuseMaterialSource(int code) = 0;                        // 60
  virtual int SetSpecularMaterialSource(int code) = 0;                       // 61
  virtual int SetAmbientMaterialSource(int code) = 0;                        // 62
  virtual int SetEmissiveMaterialSource(int code) = 0;                       // 63
  virtual int SetZWrite(bool on) = 0;                                        // 64
  virtual int SetZFunc(int code) = 0;                                        // 65
  // The test needs three states together: this switch, the comparison from SetAlphaFunc and the
  // reference from SetAlphaRef. With a greater-than comparison and reference 128, a pixel of alpha
  // 100 is dropped and changes neither colour nor depth.
  virtual int SetAlphaTest(bool on) = 0;                                     // 66
  virtual int SetAlphaRef(int ref) = 0;                                      // 67
  virtual int SetAlphaFunc(int code) = 0;                                    // 68
  virtual bool IsEmissiveMaterialSourceColor1() = 0;                         // 69
  virtual bool IsLighting() = 0;                                             // 70
  virtual bool IsTextureOpSupported(int op) = 0;                             // 71
  virtual int SetColorOp(int stage, int code) = 0;                           // 72
  virtual int SetColorArg1(int stage, int code) = 0;                         // 73
  virtual int SetColorArg2(int stage, int code) = 0;                         // 74
  // Only the colour side of a stage can be read back. The interface has no getter for the alpha
  // operation, its arguments or the filters, so a caller that changes those must itself know what
  // to restore.
  virtual int GetColorOp(int stage) = 0;                                     // 75
  virtual int GetColorArg1(int stage) = 0;                                   // 76
  virtual int GetColorArg2(int stage) = 0;                                   // 77
  virtual int SetAlphaOp(int stage, int code) = 0;                           // 78
  virtual int SetAlphaArg1(int stage, int code) = 0;                         // 79
  virtual int SetAlphaArg2(int stage, int code) = 0;                         // 80
  virtual int SetMinFilter(int stage, int code) = 0;                         // 81
  virtual int SetMagFilter(int stage, int code) = 0;                         // 82

  // Lights
  virtual int SetLightEnable(int index, bool on) = 0;                        // 83
  virtual int SetLightType(int index, int type) = 0;                         // 84
  virtual int SetLightDiffuse(int index, const FloatColor& color) = 0;       // 85
  virtual int SetLightSpecular(int index, const FloatColor& color) = 0;      // 86
  virtual int SetLightPosition(int index, float x, float y, float z) = 0;    // 87
  virtual int SetLightDirection(int index, float x, float y, float z) = 0;   // 88
  virtual int SetLightRange(int index, float range) = 0;                     // 89

  // Display modes
  virtual int GetDisplayFormatCode(int kind) = 0;                            // 90
  virtual int GetDisplayModes(std::vector<DisplayMode>& out) = 0;            // 91

  // Whether depth writing is on: what the effects read to save and restore it.
  virtual bool IsZWrite() = 0;
};

}  // namespace ZelSDK
