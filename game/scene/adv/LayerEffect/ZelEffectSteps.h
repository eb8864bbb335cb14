#pragma once
// Small helpers of the effects that run on frame counters and key tracks: an unsigned counter that stops
// at its largest value (StepFrame, ZelEffectPlane.h, for signed ones), key lists written in place, and full-screen fills of one grey level.
#include <cstddef>
#include <cstdint>

#include "Auxiliary/ZelTween.h"
#include "Graphic/ZelRenderDevice.h"
#include "scene/adv/LayerEffect/ZelEffectPlane.h"

namespace ZelGame {

// One frame more on an unsigned counter (it stops at its largest value).
inline void AdvanceFrame(uint32_t& counter) {
  if (counter < UINT32_MAX) ++counter;
}

// Sets a track's keys from a list written in place: SetTrackKeys(track, {{255, 0}, {0, 10}}).
template <size_t N>
void SetTrackKeys(ZelSDK::CKeyframeTrack& track, const ZelSDK::CKeyframeTrack::Key (&keys)[N]) {
  track.SetKeys(keys, N);
}
template <size_t N>
void SetTrackKeys(ZelSDK::CKeyframeTrackFloat& track, const ZelSDK::CKeyframeTrackFloat::Key (&keys)[N]) {
  track.SetKeys(keys, N);
}

// The whole screen (0, 0)-(640, 480) in one grey level (255 white, 0 black) with the alpha; nothing at 0.
inline void FillScreen(ZelSDK::CRenderDevice& device, uint8_t grey, uint8_t alpha) {
  if (!alpha) return;
  const ZelSDK::Color c{grey, grey, grey, alpha};
  device.FillRectBounds(0.0f, 0.0f, 640.0f, 480.0f, c, c, c, c);
}

}  // namespace ZelGame
