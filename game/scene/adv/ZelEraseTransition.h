#pragma once
// How a layer goes away: a fade, a soft-edged wipe in one of four directions, or a wipe through a rule
// picture. The layer owns and steps it; the draw kinds read its progress, its two wipe edges and the rule
// picture's threshold.
#include <cstdint>
#include <string>

#include "Auxiliary/ZelTween.h"
#include "Graphic/ZelTextuerImage.h"

namespace ZelGame {

// The rule-picture wipe as a draw kind reads it: with `above` the picture shows where the rule picture's
// alpha plus `level` saturates, otherwise where its alpha minus `level` stays above 0.
struct MaskThreshold {
  bool above = false;
  int level = 0;
  const ZelSDK::CTextuerImage* picture = nullptr;
};

class CEraseTransition {
 public:
  enum Type { kNone = 0, kFade = 1, kWipeRight = 2, kWipeLeft = 3, kWipeUp = 4, kWipeDown = 5, kRule = 6 };
  static constexpr int kWipeWidth = 400;

  // Types 1 to 5 over `frames`; any other type changes nothing.
  void Begin(int type, int frames);
  // The rule-picture wipe (type 6) with the picture at `path`, its threshold running from 511 to 0.
  void BeginMask(const std::string& path, int frames);
  // Back to type 0; the rule picture is let go.
  void Clear();
  // The tween of the running type has arrived; type 0 (or an unknown type) never finishes.
  bool IsFinished() const;
  // One frame of the running type's tween.
  void Step();

  int GetType() const { return m_type; }
  // The fade's value, 255 (whole) down to 0.
  int GetProgress() const { return m_fade.GetValue(); }
  // The wipe's edges: e0 the wipe position, e1 = e0 + width (types 2 and 4) or e0 - width (3 and 5).
  void GetEdges(float& e0, float& e1) const;
  MaskThreshold GetMaskThreshold() const;

  // The tweens as they stand (save data and tests).
  const ZelSDK::CTweenInt& GetFade() const { return m_fade; }
  const ZelSDK::CTweenInt& GetWipe() const { return m_wipe; }
  const ZelSDK::CTweenInt& GetThreshold() const { return m_threshold; }
  const ZelSDK::CTextuerImage& GetRulePicture() const { return m_rule; }
  ZelSDK::CTweenInt& Fade() { return m_fade; }
  ZelSDK::CTweenInt& Wipe() { return m_wipe; }
  ZelSDK::CTweenInt& Threshold() { return m_threshold; }
  ZelSDK::CTextuerImage& RulePicture() { return m_rule; }
  void SetType(int type) { m_type = type; }
  int GetWidth() const { return m_width; }

 private:
  const ZelSDK::CTweenInt* RunningTween() const;

  int32_t m_type = kNone;
  ZelSDK::CTweenInt m_fade;
  ZelSDK::CTweenInt m_wipe;
  int32_t m_width = kWipeWidth;
  ZelSDK::CTextuerImage m_rule;
  ZelSDK::CTweenInt m_threshold;
};

}  // namespace ZelGame
