#pragma once
// The backlog slider's track: the track rectangle of the parts picture, along which the knob runs from
// 30 to 450 pixels down.
#include "GUI/ZelGUISlider.h"
#include "Graphic/ZelTextuerImage.h"

namespace ZelGame {

class CBackLogTrack : public ZelSDK::CGUISlider::Listener {
 public:
  static constexpr int kKnobTop = 30;
  static constexpr int kKnobBottom = 450;
  static constexpr int kKnobHeight = 14;

  CBackLogTrack();
  bool HitTest(ZelSDK::GUIPoint point) override;
  void GetTrackRect(ZelSDK::GUIRect& rect) override { rect = ZelSDK::GUIRect{0, kKnobTop, 0, kKnobBottom}; }
  void Draw(ZelSDK::GUIPoint position, ZelSDK::CRenderDevice* device, unsigned int value) override;

 private:
  ZelSDK::CTextuerImage m_picture;
};

}  // namespace ZelGame
