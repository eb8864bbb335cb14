/*
 * Moves flat textured pieces in straight lines and draws them all as one triangle list under a
 * single world matrix. Configure stores the ranges, loads the picture and runs Update twenty
 * times, so the first frame drawn already has pieces on their way. An update moves and removes the
 * existing pieces before it spawns new ones, so a new piece is first drawn exactly where Spawn put
 * it. The rules given to the constructor decide how a piece speeds up, how it ends and where the
 * set is placed.
 */
#include "scene/adv/LayerEffect/ZelFallingPieces.h"

#include "Auxiliary/ZelFastTrig.h"
#include "Auxiliary/ZelRandom.h"
#include "Graphic/ZelRenderDevice.h"
#include "scene/adv/LayerEffect/ZelEffectSpawn.h"

namespace ZelGame {

using ZelSDK::RandomRange;
using ZelSDK::Vector3;

namespace {
constexpr float kDegree = 0.017453292f;
}

int FallingPiecesEmitter::Configure(const EffectArgBox& box, int32_t speedMin, int32_t speedMax, const Vector3& axis,
                                    int32_t axisAngle, int32_t motionMin, int32_t motionMax, int32_t rate) {
  // The picture must be loaded before the updates below, because Spawn takes the piece's
  // proportions from it and adds nothing without it.
  picture_.Load("adv\\effect\\034\\Parts01.png");
  for (int i = 0; i < 6; ++i) box_[i] = float(box.v[i]);
  speedMin_ = speedMin;
  speedMax_ = speedMax;
  // An axis of zero length stays zero, which World reads as no turn.
  axis_ = NormalisedOrZero(axis);
  axisAngle_ = float(axisAngle) * kDegree;
  motionMin_ = motionMin;
  motionMax_ = motionMax;
  rate_ = rate;
  counter_ = 0;
  pieces_.clear();
  // Counter and list are reset first, so a second Configure starts afresh. Twenty updates are
  // fewer than the 50 frames of life, so no piece expires during this run.
  for (int i = 0; i < kPreRunUpdates; ++i) Update();
  return 0;
}

int FallingPiecesEmitter::Configure(const EffectInit& v) {
  return Configure(v.Box(0), v.Int(6), v.Int(7), {v.Float(8), v.Float(9), v.Float(10)}, v.Int(11), v.Int(12),
                   v.Int(13), v.Int(14));
}

// Builds a quad 100 units long in its direction of flight, with corner 2 at the random point and
// corner 3 ahead of it. Corners 0 and 1 are those two moved sideways by the perpendicular (-n, c)
// times w. At -90 degrees c is about 0 and n is -1, so the piece points straight down and its
// width runs towards larger x.
void FallingPiecesEmitter::Spawn() {
  const int W = picture_.GetWidth(), H = picture_.GetHeight();
  if (!picture_.IsLoaded() || W <= 0) return;
  const float px = float(RandomRange(TruncatedInt(box_[0]), TruncatedInt(box_[2])));
  const float py = float(RandomRange(TruncatedInt(box_[1]), TruncatedInt(box_[3])));
  const float pz = float(RandomRange(TruncatedInt(box_[4]), TruncatedInt(box_[5])));
  // Speeds are in thousandths: 10000 moves a piece 10 units per update.
  const float s = float(RandomRange(speedMin_, speedMax_)) * 0.001f;
  const float g = float(RandomRange(motionMin_, motionMax_)) * kDegree;
  const float c = ZelSDK::FastCos(g), n = ZelSDK::FastSin(g);
  // The width follows the picture's proportions, cut to 0.3125: a picture 64 wide and 32 high
  // gives 32 * 100 / 64 = 50, then 15.625 units.
  const float w = float(int64_t(H) * 100 / W) * 0.3125f;
  FallingPiece piece;
  piece.corners = {Vector3{px - n * w, py + c * w, pz}, Vector3{px + 100.0f * c - n * w, py + 100.0f * n + c * w, pz},
                   Vector3{px, py, pz}, Vector3{px + 100.0f * c, py + 100.0f * n, pz}};
  piece.velocity = {c * s, n * s, 0.0f};
  piece.framesLeft = kLifeFrames;
  pieces_.push_back(piece);
}

int FallingPiecesEmitter::Update() {
  StepAndRemove(pieces_, [this](FallingPiece& piece) {
    // Tested before the move, so a piece makes exactly 50 moves and goes on the next update. Such
    // pieces return before the position test below.
    if (rules_.speedsUp && piece.framesLeft == 0) return true;  // its life is over
    for (Vector3& corner : piece.corners)
      corner = {corner.x + piece.velocity.x, corner.y + piece.velocity.y, corner.z + piece.velocity.z};
    if (rules_.speedsUp) {
      --piece.framesLeft;
      piece.velocity = {piece.velocity.x * 1.1f, piece.velocity.y * 1.1f, piece.velocity.z * 1.1f};
      return false;
    }
    // below the bottom of the screen; or, moving up or sideways, far outside it, never to come back
    const Vector3& at = piece.corners[2];
    return at.y < 0.0f || FarOffScreen(at.x, at.y);
  });
  // Runs after the removal, so the count handed over holds only the pieces still alive.
  SpawnByRate(rate_, counter_, pieces_.size(), limitLog_, rules_.effectNumber, [this] { Spawn(); });
  ++counter_;
  return 0;
}

ZelSDK::Matrix FallingPiecesEmitter::World() const {
  ZelSDK::Matrix turn = EffectTranslation(0.0f, 0.0f, 0.0f);
  // a zero axis is no axis: no turn
  if (axis_.x != 0.0f || axis_.y != 0.0f || axis_.z != 0.0f) {
    const plat::D3DXVECTOR3 axis{axis_.x, axis_.y, axis_.z};
    plat::D3DXMatrixRotationAxis(&turn, &axis, axisAngle_);
  }
  if (!rules_.aboutScreenCentre) return turn;
  const ZelSDK::Matrix move = EffectTranslation(320.0f, 240.0f, 0.0f);
  ZelSDK::Matrix world;
  // The turn comes first, so it is about the origin of the piece coordinates and not the screen
  // corner. A piece spawned at y 500 without a turn ends up at y 740, above the 480-high screen.
  plat::D3DXMatrixMultiply(&world, &turn, &move);
  return world;
}

void FallingPiecesEmitter::Draw(ZelSDK::CRenderDevice& device) {
  ZelSDK::ITextuerBuffer* texture = picture_.GetTextuerBuffer().get();
  if (pieces_.empty() || !texture || texture->GetWidth() <= 0 || texture->GetHeight() <= 0) return;
  // The picture may fill only part of its texture, so the coordinates stop at its edge: 100 pixels
  // in a 128-wide texture give 0.78125.
  const float tu = float(picture_.GetWidth()) / float(texture->GetWidth());
  const float tv = float(picture_.GetHeight()) / float(texture->GetHeight());
  const uint32_t white = WhiteWithAlpha(255);
  vertices_.clear();
  vertices_.reserve(pieces_.size() * 6);
  for (const FallingPiece& piece : pieces_) {
    const auto& k = piece.corners;
    const EffectVertex v0{k[0].x, k[0].y, k[0].z, white, 0.0f, 0.0f}, v1{k[1].x, k[1].y, k[1].z, white, tu, 0.0f},
        v2{k[2].x, k[2].y, k[2].z, white, 0.0f, tv}, v3{k[3].x, k[3].y, k[3].z, white, tu, tv};
    // The triangles share the edge v1-v2 and wind in opposite directions, so culling either
    // winding would drop half of each piece.
    vertices_.insert(vertices_.end(), {v0, v1, v2, v1, v2, v3});
  }
  DrawEffectPrimitives(device, texture, World(), vertices_.data(), kEffectTriangleList, int(pieces_.size()) * 2);
}

// --- 034

int CLayerDrawEffect034::Init(const EffectInit& v) {
  if (v.form == 1) return ConfigurePreset(v.Int(0));
  return Configure(v);
}

// The box has no height, so the pieces start along a line at y 500, and both motion limits are
// -90, so they fall straight down. With another preset a new effect has no picture: Spawn adds
// nothing and Draw returns at once.
int CLayerDrawEffect034::ConfigurePreset(int32_t preset) {
  // presets 0 and 1 differ only in their rate; other presets set up nothing
  if (preset != 0 && preset != 1) return 0;
  return Configure(EffectArgBox{{-400, 500, 400, 500, 0, 0}}, 10000, 20000, {0.0f, 0.0f, 1.0f}, 0, -90, -90,
                   preset == 0 ? 20 : 60);
}

}  // namespace ZelGame
