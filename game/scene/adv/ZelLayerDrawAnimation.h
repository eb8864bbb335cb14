#pragma once
// Draw kind 7: a numbered sequence of pictures shown as a frame animation, once (then gone), once holding
// its last picture, or looping. Each frame's picture is loaded when the frame number changes and drawn as
// a background.
#include <cstdint>
#include <string>

#include "Auxiliary/ZelTween.h"
#include "scene/adv/ZelLayerDraw.h"
#include "scene/adv/ZelLayerDrawBG.h"

namespace ZelGame {

class CLayerDrawAnimation : public CLayerDraw {
 public:
  enum PlayMode { kOnce = 0, kHold = 1, kLoop = 2 };

  // Frames first..last at `fps` pictures per second; the picture of frame f is `nameFormat` with f.
  void Start(int first, int last, int fps, const std::string& nameFormat, int playMode);
  // Row `index` of the preset table; 0, or 1 (nothing started) for a row or mode outside the tables.
  int StartPreset(int index, int playMode);

  // A name format fit for formatting one frame number: exactly one "%d" (zero flag and width allowed) and
  // no other "%".
  static bool IsSafeNameFormat(const std::string& format);

  const ZelSDK::CTweenInt& GetFrameTween() const { return m_frameTween; }
  const std::string& GetCurrentName() const { return m_currentName; }
  const std::string& GetNameFormat() const { return m_nameFormat; }
  int GetFps() const { return m_fps; }
  int GetPlayMode() const { return m_playMode; }
  // The frame number drawn now; -1 when nothing is drawn.
  int GetFrame() const;

  void Update() override;
  bool Draw(const CEraseTransition& transition, const LayerDrawParam& param, ZelSDK::CRenderDevice& device,
            int pass) override;
  // First frame, last frame + 1, fps, name format, play mode, elapsed. Load refuses (1, nothing started) a
  // format that is not safe, a rate below 1 or an unknown mode.
  int Load(const ZelSDK::CDataTag& tag, int firstIndex) override;
  int Save(ZelSDK::CDataTag& tag) override;

 private:
  CLayerDrawBG m_frameDrawer;
  int32_t m_fps = 30;
  std::string m_nameFormat;
  std::string m_currentName;
  ZelSDK::CTweenInt m_frameTween;
  int32_t m_playMode = kOnce;
};

}  // namespace ZelGame
