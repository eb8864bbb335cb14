/*
 * Holds a layer's place, scale, angle and colour as tweens, next to plain values that change at
 * once. The setters give a tween a new target, Step moves each one on by a frame, and GetDrawParam
 * reads them into the parameters for drawing. FinishTweens jumps to the targets.
 */
#include "scene/adv/ZelLayerParam.h"

namespace ZelGame {
namespace {

template <typename Tween, typename T>
void Retarget(Tween& tween, T target, int frames) {
  // The new tween starts from the value shown now, so a change in mid-movement does not jump: an x
  // that has reached 50 on its way to 100 sets out from 50 towards its new target.
  tween.Set(tween.GetValue(), target, frames);
}

template <typename Tween, typename T>
void Rest(Tween& tween, T value) {
  // Equal ends and no duration make a tween that stands still at the value.
  tween.Set(value, value, 0);
}

}  // namespace

void CLayerParam::Reset() {
  // The resting state is place 0, scale 1, no rotation and opaque white, the same as the defaults
  // of LayerDrawParam.
  Rest(x, 0.0f);
  Rest(y, 0.0f);
  Rest(scaleX, 1.0f);
  Rest(scaleY, 1.0f);
  rotateAxisX = rotateAxisY = 0.0f;
  rotateAxisZ = 1.0f;
  Rest(rotateAngle, 0.0f);
  baseAxisX = baseAxisY = 0.0f;
  baseAxisZ = 1.0f;
  baseAngle = 0.0f;
  Rest(red, 255);
  Rest(green, 255);
  Rest(blue, 255);
  Rest(alpha, 255);
  offsetX = offsetY = 0.0f;
  blendMode = 0;
}

void CLayerParam::MoveTo(float tx, float ty, int frames) {
  Retarget(x, tx, frames);
  Retarget(y, ty, frames);
}

void CLayerParam::ScaleTo(float sx, float sy, int frames) {
  Retarget(scaleX, sx, frames);
  Retarget(scaleY, sy, frames);
}

void CLayerParam::RotateTo(float axisX, float axisY, float axisZ, float angle, int frames) {
  // Only the angle is tweened. A new axis counts at once, so an angle already turned is applied
  // about the new axis from the next draw.
  rotateAxisX = axisX;
  rotateAxisY = axisY;
  rotateAxisZ = axisZ;
  Retarget(rotateAngle, angle, frames);
}

void CLayerParam::SetDefaultRotation(float axisX, float axisY, float axisZ, float angle) {
  // The base rotation has no tween, so Step and FinishTweens leave it alone.
  baseAxisX = axisX;
  baseAxisY = axisY;
  baseAxisZ = axisZ;
  baseAngle = angle;
}

void CLayerParam::SetRed(int value, int frames) { Retarget(red, value, frames); }
void CLayerParam::SetGreen(int value, int frames) { Retarget(green, value, frames); }
void CLayerParam::SetBlue(int value, int frames) { Retarget(blue, value, frames); }
void CLayerParam::SetAlpha(int value, int frames) { Retarget(alpha, value, frames); }

void CLayerParam::SetOffset(float ox, float oy) {
  offsetX = ox;
  offsetY = oy;
}

// A tween that has arrived stays where it is (its value no longer changes), so its count stops too and
// cannot run over however long the layer lives.
template <typename Tween>
static void Advance(Tween& tween) {
  if (tween.elapsed < tween.duration) ++tween.elapsed;
}

void CLayerParam::Step() {
  for (ZelSDK::CTweenFloat* t : {&x, &y, &scaleX, &scaleY, &rotateAngle}) Advance(*t);
  for (ZelSDK::CTweenInt* t : {&red, &green, &blue, &alpha}) Advance(*t);
}

void CLayerParam::FinishTweens() {
  // Only the counts are moved to the end; the targets stay, so the next GetDrawParam gives the
  // final values.
  for (ZelSDK::CTweenFloat* t : {&x, &y, &scaleX, &scaleY, &rotateAngle}) t->elapsed = t->duration;
  for (ZelSDK::CTweenInt* t : {&red, &green, &blue, &alpha}) t->elapsed = t->duration;
}

LayerDrawParam CLayerParam::GetDrawParam() const {
  LayerDrawParam p;
  p.x = x.GetValue();
  p.y = y.GetValue();
  p.scaleX = scaleX.GetValue();
  p.scaleY = scaleY.GetValue();
  p.rotateAxisX = rotateAxisX;
  p.rotateAxisY = rotateAxisY;
  p.rotateAxisZ = rotateAxisZ;
  p.rotateAngle = rotateAngle.GetValue();
  p.baseAxisX = baseAxisX;
  p.baseAxisY = baseAxisY;
  p.baseAxisZ = baseAxisZ;
  p.baseAngle = baseAngle;
  // Each channel is cut to its low byte when packed, so values should stay within 0 to 255: 256
  // would become 0.
  p.colour = LayerDrawParam::PackColour(alpha.GetValue(), red.GetValue(), green.GetValue(), blue.GetValue());
  p.offsetX = offsetX;
  p.offsetY = offsetY;
  p.blendMode = blendMode;
  return p;
}

}  // namespace ZelGame
