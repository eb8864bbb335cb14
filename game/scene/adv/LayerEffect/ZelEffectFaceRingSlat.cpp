/*
 * Plays three fixed timelines in which Update advances the tracks, tweens and counters and Draw
 * only reads them. Effects 050 and 053 combine keyframe tracks for scale and alpha with an update
 * counter that picks the picture cut, so the two must advance together. Effect 057 has no counter;
 * its state moves on when the swings have ended. Blend mode and depth writing are shared device
 * state, so the Draw methods put them back after use.
 */
#include "scene/adv/LayerEffect/ZelEffectFaceRingSlat.h"

#include "Auxiliary/ZelEdition.h"
#include "Graphic/ZelRenderDevice.h"
#include "scene/adv/LayerEffect/ZelEffectPlane.h"
#include "scene/adv/LayerEffect/ZelEffectTimeline.h"

namespace ZelGame {

namespace {

using ZelSDK::Rect;
using ZelSDK::Vector3;

// --- 050
const Rect kFlashCells050[5] = {{0, 0, 170, 170}, {0, 170, 170, 340}, {0, 340, 170, 510}, {170, 0, 340, 170},
                                {170, 170, 340, 340}};
// Indices into the cells above; -1 is a step without a flash.
const int kFlashOrder050[8] = {-1, 0, 1, 2, -1, 3, 4, -1};

// --- 053
const int kCellOrder053[13] = {0, 1, 2, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

// --- 057
struct Slat {
  Vector3 position;
  // Draw applies these in the order X, Z, Y, not in the order of the fields.
  float angleX, angleY, angleZ;
  // Sideways offset at the start, which the swing brings to 0. Its sign is opposite to that of
  // angleZ in each row.
  float swingStart;
};
const Slat kSlats057[11] = {
    {{505, 1240, -83}, 1.7977f, 0.0175f, -0.576f, 30},  {{454, 1227, -274}, 1.4312f, 0, -0.576f, 30},
    {{449, 1039, -217}, 1.4835f, 0, -0.4363f, 30},      {{483, 942, -416}, 1.5184f, 0, -0.2094f, 30},
    {{283, 934, -439}, 1.2741f, -0.0349f, 0.0349f, -30}, {{414, 822, -163}, 1.6755f, 0, -0.2269f, 30},
    {{226, 777, -136}, 1.4486f, 0.1571f, 0.2967f, -30}, {{106, 712, -347}, 1.2566f, 0, 0.5585f, -30},
    {{231, 611, -317}, 1.5359f, -0.2793f, 0.0349f, -30}, {{118, 572, -162}, 1.7279f, 0, 0.4363f, -30},
    {{187, 340, -359}, 1.2566f, 0, 0.4189f, -30},
};

}  // namespace

// --- 050

int CLayerDrawEffect050::Init(const EffectInit&) {
  face_.Load("adv\\effect\\050\\face.png");
  ring_.Load("adv\\effect\\050\\wa.png");
  sheet_.Load("adv\\effect\\050\\Parts01.png");
  flashSheet_.Load("adv\\effect\\050\\Parts02.png");
  // The second numbers are lengths, not points in time, as they fall as well as rise. The beam
  // stays at 0 for 71 steps, then moves from value to value.
  SetTrack(beam_, {FloatKey{0, 71}, FloatKey{8.7039f, 31}, FloatKey{4.7709f, 26}, FloatKey{6.5037f, 92}, FloatKey{10.4253f, 20}});
  // The first rise starts after 94 steps and the last after 222, so the flash is growing when Draw
  // changes the face at 95 and again at 232.
  SetTrack(flash_, {FloatKey{0, 94}, FloatKey{0.369f, 2}, FloatKey{0.369f, 2}, FloatKey{0.669f, 12}, FloatKey{0.469f, 10},
                    FloatKey{0.469f, 102}, FloatKey{0.819f, 12}});
  counter_ = 0;
  return 0;
}

int CLayerDrawEffect050::Update() {
  beam_.Step();
  flash_.Step();
  // Stops at the maximum instead of wrapping, which would bring back the first face.
  if (counter_ < UINT32_MAX) ++counter_;
  return 0;
}

void CLayerDrawEffect050::Draw(ZelSDK::CRenderDevice& device) {
  const Vector3 centre{320.0f, 240.0f, 0.0f};
  device.DrawTexture3DScale(centre, sheet_, {256, 0, 416, 120}, {4.56f, 4.56f}, {80, 60, 0}, 255);
  if (counter_ < 95)
    device.DrawTexture3DScale(centre, face_, {0, 0, 345, 480}, {1.14f, 1.14f}, {320, 240, 0}, 255);
  else if (counter_ < 232)
    device.DrawTexture3DScale(centre, face_, {345, 0, 511, 240}, {2.28f, 2.28f}, {160, 120, 0}, 255);
  else
    device.DrawTexture3DScale(centre, face_, {345, 256, 511, 496}, {2.28f, 2.28f}, {160, 120, 0}, 255);
  const float beam = beam_.GetValue();
  if (beam > 0.0f) {
    // Steps through seven strips of 64 pixels, one per update: a counter of 9 gives k = 2 and the
    // rows 128 to 192.
    const int k = int(counter_ % 7);
    device.SetBlendMode(1);
    // The track's value is the vertical scale alone, so the beam opens and closes in height while
    // its width stays fixed.
    device.DrawTexture3DTransform({80, 95, 0}, sheet_, {1, 64 * k, 255, 64 + 64 * k}, {6.57894f, beam}, 0.0f, 0.0f,
                                  0.5410521f, {0, 32, 0}, 255);
    device.SetBlendMode(0);
  }
  const float flash = 5.358f * flash_.GetValue();
  // Each entry lasts two updates and the order repeats after 16. A counter of 6 gives entry 3,
  // which is cell 2; 0 gives -1 and draws nothing.
  const int cell = kFlashOrder050[(counter_ / 2) % 8];
  if (flash > 0.0f && cell >= 0 && cell < 5) {
    device.SetBlendMode(1);
    device.DrawTexture3DTransform({255, 235, 0}, flashSheet_, kFlashCells050[cell], {6.7510796f, flash}, 0.05235988f,
                                  0.47123891f, 0.48869219f, {85, 85, 0}, 255);
    device.SetBlendMode(0);
  }
}

// --- 053

int CLayerDrawEffect053::Init(const EffectInit&) {
  ring_.Load("adv\\effect\\053\\wa.png");
  disc_.Load("adv\\effect\\053\\新円.png");
  sheet_.Load("adv\\effect\\053\\Parts01.png");
  // A null name means the edition has no backdrop; Draw tests the same profile field before it
  // uses the picture.
  if (const char* backdrop = ZelSDK::Edition().effect053Backdrop) backdrop_.Load(backdrop);
  // The ring keeps its small size for the 16 steps in which its alpha is 0, then grows for 68. The
  // alpha lasts 4 + 64 steps, so it reaches 0 as the growth ends.
  SetTrack(ring1Scale_, {FloatKey{0.51f, 0}, FloatKey{0.51f, 16}, FloatKey{7.5f, 68}});
  SetTrack(ring1Alpha_, {ByteKey{0, 16}, ByteKey{255, 4}, ByteKey{0, 64}});
  SetTrack(ring2Scale_, {FloatKey{0.51f, 0}, FloatKey{0.51f, 20}, FloatKey{7.06f, 8}, FloatKey{10.78f, 42}});
  SetTrack(ring2Alpha_, {ByteKey{0, 19}, ByteKey{255, 1}, ByteKey{0, 52}});
  SetTrack(discAlpha_, {ByteKey{0, 16}, ByteKey{130, 4}, ByteKey{0, 24}});
  SetTrack(whiteAlpha_, {ByteKey{0, 21}, ByteKey{255, 1}, ByteKey{255, 1}, ByteKey{0, 3}});
  counter_ = 0;
  return 0;
}

int CLayerDrawEffect053::Update() {
  ring1Scale_.Step();
  ring1Alpha_.Step();
  ring2Scale_.Step();
  ring2Alpha_.Step();
  discAlpha_.Step();
  whiteAlpha_.Step();
  if (counter_ < UINT32_MAX) ++counter_;
  return 0;
}

void CLayerDrawEffect053::Draw(ZelSDK::CRenderDevice& device) {
  const Vector3 centre{320.0f, 240.0f, 0.0f};
  if (ZelSDK::Edition().effect053Backdrop)
    device.DrawTexture3D(centre, backdrop_, {0, 0, 640, 480}, {320, 240, 0}, 84);
  device.SetBlendMode(1);
  const float s1 = ring1Scale_.GetValue(), s2 = ring2Scale_.GetValue();
  if (ring1Alpha_.GetValue() != 0)
    device.DrawTexture3DTransform({304, 310, 0}, ring_, {0, 0, 128, 128}, {s1, s1}, 0.13962634f, 0.31415927f, 0.0f,
                                  {64, 64, 0}, ring1Alpha_.GetValue());
  if (ring2Alpha_.GetValue() != 0)
    device.DrawTexture3DTransform({304, 310, 0}, ring_, {0, 0, 128, 128}, {s2, s2}, 0.13962634f, 0.31415927f, 0.0f,
                                  {64, 64, 0}, ring2Alpha_.GetValue());
  if (discAlpha_.GetValue() != 0)
    device.DrawTexture3DScale({362, 254, 0}, disc_, {0, 0, 128, 128}, {4.726f, 4.726f}, {64, 64, 0},
                              discAlpha_.GetValue());
  // The white fill is drawn in mode 0 and comes after the rings and the disc, so it covers them.
  // The cell sequence follows in mode 1 and lies over the fill.
  device.SetBlendMode(0);
  if (whiteAlpha_.GetValue() != 0) FillEffectScreen(device, 255, 255, 255, whiteAlpha_.GetValue());
  device.SetBlendMode(1);
  if (counter_ >= 16 && counter_ <= 41) {
    // Counters 16 to 41 give the entries 0 to 12, two updates each. Cell 2 is listed twice and so
    // stays for four updates, 20 to 23.
    const int t = TableEntry(kCellOrder053, (counter_ - 16) / 2, -1);
    if (t >= 0)
      device.DrawTexture3DScale(centre, sheet_, BackdropGridCell(t), {4.01f, 4.01f}, {80, 60, 0}, 255);
  }
  device.SetBlendMode(0);
}

// --- 057

int CLayerDrawEffect057::Init(const EffectInit&) {
  sheet_.Load("adv\\effect\\057\\Parts01.png");
  for (int i = 0; i < kSlats; ++i) {
    swings_[i].Set(kSlats057[i].swingStart, 0.0f, 45);
    drops_[i] = ZelSDK::CTweenFloat();
  }
  // Set here but not stepped before state 2, so the first slat keeps its place until the swings
  // are over. It then goes from y 1240 to -260.
  drops_[0].Set(0.0f, -1500.0f, 30);
  state_ = 0;
  return 0;
}

int CLayerDrawEffect057::Update() {
  if (state_ == 0) {
    bool settled = true;
    // The loop goes on past a slat that is still running, because each swing must be stepped in
    // this update.
    for (ZelSDK::CTweenFloat& s : swings_) {
      StepTween(s);
      if (s.IsRunning()) settled = false;
    }
    if (settled) state_ = 1;
  } else if (state_ == 1) {
    // One update of rest between the last swing and the fall.
    state_ = 2;
  } else {
    for (ZelSDK::CTweenFloat& d : drops_) StepTween(d);
  }
  return 0;
}

// Each slat is the sheet's strip hung from its top centre, its world matrix built from the driver's set
// and multiply calls in the order below; depth writing is on while the slats draw.
void CLayerDrawEffect057::Draw(ZelSDK::CRenderDevice& device) {
  const auto& driver = device.GetDriver();
  ZelSDK::ITextuerBuffer* texture = sheet_.GetTextuerBuffer().get();
  if (!driver || !texture) return;
  // The earlier setting is kept and put back after the loop, so later draws find depth writing as
  // it was.
  const bool zWrite = driver->IsZWrite();
  driver->SetZWrite(true);
  const ZelSDK::Color white{255, 255, 255, 255};
  for (int i = 0; i < kSlats; ++i) {
    const Slat& s = kSlats057[i];
    // The swing comes before the rotations and so moves the strip along its own tilted axis; the
    // drop is added after them and moves it straight along the world's y.
    SetDriverWorld(device, {EffectTranslation(swings_[i].GetValue() - 0.5f, 0.5f, 0.0f), EffectRotationX(s.angleX),
                            EffectRotationZ(s.angleZ), EffectRotationY(s.angleY),
                            EffectTranslation(s.position.x, s.position.y + drops_[i].GetValue(), s.position.z)});
    device.DrawTextureQuad3D(texture, {0, 0, 50, 255}, {25, 0, 0}, white, white, white, white);
  }
  driver->SetZWrite(zWrite);
}

}  // namespace ZelGame
