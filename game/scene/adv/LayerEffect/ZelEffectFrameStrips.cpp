/*
 * Plays animations cut from picture sheets: Init loads the pictures and resets the clock, Update
 * advances it by one frame, and Draw turns it into a source rectangle. Init has to run first,
 * since it sets the tweens that Draw asks for a cell. Effects 030, 042 and 043 repeat through
 * StepLoop, 031 counts frames itself, and 045 steps its tween once to the end. The cell tweens end
 * one past the last cell, so each Draw checks the range before it picks a cell.
 */
#include "scene/adv/LayerEffect/ZelEffectFrameStrips.h"

#include "Auxiliary/ZelEdition.h"
#include "Auxiliary/ZelRandom.h"
#include "Graphic/ZelRenderDevice.h"
#include "scene/adv/LayerEffect/ZelEffectPlane.h"
#include "scene/adv/LayerEffect/ZelEffectTimeline.h"

namespace ZelGame {

namespace {

using ZelSDK::Rect;
using ZelSDK::Vector2;
using ZelSDK::Vector3;

// --- 030: the same six cells on both sheets
const Rect kCells030[6] = {{0, 0, 256, 170},   {256, 0, 512, 170},   {0, 170, 256, 340},
                           {256, 170, 512, 340}, {0, 340, 256, 510}, {256, 340, 512, 510}};

// --- 031: two frames per step; sheet -1 shows nothing
struct Step031 {
  int sheet;
  float scale;
  Rect rect;
};
// Cells of 256 by 159 are drawn at scale 2 and cells of 512 by 318 at scale 1, so each visible
// step covers the same 512 by 318 area.
const Step031 kSteps031[23] = {
    {0, 2, {0, 0, 256, 159}},     {0, 1, {0, 318, 512, 636}},   {0, 1, {512, 318, 1024, 636}},
    {0, 1, {0, 636, 512, 954}},   {0, 2, {256, 0, 512, 159}},   {0, 2, {512, 0, 768, 159}},
    {0, 2, {768, 0, 1024, 159}},  {-1, 0, {}},                  {-1, 0, {}},
    {-1, 0, {}},                  {0, 2, {0, 159, 256, 318}},   {0, 2, {256, 159, 512, 318}},
    {0, 2, {512, 159, 768, 318}}, {0, 2, {768, 159, 1024, 318}}, {-1, 0, {}},
    {1, 2, {0, 0, 256, 159}},     {1, 2, {256, 0, 512, 159}},   {1, 2, {0, 159, 256, 318}},
    {1, 2, {256, 159, 512, 318}}, {0, 1, {512, 636, 1024, 954}}, {2, 1, {0, 0, 512, 318}},
    {1, 2, {0, 318, 256, 477}},   {1, 2, {256, 318, 512, 477}},
};

// --- 045: the slash's cells and layouts
const Rect kCells045[6] = {{0, 0, 256, 96},    {0, 96, 256, 192},  {0, 192, 256, 288},
                           {0, 288, 256, 384}, {0, 384, 256, 480}, {256, 0, 512, 96}};
struct SlashDraw {
  Vector2 pos, scale;
};
struct SlashLayout {
  float angle;
  SlashDraw draws[3];
  int32_t defaultFrames;
};
// The three draws of a layout share its angle and the current cell and differ in place and size.
// The second and the last layout have the same draws, but their angles lie pi apart (0.4538 +
// 2.6878 = 3.1416).
const SlashLayout kLayouts045[6] = {
    {-0.4538f, {{{290, 330}, {3.8f, 1.4f}}, {{320, 230}, {3.6f, 1.4f}}, {{210, 200}, {4.0f, 1.4f}}}, 20},
    {-2.6878f, {{{350, 330}, {3.8f, 1.4f}}, {{320, 230}, {3.6f, 1.4f}}, {{430, 200}, {4.0f, 1.4f}}}, 20},
    {-2.7053f, {{{400, 175}, {3.6f, 1.4f}}, {{400, 120}, {3.6f, 1.4f}}, {{450, 85}, {3.6f, 1.4f}}}, 10},
    {-0.6981f, {{{290, 310}, {4.0f, 1.4f}}, {{305, 230}, {4.0f, 1.4f}}, {{230, 225}, {4.0f, 1.4f}}}, 10},
    {-2.0071f, {{{320, 350}, {4.0f, 1.4f}}, {{320, 240}, {4.0f, 1.4f}}, {{370, 240}, {4.0f, 1.4f}}}, 10},
    {0.4538f, {{{350, 330}, {3.8f, 1.4f}}, {{320, 230}, {3.6f, 1.4f}}, {{430, 200}, {4.0f, 1.4f}}}, 20},
};

// Worked out per cell because the table mixes two sizes. A 256 by 159 cell gives (128, 79), as the
// integer division drops the half.
Vector3 CentreHot(const Rect& r) { return {float((r.right - r.left) / 2), float((r.bottom - r.top) / 2), 0.0f}; }

}  // namespace

// --- 030

int CLayerDrawEffect030::Init(const EffectInit&) {
  sheets_[0].Load("adv\\effect\\030\\parts01.png");
  sheets_[1].Load("adv\\effect\\030\\parts02.png");
  // The end value 12 is one past the last cell, and Draw shows nothing for it.
  cell_.Set(0, 12, kLoopFrames);
  cycles_ = 0;
  return 0;
}

int CLayerDrawEffect030::Update() {
  StepLoop(cell_.elapsed, kLoopFrames, cycles_);
  return 0;
}

void CLayerDrawEffect030::Draw(ZelSDK::CRenderDevice& device) {
  const int32_t c = cell_.GetValue();
  if (c < 0 || c > 11) return;
  // Cells 0 to 5 are on the first sheet and 6 to 11 on the second: cell 8 is kCells030[2] of
  // sheets_[1].
  device.DrawTexture3DScale({400.0f, 270.0f, 0.0f}, sheets_[c < 6 ? 0 : 1], kCells030[c % 6], {2.0f, 2.0f},
                            {128.0f, 85.0f, 0.0f}, 255);
}

// --- 031

int CLayerDrawEffect031::Init(const EffectInit&) {
  sheets_[0].Load("adv\\effect\\031\\parts01.png");
  sheets_[1].Load("adv\\effect\\031\\parts02.png");
  sheets_[2].Load("adv\\effect\\031\\parts03.png");
  counter_ = 0;
  return 0;
}

int CLayerDrawEffect031::Update() {
  // Stops at the largest value, because a wrap to 0 would play the one-shot again.
  if (counter_ < UINT32_MAX) ++counter_;
  return 0;
}

void CLayerDrawEffect031::Draw(ZelSDK::CRenderDevice& device) {
  // Counter 45 still gives step 22, the last one; 46 gives 23 and the animation is over.
  const uint32_t step = counter_ / 2;
  if (step >= kSteps) return;
  const Step031& s = kSteps031[step];
  // Has to come before the draw, since -1 is no index into sheets_.
  if (s.sheet < 0) return;
  device.DrawTexture3DScale({295.0f, 190.0f, 0.0f}, sheets_[s.sheet], s.rect, {s.scale, s.scale}, CentreHot(s.rect),
                            255);
}

// --- 042

int CLayerDrawEffect042::Init(const EffectInit&) {
  cells_.Load("adv\\effect\\042\\parts01.png");
  backdrop_.Load("adv\\effect\\042\\parts02.png");
  counter_ = 0;
  shake_ = {};
  cell_.Set(0, 15, kLoopFrames);
  cycles_ = 0;
  return 0;
}

int CLayerDrawEffect042::Update() {
  StepLoop(cell_.elapsed, kLoopFrames, cycles_);
  // The offset is rolled anew while the counter is 0 or 1 modulo 4 and then kept for two updates.
  // A wrap of the counter does not disturb this pattern, because 2^32 is a multiple of 4.
  if ((counter_ & 2u) == 0) {
    shake_.x = float(ZelSDK::RandomRange(-10, 10));
    shake_.y = float(ZelSDK::RandomRange(-10, 10));
  }
  ++counter_;
  return 0;
}

void CLayerDrawEffect042::Draw(ZelSDK::CRenderDevice& device) {
  device.DrawTexture3DScale({320.0f, 240.0f, 0.0f}, backdrop_, {0, 0, 320, 240}, {2.3f, 2.3f},
                            {160.0f, 120.0f, 0.0f}, 255);
  const int32_t c = cell_.GetValue();
  if (c >= 0 && c <= 14) {
    // Four cells of 128 texels per row: cell 14 is column 2, row 3, the square from (256, 384) to
    // (384, 512).
    const int column = c % 4, row = c / 4;
    device.DrawTexture3D({320.0f + shake_.x, 240.0f + shake_.y, shake_.z}, cells_,
                         {128 * column, 128 * row, 128 * column + 128, 128 * row + 128}, {64.0f, 64.0f, 0.0f}, 255);
  }
  // Takes the same offset as the cell above, so the two move together while the backdrop stays
  // still.
  device.DrawTexture3DScale({334.0f + shake_.x, 102.0f + shake_.y, shake_.z}, backdrop_, {321, 0, 416, 96},
                            {2.0f, 2.0f}, {48.0f, 48.0f, 0.0f}, 255);
  device.SetBlendMode(1);
  // Swaps every two counts between a faint cut at alpha 25 and a full one. Both cover 736 by 552,
  // once as 160 x 120 times 4.6 and once as 320 x 240 times 2.3.
  if (counter_ & 2u)
    device.DrawTexture3DScale({320.0f, 240.0f, 0.0f}, backdrop_, {320, 96, 480, 216}, {4.6f, 4.6f},
                              {80.0f, 60.0f, 0.0f}, 25);
  else
    device.DrawTexture3DScale({320.0f, 240.0f, 0.0f}, backdrop_, {0, 256, 320, 496}, {2.3f, 2.3f},
                              {160.0f, 120.0f, 0.0f}, 255);
  // Back to mode 0, so that later draws do not inherit mode 1.
  device.SetBlendMode(0);
}

// --- 043

int CLayerDrawEffect043::Init(const EffectInit& v) {
  character_[0].Load("adv\\effect\\043\\satori00_16.png");
  character_[1].Load("adv\\effect\\043\\satori17_22.png");
  background_[0].Load("adv\\effect\\043\\bg00_11.png");
  background_[1].Load("adv\\effect\\043\\bg12_22.png");
  characterFrame_.Set(0, 23, kLoopFrames);
  backgroundFrame_.Set(0, 23, kLoopFrames);
  characterCycles_ = backgroundCycles_ = 0;
  shake_ = {};
  mode_ = v.Int(0);
  // Mode 1 starts with the fade out, a phase NextBlink knows by its start and end values. The
  // other modes get a constant 255, which Update does not step.
  if (mode_ == 1)
    alpha_.Set(kBlinkLevel, 0, 8);
  else
    alpha_.Set(255, 255, 0);
  return 0;
}

// The blink's next phase once the running one is over: a fade out is followed by a wait at 0, the wait by
// a fade in, the fade in by a stay at the blink level, the stay by a fade out.
void CLayerDrawEffect043::NextBlink() {
  // The tween's own end points are the phase state, so the tween must be set only with kBlinkLevel
  // and 0 while blinking. The last branch then receives the stay from 76 to 76.
  const uint8_t s = alpha_.start, e = alpha_.end;
  if (s == kBlinkLevel && e == 0)
    alpha_.Set(0, 0, ZelSDK::RandomRange(10, 60));
  else if (s == 0 && e == 0)
    alpha_.Set(0, kBlinkLevel, ZelSDK::RandomRange(2, 3));
  else if (s == 0 && e == kBlinkLevel)
    alpha_.Set(kBlinkLevel, kBlinkLevel, ZelSDK::RandomRange(10, 30));
  else
    alpha_.Set(kBlinkLevel, 0, ZelSDK::RandomRange(2, 3));
}

int CLayerDrawEffect043::Update() {
  StepLoop(characterFrame_.elapsed, kLoopFrames, characterCycles_);
  StepLoop(backgroundFrame_.elapsed, kLoopFrames, backgroundCycles_);
  // Assigned and not added up, so the character stays near its place.
  shake_.x = float(ZelSDK::RandomRange(-7, 7));
  shake_.y = float(ZelSDK::RandomRange(-7, 7));
  if (mode_ == 1) {
    StepTween(alpha_);
    if (alpha_.elapsed >= alpha_.duration) NextBlink();
  }
  return 0;
}

void CLayerDrawEffect043::Draw(ZelSDK::CRenderDevice& device) {
  const int32_t b = backgroundFrame_.GetValue();
  // Drawn first and without the offset, behind the character. The background changes picture at
  // frame 12, the character at frame 17.
  if (b >= 0 && b <= 22)
    device.DrawTexture3DScale({320.0f, 240.0f, 0.0f}, background_[b < 12 ? 0 : 1], BackdropGridCell(b % 12),
                              {4.01f, 4.01f}, {80.0f, 60.0f, 0.0f}, 255);
  const int32_t h = characterFrame_.GetValue();
  if (h >= 0 && h <= 22) {
    // Each character frame is a strip 30 texels wide: frame 20 is strip 3 of the second picture, x
    // from 90 to 120.
    const int k = h % 17;
    device.DrawTexture3DTransform({300.0f + shake_.x, 205.0f + shake_.y, shake_.z}, character_[h < 17 ? 0 : 1],
                                  {30 * k, 0, 30 * k + 30, 360}, {2.0f, 1.4f}, 0.0f, 0.0f, -0.94247782f,
                                  {15.0f, 180.0f, 0.0f}, alpha_.GetValue());
  }
}

// --- 045

int CLayerDrawEffect045::Init(const EffectInit& v) {
  sheet_.Load("adv\\effect\\045\\Parts01.png");
  layout_ = v.Int(0);
  const int32_t frames = v.Int(1);
  // Cleared first, so that a rejected layout does not keep the tween of an earlier Init.
  cell_ = ZelSDK::CTweenInt();
  // A layout outside the edition's table (also a negative one) leaves the tween empty: nothing is drawn.
  if (layout_ < 0 || layout_ >= ZelSDK::Edition().effect045Layouts || layout_ >= 6) {
    // Draw tests for this mark before it indexes kLayouts045.
    layout_ = -1;
    return 0;
  }
  // A script length of 0 picks the layout's own, for example 20 for layout 0 and 10 for layout 2.
  cell_.Set(0, 6, frames != 0 ? frames : kLayouts045[layout_].defaultFrames);
  return 0;
}

int CLayerDrawEffect045::Update() {
  StepTween(cell_);
  return 0;
}

void CLayerDrawEffect045::Draw(ZelSDK::CRenderDevice& device) {
  // Once the tween has stopped, nothing is drawn, so the slash does not linger on its last cell.
  if (layout_ < 0 || !cell_.IsRunning()) return;
  const int32_t c = cell_.GetValue();
  if (c < 0 || c > 5) return;
  const SlashLayout& layout = kLayouts045[layout_];
  device.SetBlendMode(1);
  for (const SlashDraw& d : layout.draws)
    device.DrawTexture3DTransform({d.pos.x, d.pos.y, 0.0f}, sheet_, kCells045[c], d.scale, 0.0f, 0.0f, layout.angle,
                                  {128.0f, 48.0f, 0.0f}, 255);
  device.SetBlendMode(0);
}

}  // namespace ZelGame
