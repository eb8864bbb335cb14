/*
 * Stands in for a video card by remembering instead of drawing: setters store state, and each draw
 * appends a record holding a copy of that state, the matrices and its own arguments. Tests take
 * the records and compare them with each other, or decode a quad by moving its vertices through
 * the recorded world matrix and check the result against corners computed separately from
 * position, hot spot, scale and angle. The rig at the end puts a real device and camera on this
 * driver, and keeps the state left by that setup as the default to compare with later.
 */
#include "EffectRecorder.h"

#include <cmath>

#include "Graphic/ZelTextuerImage.h"

namespace zeltest {

namespace {

Matrix Identity() {
  Matrix m;
  plat::D3DXMatrixIdentity(&m);
  return m;
}

Matrix Product(const Matrix& a, const Matrix& b) {
  Matrix out;
  plat::D3DXMatrixMultiply(&out, &a, &b);
  return out;
}

// Type 3 is a list with three vertices to a primitive; type 4 is a strip, where each primitive
// after the first adds one, so 2 primitives take 4 vertices. Any other type gives 0, and such a
// draw is recorded without vertex bytes.
size_t VerticesOf(int type, int count) {
  if (count <= 0) return 0;
  if (type == 3) return size_t(count) * 3;
  if (type == 4) return size_t(count) + 2;
  return 0;
}

}  // namespace

EffectRecordingDriver::EffectRecordingDriver() {
  for (int format = 0; format <= 8; ++format) accepted.insert(format);
  // Starting from the identity means that a multiply call made before any set call yields just its
  // own matrix.
  world_ = view_ = projection_ = Identity();
}

int EffectRecordingDriver::SetScreenMode(int width, int height, int, int, int, bool, bool) {
  // Only the size matters here: the viewport goes back to the full screen with depth 0 to 1.
  viewport_ = {0, 0, width, height, 0.0f, 1.0f};
  return 0;
}

int EffectRecordingDriver::SetTexture(int stage, ITextuerBuffer* texture) {
  // Stages run from 0 to 7; any other is ignored yet still reported as success, as in SetStage.
  if (stage >= 0 && stage < DriverState::kStages) state_.texture[size_t(stage)] = texture;
  return 0;
}

// Only world matrix 0 is kept. Others are accepted and dropped, and GetWorldMatrix answers the
// identity for them.
int EffectRecordingDriver::SetWorldMatrix(int index, const Matrix& m) {
  if (index == 0) world_ = m;
  return 0;
}

Matrix& EffectRecordingDriver::GetWorldMatrix(Matrix& out, int index) {
  out = index == 0 ? world_ : Identity();
  return out;
}

// world := m x world (m acts first on a row vector).
int EffectRecordingDriver::MultiplyWorldMatrix(int index, const Matrix& m) {
  if (index == 0) world_ = Product(m, world_);
  return 0;
}

int EffectRecordingDriver::MultiplyViewMatrix(const Matrix& m) {
  // The new matrix goes on the left, as for the world matrix, so it acts before what is already
  // there.
  view_ = Product(m, view_);
  return 0;
}

int EffectRecordingDriver::MultiplyProjectionMatrix(const Matrix& m) {
  projection_ = Product(m, projection_);
  return 0;
}

int EffectRecordingDriver::SetStage(std::array<int, DriverState::kStages>& field, int stage, int code) {
  if (stage >= 0 && stage < DriverState::kStages) field[size_t(stage)] = code;
  return 0;
}

// A stage out of range reads as 0, the same value a stage has before it is first set.
int EffectRecordingDriver::GetStage(const std::array<int, DriverState::kStages>& field, int stage) const {
  return stage >= 0 && stage < DriverState::kStages ? field[size_t(stage)] : 0;
}

// State and matrices are copied by value, so later setters cannot change a finished record. The
// returned reference points into records_ and is good only until the next draw, which may move the
// vector's storage.
DrawRecord& EffectRecordingDriver::Begin(DrawRecord::Kind kind) {
  DrawRecord& r = records_.emplace_back();
  r.kind = kind;
  r.state = state_;
  r.world = world_;
  r.view = view_;
  r.projection = projection_;
  // Looked up at once because the texture may be gone when a test reads the record. The
  // screen-space draws take the name from their own texture argument in Slot instead.
  if (kind == DrawRecord::kPrimitive) r.textureName = ZelSDK::CTextuerImage::GetCacheName(state_.texture[0]);
  return r;
}

int EffectRecordingDriver::DrawPrimitiveUP(const void* vertices, int type, int count, int vertexSize) {
  DrawRecord& r = Begin(DrawRecord::kPrimitive);
  r.type = type;
  r.count = count;
  r.vertexSize = vertexSize;
  const size_t n = VerticesOf(type, count);
  // The bytes are copied, so the caller may reuse its vertex memory after the call. Two strip
  // primitives of 24-byte vertices give 4 x 24 = 96 bytes; with a null pointer or a size of 0 the
  // record stays empty and VertexCount() is 0.
  if (vertices && vertexSize > 0) {
    const uint8_t* p = static_cast<const uint8_t*>(vertices);
    r.bytes.assign(p, p + n * size_t(vertexSize));
  }
  return 0;
}

// Fills in what the textured screen-space draws have in common. Scale and angle keep the record's
// defaults of 1 and 0 unless the caller sets them on the returned record.
DrawRecord& EffectRecordingDriver::Slot(DrawRecord::Kind kind, const Vector2& pos, ITextuerBuffer* texture,
                                        const Rect& src, const Vector2& hot, const Color& c0, const Color& c1,
                                        const Color& c2, const Color& c3) {
  DrawRecord& r = Begin(kind);
  r.pos = pos;
  r.texture = texture;
  r.textureName = ZelSDK::CTextuerImage::GetCacheName(texture);
  r.src = src;
  r.hot = hot;
  r.colors = {c0, c1, c2, c3};
  return r;
}

int EffectRecordingDriver::DrawTexture2D(const Vector2& pos, ITextuerBuffer* texture, const Rect& src,
                                         const Vector2& hot, const Color& c0, const Color& c1, const Color& c2,
                                         const Color& c3) {
  Slot(DrawRecord::kTexture2D, pos, texture, src, hot, c0, c1, c2, c3);
  return 0;
}

int EffectRecordingDriver::DrawTexture2DScale(const Vector2& pos, ITextuerBuffer* texture, const Rect& src,
                                              const Vector2& scale, const Vector2& hot, const Color& c0,
                                              const Color& c1, const Color& c2, const Color& c3) {
  Slot(DrawRecord::kTexture2DScale, pos, texture, src, hot, c0, c1, c2, c3).scale = scale;
  return 0;
}

int EffectRecordingDriver::DrawTexture2DScaleRotate(const Vector2& pos, ITextuerBuffer* texture, const Rect& src,
                                                    const Vector2& scale, float angle, const Vector3& axis,
                                                    const Vector2& hot, const Color& c0, const Color& c1,
                                                    const Color& c2, const Color& c3) {
  DrawRecord& r = Slot(DrawRecord::kTexture2DScaleRotate, pos, texture, src, hot, c0, c1, c2, c3);
  r.scale = scale;
  r.angle = angle;
  r.axis = axis;
  return 0;
}

int EffectRecordingDriver::FillRect2D(const FloatRect& rect, const Vector2& scale, float angle, const Vector3& axis,
                                      const Vector2& hot, const Color& c0, const Color& c1, const Color& c2,
                                      const Color& c3) {
  // There is no texture and no separate position, so pos keeps its default and the place is in
  // rect.
  DrawRecord& r = Begin(DrawRecord::kFillRect2D);
  r.rect = rect;
  r.scale = scale;
  r.angle = angle;
  r.axis = axis;
  r.hot = hot;
  r.colors = {c0, c1, c2, c3};
  return 0;
}

// Textures are compared by cache name, not by pointer, so draws from two separate runs can match.
// Of the render states only the two blend factors count.
bool SameRecord(const DrawRecord& a, const DrawRecord& b) {
  // Compares bits, not values: 0.0 and -0.0 count as different. It suits only types without
  // padding.
  auto same = [](const auto& x, const auto& y) { return std::memcmp(&x, &y, sizeof(x)) == 0; };
  return a.kind == b.kind && a.type == b.type && a.count == b.count && a.vertexSize == b.vertexSize &&
         a.bytes == b.bytes && same(a.world, b.world) && a.textureName == b.textureName && same(a.src, b.src) && same(a.rect, b.rect) && same(a.pos, b.pos) &&
         same(a.scale, b.scale) && same(a.hot, b.hot) && a.angle == b.angle && same(a.colors, b.colors) &&
         a.state.srcBlend == b.state.srcBlend && a.state.destBlend == b.state.destBlend;
}

// --- decoding ------------------------------------------------------------------------------------------------

namespace {
// Must match the bytes of vertex format 4 exactly: three floats, a colour word and two floats, 24
// bytes in all. DecodeQuad checks a record's vertex size against it.
struct Vertex4 {
  float x, y, z;
  uint32_t color;
  float u, v;
};
}  // namespace

// Multiplies the row vector (x, y, z, 1) by the world matrix, whose fourth row is the translation.
// The vertex index must be below VertexCount(), since it is not checked here.
Vector3 PlanePoint(const DrawRecord& record, size_t vertex) {
  const Vertex4 v = record.Vertex<Vertex4>(vertex);
  const Matrix& m = record.world;
  return {v.x * m._11 + v.y * m._21 + v.z * m._31 + m._41, v.x * m._12 + v.y * m._22 + v.z * m._32 + m._42,
          v.x * m._13 + v.y * m._23 + v.z * m._33 + m._43};
}

bool DecodeQuad(const DrawRecord& record, DecodedQuad& out) {
  // Two strip triangles share an edge and so have four vertices. A record that fails any of these
  // tests leaves out untouched.
  if (record.kind != DrawRecord::kPrimitive || record.type != 4 || record.count != 2 ||
      record.vertexSize != int(sizeof(Vertex4)) || record.VertexCount() != 4 || record.state.vertexFormat != 4)
    return false;
  ITextuerBuffer* texture = record.state.texture[0];
  out.picture = ZelSDK::CTextuerImage::GetCacheName(texture);
  // Without a texture the size is 0, so all the texel coordinates come out as 0.
  const float tw = texture ? float(texture->GetWidth()) : 0.0f;
  const float th = texture ? float(texture->GetHeight()) : 0.0f;
  // The first and last vertices of the strip are opposite corners, enough to give the whole
  // rectangle. A u of 0.25 on a texture 256 wide becomes texel 64.
  const Vertex4 first = record.Vertex<Vertex4>(0), last = record.Vertex<Vertex4>(3);
  out.texels = {first.u * tw, first.v * th, last.u * tw, last.v * th};
  for (size_t i = 0; i < 4; ++i) {
    const Vector3 p = PlanePoint(record, i);
    out.corners[i] = {p.x, p.y};
    out.colors[i] = record.Vertex<Vertex4>(i).color;
  }
  // Alpha is the top byte of the colour word: 0x80FFFFFF gives 128.
  out.alpha = uint8_t(out.colors[0] >> 24);
  return true;
}

std::array<Vector2, 4> ExpectedCorners(const Vector2& pos, const Vector2& hot, float width, float height,
                                       const Vector2& scale, float angleZ) {
  // Corners around the position before turning: x from -hx to w - hx, y from +hy down to -(h - hy).
  const float xs[4] = {-hot.x, width - hot.x, -hot.x, width - hot.x};
  const float ys[4] = {hot.y, hot.y, -(height - hot.y), -(height - hot.y)};
  const float c = std::cos(angleZ), s = std::sin(angleZ);
  std::array<Vector2, 4> out;
  for (size_t i = 0; i < 4; ++i) {
    // Scaling comes before the turn, so it follows the picture's own axes. For that picture at
    // (100, 50), unscaled and unturned, the top-left corner is (100 - 0.5 - 16, 50 + 0.5 + 8) =
    // (83.5, 58.5).
    const float x = xs[i] * scale.x, y = ys[i] * scale.y;
    // The device places pictures half a pixel left and up, on the texel centres.
    out[i] = {pos.x - 0.5f + x * c - y * s, pos.y + 0.5f + x * s + y * c};
  }
  return out;
}

// --- rig -------------------------------------------------------------------------------------------------------

EffectRig::EffectRig() : driver_(std::make_shared<EffectRecordingDriver>()) {
  ZelSDK::SCREENSETTINGS settings;
  settings.mode = 2;
  settings.vsync = 0;
  device_.Create(driver_, settings);
  camera_.Init(640, 480, 1.0f, 1000.0f);
  device_.SetCamera(camera_);
  // Taken after both Create and SetCamera, so that states set by either count as defaults. Any
  // draws made up to here are then dropped, and a test's first TakeRecords holds only its own.
  defaults_ = driver_->State();
  driver_->TakeRecords();
}

EffectRig::~EffectRig() {
  device_.Release();
  // The current driver is a global that outlives the rig, so it is cleared once the device is
  // released and before driver_ gives up its reference.
  ZelSDK::SetCurrentVideoCardDriver(nullptr);
}

bool EffectRig::StatesAreDefault(std::string* what) const {
  const Matrix& w = device_.GetWorldMatrix();
  const Matrix id = Identity();
  std::string problems;
  // The comparison is bit for bit, so a matrix brought back by multiplying with an inverse is
  // reported if rounding leaves even a tiny difference.
  if (std::memcmp(&w, &id, sizeof(Matrix)) != 0) problems += "world matrix; ";
  const DriverState& s = driver_->State();
  if (s.lighting != defaults_.lighting) problems += "lighting; ";
  if (s.cullMode != defaults_.cullMode) problems += "culling; ";
  if (s.zWrite != defaults_.zWrite) problems += "depth writing; ";
  if (s.colorOp[0] != defaults_.colorOp[0] || s.colorArg1[0] != defaults_.colorArg1[0] ||
      s.colorArg2[0] != defaults_.colorArg2[0] || s.alphaOp[0] != defaults_.alphaOp[0] ||
      s.alphaArg1[0] != defaults_.alphaArg1[0] || s.alphaArg2[0] != defaults_.alphaArg2[0])
    problems += "stage 0; ";
  // For stage 1 only the two operations are compared, not their arguments.
  if (s.colorOp[1] != defaults_.colorOp[1] || s.alphaOp[1] != defaults_.alphaOp[1]) problems += "stage 1; ";
  // All differences are gathered before returning, so one failure names every state left changed.
  // On success the string is set to empty.
  if (what) *what = problems;
  return problems.empty();
}

}  // namespace zeltest
