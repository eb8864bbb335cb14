#pragma once
// The look of the backlog's close button, arrows and slider knob: a rectangle of the parts picture, a
// second one while the mouse button is held on it.
#include "GUI/ZelGUIButton.h"
#include "Graphic/ZelTextuerImage.h"
#include "Graphic/ZelVideoCardDriver.h"

namespace ZelGame {

class CBackLogPartButton : public ZelSDK::CGUIButton::Listener {
 public:
  static constexpr const char* kPicture = "system\\adv\\parts01.png";

  CBackLogPartButton(const ZelSDK::Rect& normal, const ZelSDK::Rect& pressed);

  bool HitTest(ZelSDK::GUIPoint point) override;
  void OnPress() override { m_pressed = true; }
  void OnRelease() override { m_pressed = false; }
  void Draw(ZelSDK::GUIPoint position, ZelSDK::CRenderDevice* device) override;
  bool IsPressed() const { return m_pressed; }

 private:
  ZelSDK::CTextuerImage m_picture;
  ZelSDK::Rect m_normal;
  ZelSDK::Rect m_pressedRect;
  bool m_pressed = false;
};

}  // namespace ZelGame
