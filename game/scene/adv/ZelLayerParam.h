#pragma once
// The tweened parameters of one layer: position, scale, the layer and base rotations, colour and opacity,
// offset and blend mode. A setter starts its movement from wherever the running one has got to.
#include <cstdint>

#include "Auxiliary/ZelTween.h"
#include "scene/adv/ZelLayerDraw.h"

namespace ZelGame {

class CLayerParam {
 public:
  CLayerParam() { Reset(); }

  // Every field at its rest value at once; the offset becomes (0, 0).
  void Reset();
  void MoveTo(float x, float y, int frames);
  void ScaleTo(float x, float y, int frames);
  // The axis is taken as given (the command normalises it); the angle in radians.
  void RotateTo(float axisX, float axisY, float axisZ, float angle, int frames);
  void SetDefaultRotation(float axisX, float axisY, float axisZ, float angle);
  void SetRed(int value, int frames);
  void SetGreen(int value, int frames);
  void SetBlue(int value, int frames);
  void SetAlpha(int value, int frames);
  void SetOffset(float x, float y);
  void SetBlendMode(int mode) { blendMode = mode; }

  // One frame of all nine tweens.
  void Step();
  // Every tween shows its target (elapsed := duration).
  void FinishTweens();
  LayerDrawParam GetDrawParam() const;

  // The fields as they stand (save data, commands and tests).
  ZelSDK::CTweenFloat x, y;
  ZelSDK::CTweenFloat scaleX, scaleY;
  float rotateAxisX = 0.0f, rotateAxisY = 0.0f, rotateAxisZ = 1.0f;
  ZelSDK::CTweenFloat rotateAngle;
  float baseAxisX = 0.0f, baseAxisY = 0.0f, baseAxisZ = 1.0f;
  float baseAngle = 0.0f;
  ZelSDK::CTweenInt red, green, blue, alpha;
  float offsetX = 0.0f, offsetY = 0.0f;
  int32_t blendMode = 0;
};

}  // namespace ZelGame
