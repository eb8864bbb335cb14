#pragma once
// The camera through which the adventure scene draws its layers: the point it looks at on the 640x480
// plane, a roll about the viewing axis, and a swing or a shake on top.
#include <cstdint>
#include <string>

#include "Auxiliary/ZelTween.h"
#include "Graphic/ZelCamera.h"

namespace ZelSDK {
class CDataTag;
}

namespace ZelGame {

class CAdvCamera {
 public:
  enum Mode { kStill = 0, kSwing = 1, kShake = 2 };

  CAdvCamera();

  // Looks at (320, 240, 0) with no roll, still.
  void Reset();
  void MoveTo(float x, float y, float z, int frames);
  void Roll(float angle, int frames);
  void SetSwing(int ax, int ay, int az, int frames);
  void SetShake(int ax, int ay, int az, int interval);
  // Ends a swing (the view stays where it was) or a shake (the view jumps back); still afterwards.
  void StopSwing();
  // Every move and the roll at their ends.
  void FinishMoves();
  void Update();
  ZelSDK::CCamera& GetCamera();

  // The "camera" save section: the mode, the three move tweens, the swing or shake values.
  void Save(ZelSDK::CDataTag& tag) const;
  void Load(const ZelSDK::CDataTag& tag);

  // The state as it stands (tests and the scene).
  int GetMode() const { return m_mode; }
  const ZelSDK::CTweenFloat& GetMove(int axis) const { return axis == 0 ? m_moveX : axis == 1 ? m_moveY : m_moveZ; }
  const ZelSDK::CTweenFloat& GetRoll() const { return m_roll; }
  const ZelSDK::CTweenFloat& GetSwing(int axis) const {
    return axis == 0 ? m_swingX : axis == 1 ? m_swingY : m_swingZ;
  }
  void GetShakeOffset(float& x, float& y, float& z) const {
    x = m_shakeX;
    y = m_shakeY;
    z = m_shakeZ;
  }
  int GetSwingFrames() const { return m_swingFrames; }
  int GetShakeInterval() const { return m_shakeInterval; }

  // "%f" text of a float and its reading back, both without regard to the C library's locale.
  static std::string FormatFloat(float value);
  static float ParseFloat(const std::string& text);

 private:
  void StepMoves();
  static float AlternateShake(float offset, int amplitude);

  ZelSDK::CTweenFloat m_moveX, m_moveY, m_moveZ;
  ZelSDK::CTweenFloat m_roll;
  bool m_cameraValid = false;
  ZelSDK::CCamera m_camera;
  int32_t m_mode = kStill;
  int32_t m_swingAmplitudeX = 0, m_swingAmplitudeY = 0, m_swingAmplitudeZ = 0;
  int32_t m_swingFrames = 0;
  ZelSDK::CTweenFloat m_swingX, m_swingY, m_swingZ;
  int32_t m_shakeInterval = 0;
  int32_t m_shakeAmplitudeX = 0, m_shakeAmplitudeY = 0, m_shakeAmplitudeZ = 0;
  int32_t m_shakeCounter = 0;
  float m_shakeX = 0.0f, m_shakeY = 0.0f, m_shakeZ = 0.0f;
};

}  // namespace ZelGame
