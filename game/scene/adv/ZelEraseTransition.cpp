/*
 * Runs a layer's erase as one tween at a time, picked by the current type. Begin or BeginMask sets
 * up the tween and the type, Step advances it, and the getters turn its value into what drawing
 * needs. Clear leaves the tweens as they are, since type 0 selects none of them.
 */
#include "scene/adv/ZelEraseTransition.h"

namespace ZelGame {

void CEraseTransition::Begin(int type, int frames) {
  struct Row {
    int start, end;
  };
  // A wipe starts with its soft edge wholly outside the 640x480 screen: type 2 from -400 to 640,
  // type 3 from 640 + 400 = 1040 to 0.
  static constexpr Row kRows[] = {{255, 0}, {-400, 640}, {1040, 0}, {-400, 480}, {880, 0}};
  // Also keeps the index into the five rows within bounds.
  if (type < kFade || type > kWipeDown) return;
  const Row& row = kRows[type - kFade];
  ZelSDK::CTweenInt& tween = type == kFade ? m_fade : m_wipe;
  tween.Set(row.start, row.end, frames);
  if (type != kFade) m_width = kWipeWidth;
  m_type = type;
}

void CEraseTransition::BeginMask(const std::string& path, int frames) {
  m_type = kRule;
  m_rule.Load(path);
  m_threshold.Set(511, 0, frames);
}

void CEraseTransition::Clear() {
  m_type = kNone;
  m_rule.Release();
}

const ZelSDK::CTweenInt* CEraseTransition::RunningTween() const {
  switch (m_type) {
    case kFade: return &m_fade;
    case kWipeRight: case kWipeLeft: case kWipeUp: case kWipeDown: return &m_wipe;
    case kRule: return &m_threshold;
    default: return nullptr;
  }
}

bool CEraseTransition::IsFinished() const {
  const ZelSDK::CTweenInt* tween = RunningTween();
  return tween != nullptr && !tween->IsRunning();
}

void CEraseTransition::Step() {
  switch (m_type) {
    case kFade: ++m_fade.elapsed; break;
    case kWipeRight: case kWipeLeft: case kWipeUp: case kWipeDown: ++m_wipe.elapsed; break;
    case kRule: ++m_threshold.elapsed; break;
    default: break;
  }
}

void CEraseTransition::GetEdges(float& e0, float& e1) const {
  e0 = static_cast<float>(m_wipe.GetValue());
  e1 = (m_type == kWipeLeft || m_type == kWipeDown) ? e0 - static_cast<float>(m_width)
                                                     : e0 + static_cast<float>(m_width);
}

// Splits the range 511 to 0 into two halves: 511 gives above with level 255, 256 above with 0, 255
// below with 0, and 0 below with 255.
MaskThreshold CEraseTransition::GetMaskThreshold() const {
  const int v = m_threshold.GetValue();
  MaskThreshold t;
  t.picture = &m_rule;
  if (v < 256) {
    t.above = false;
    t.level = 255 - v;
  } else {
    t.above = true;
    t.level = v - 256;
  }
  return t;
}

}  // namespace ZelGame
