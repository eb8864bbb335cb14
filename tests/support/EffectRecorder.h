#pragma once
// A video card driver for effect tests that needs no window and no GL: a real CRenderDevice runs on it,
// so the device's own placement arithmetic is part of what a test sees. It keeps every render state the
// device and the effects set (the queries answer from it), the world matrix from its set and multiply
// calls, the view and the projection, and one record per draw. Textures keep their pixels in memory
// (textest::FakeDriver). DecodeQuad turns a recorded quad back into picture, texel rectangle, corners in
// the drawing plane and colours.
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Graphic/ZelCamera.h"
#include "Graphic/ZelRenderDevice.h"
#include "../engine/Graphic/TextuerFakeDriver.h"

namespace zeltest {

using ZelSDK::Color;
using ZelSDK::FloatRect;
using ZelSDK::ITextuerBuffer;
using ZelSDK::Matrix;
using ZelSDK::Rect;
using ZelSDK::Vector2;
using ZelSDK::Vector3;

struct DriverState {
  static constexpr int kStages = 8;
  bool alphaBlend = false, lighting = false, specular = false, zWrite = false, alphaTest = false;
  int srcBlend = -1, destBlend = -1, cullMode = -1, zFunc = -1, fillMode = -1, vertexBlend = -1;
  int alphaRef = 0, alphaFunc = -1;
  int diffuseSource = -1, specularSource = -1, ambientSource = -1, emissiveSource = -1;
  uint32_t ambient = 0;
  int vertexFormat = -1;
  std::array<int, kStages> colorOp{}, colorArg1{}, colorArg2{}, alphaOp{}, alphaArg1{}, alphaArg2{};
  std::array<int, kStages> minFilter{}, magFilter{};
  std::array<ITextuerBuffer*, kStages> texture{};
};

// One draw the driver was asked for.
struct DrawRecord {
  enum Kind { kPrimitive, kTexture2D, kTexture2DScale, kTexture2DScaleRotate, kFillRect2D, kOther };
  Kind kind = kOther;
  DriverState state;
  Matrix world{}, view{}, projection{};
  // DrawPrimitiveUP
  int type = 0, count = 0, vertexSize = 0;
  std::vector<uint8_t> bytes;
  // screen-space slots
  Vector2 pos{}, scale{1.0f, 1.0f}, hot{};
  ITextuerBuffer* texture = nullptr;
  Rect src{};
  FloatRect rect{};
  float angle = 0.0f;
  Vector3 axis{};
  std::array<Color, 4> colors{};
  // The cache name of the texture drawn (stage 0, or the slot's), "" for none: it outlives the texture.
  std::string textureName;

  size_t VertexCount() const { return vertexSize > 0 ? bytes.size() / size_t(vertexSize) : 0; }
  template <typename V>
  V Vertex(size_t i) const {
    V v;
    std::memcpy(&v, bytes.data() + i * sizeof(V), sizeof(V));
    return v;
  }
};

class EffectRecordingDriver : public textest::FakeDriver {
 public:
  EffectRecordingDriver();

  int Init() override { return 0; }
  void Release() override {}
  int SetScreenMode(int width, int height, int mode, int refreshRate, int vertexProcessing, bool vsync,
                    bool flip) override;
  const ZelSDK::Viewport& GetViewport() override { return viewport_; }
  int SetViewport(const ZelSDK::Viewport& viewport) override {
    viewport_ = viewport;
    return 0;
  }
  std::shared_ptr<ZelSDK::IBackBuffer> GetBackBuffer() override { return nullptr; }
  int BeginScene() override { return 0; }
  int EndScene() override { return 0; }
  int Flip() override { return 0; }
  int ClearTarget(const Color&, const Rect*, int) override { return 0; }
  int ClearDepth(float, const Rect*, int) override { return 0; }
  int ClearStencil(int, const Rect*, int) override { return 0; }

  int SetTexture(int stage, ITextuerBuffer* texture) override;
  int SetVertexFormat(int format) override {
    state_.vertexFormat = format;
    return 0;
  }
  int SetWorldMatrix(int index, const Matrix& m) override;
  int SetViewMatrix(const Matrix& m) override {
    view_ = m;
    return 0;
  }
  int SetProjectionMatrix(const Matrix& m) override {
    projection_ = m;
    return 0;
  }
  Matrix& GetWorldMatrix(Matrix& out, int index) override;
  Matrix& GetViewMatrix(Matrix& out) override { return out = view_; }
  Matrix& GetProjectionMatrix(Matrix& out) override { return out = projection_; }
  int MultiplyWorldMatrix(int index, const Matrix& m) override;
  int MultiplyViewMatrix(const Matrix& m) override;
  int MultiplyProjectionMatrix(const Matrix& m) override;

  int DrawPrimitive(int, int, int) override { return Other(); }
  int DrawPrimitiveUP(const void* vertices, int type, int count, int vertexSize) override;
  int DrawIndexedPrimitive(int, int, int, int, int) override { return Other(); }
  int DrawIndexedPrimitiveUP(int, int, int, const void*, int, int, const void*, int) override { return Other(); }
  int DrawTexture2D(const Vector2& pos, ITextuerBuffer* texture, const Rect& src, const Vector2& hot, const Color& c0,
                    const Color& c1, const Color& c2, const Color& c3) override;
  int DrawTexture2DScale(const Vector2& pos, ITextuerBuffer* texture, const Rect& src, const Vector2& scale,
                         const Vector2& hot, const Color& c0, const Color& c1, const Color& c2,
                         const Color& c3) override;
  int DrawTexture2DRotate(const Vector2&, ITextuerBuffer*, const Rect&, float, const Vector3&, const Vector2&,
                          const Color&, const Color&, const Color&, const Color&) override {
    return Other();
  }
  int DrawTexture2DScaleRotate(const Vector2& pos, ITextuerBuffer* texture, const Rect& src, const Vector2& scale,
                               float angle, const Vector3& axis, const Vector2& hot, const Color& c0, const Color& c1,
                               const Color& c2, const Color& c3) override;
  int FillRect2D(const FloatRect& rect, const Vector2& scale, float angle, const Vector3& axis, const Vector2& hot,
                 const Color& c0, const Color& c1, const Color& c2, const Color& c3) override;

  int SetAlphaBlend(bool on) override { return Set(state_.alphaBlend, on); }
  int SetLighting(bool on) override { return Set(state_.lighting, on); }
  int SetSpecular(bool on) override { return Set(state_.specular, on); }
  int SetVertexBlend(int kind) override { return Set(state_.vertexBlend, kind); }
  int SetFillMode(int code) override { return Set(state_.fillMode, code); }
  int SetSrcBlend(int code) override { return Set(state_.srcBlend, code); }
  int SetDestBlend(int code) override { return Set(state_.destBlend, code); }
  int SetCullMode(int code) override { return Set(state_.cullMode, code); }
  int SetAmbient(const Color& color) override { return Set(state_.ambient, color.Word()); }
  int SetDiffuseMaterialSource(int code) override { return Set(state_.diffuseSource, code); }
  int SetSpecularMaterialSource(int code) override { return Set(state_.specularSource, code); }
  int SetAmbientMaterialSource(int code) override { return Set(state_.ambientSource, code); }
  int SetEmissiveMaterialSource(int code) override { return Set(state_.emissiveSource, code); }
  int SetZWrite(bool on) override { return Set(state_.zWrite, on); }
  int SetZFunc(int code) override { return Set(state_.zFunc, code); }
  int SetAlphaTest(bool on) override { return Set(state_.alphaTest, on); }
  int SetAlphaRef(int ref) override { return Set(state_.alphaRef, ref); }
  int SetAlphaFunc(int code) override { return Set(state_.alphaFunc, code); }
  bool IsEmissiveMaterialSourceColor1() override { return state_.emissiveSource == 1; }
  bool IsLighting() override { return state_.lighting; }
  bool IsZWrite() override { return state_.zWrite; }
  bool IsTextureOpSupported(int) override { return true; }
  int SetColorOp(int stage, int code) override { return SetStage(state_.colorOp, stage, code); }
  int SetColorArg1(int stage, int code) override { return SetStage(state_.colorArg1, stage, code); }
  int SetColorArg2(int stage, int code) override { return SetStage(state_.colorArg2, stage, code); }
  int GetColorOp(int stage) override { return GetStage(state_.colorOp, stage); }
  int GetColorArg1(int stage) override { return GetStage(state_.colorArg1, stage); }
  int GetColorArg2(int stage) override { return GetStage(state_.colorArg2, stage); }
  int SetAlphaOp(int stage, int code) override { return SetStage(state_.alphaOp, stage, code); }
  int SetAlphaArg1(int stage, int code) override { return SetStage(state_.alphaArg1, stage, code); }
  int SetAlphaArg2(int stage, int code) override { return SetStage(state_.alphaArg2, stage, code); }
  int SetMinFilter(int stage, int code) override { return SetStage(state_.minFilter, stage, code); }
  int SetMagFilter(int stage, int code) override { return SetStage(state_.magFilter, stage, code); }

  const DriverState& State() const { return state_; }
  const Matrix& World() const { return world_; }
  // The draws since the last TakeRecords, handed over and dropped.
  std::vector<DrawRecord> TakeRecords() { return std::move(records_); }

 private:
  template <typename T, typename U>
  int Set(T& field, U value) {
    field = T(value);
    return 0;
  }
  int SetStage(std::array<int, DriverState::kStages>& field, int stage, int code);
  int GetStage(const std::array<int, DriverState::kStages>& field, int stage) const;
  DrawRecord& Begin(DrawRecord::Kind kind);
  DrawRecord& Slot(DrawRecord::Kind kind, const Vector2& pos, ITextuerBuffer* texture, const Rect& src,
                   const Vector2& hot, const Color& c0, const Color& c1, const Color& c2, const Color& c3);
  int Other() {
    Begin(DrawRecord::kOther);
    return 0;
  }

  ZelSDK::Viewport viewport_{0, 0, 640, 480, 0.0f, 1.0f};
  DriverState state_;
  Matrix world_{}, view_{}, projection_{};
  std::vector<DrawRecord> records_;
};

// Two records of the same draw: kind, vertices, matrices, texture and slot arguments alike.
bool SameRecord(const DrawRecord& a, const DrawRecord& b);

// A recorded quad in the effects' terms.
struct DecodedQuad {
  std::string picture;        // the name the texture is cached under ("" for none or an unnamed texture)
  FloatRect texels{};         // texture coordinates times the texture's size (left, top, right, bottom)
  std::array<Vector2, 4> corners{};  // top-left, top-right, bottom-left, bottom-right in the drawing plane
  std::array<uint32_t, 4> colors{};
  uint8_t alpha = 0;          // of the first corner
};

// A four-vertex strip of vertex format 4 (as the device's 3D calls draw); false for any other record.
bool DecodeQuad(const DrawRecord& record, DecodedQuad& out);
// A vertex of format 4 moved by the record's world matrix into the drawing plane.
Vector3 PlanePoint(const DrawRecord& record, size_t vertex);

// What the Part says about a picture placed in the drawing plane: position, hot spot and scale give the
// corners; a rotation about z turns them about the position.
std::array<Vector2, 4> ExpectedCorners(const Vector2& pos, const Vector2& hot, float width, float height,
                                       const Vector2& scale = {1.0f, 1.0f}, float angleZ = 0.0f);

// A render device on the recording driver with the standard camera of the logical screen.
class EffectRig {
 public:
  EffectRig();
  ~EffectRig();
  ZelSDK::CRenderDevice& Device() { return device_; }
  EffectRecordingDriver& Driver() { return *driver_; }
  // True when the device's world matrix is the identity and the states are what SetDefaultRenderStates set.
  bool StatesAreDefault(std::string* what = nullptr) const;

 private:
  std::shared_ptr<EffectRecordingDriver> driver_;
  ZelSDK::CRenderDevice device_;
  ZelSDK::CCamera camera_;
  DriverState defaults_;
};

}  // namespace zeltest
