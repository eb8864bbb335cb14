#pragma once
// A button look with four pictures of its state: disabled, normal, hover and pressed, each a rectangle of
// one parts picture, drawn with a hot spot so that the button's position may be its centre. The button
// answers the pointer inside its hit rectangle (relative to the position). The music mode's page buttons
// and the character pages' arrows are drawn this way.
#include <string>

#include "GUI/ZelGUIButton.h"
#include "Graphic/ZelTextuerImage.h"
#include "Graphic/ZelVideoCardDriver.h"

namespace ZelGame {

class CMenuStateButtonListener : public ZelSDK::CGUIButton::Listener {
 public:
  struct Looks {
    ZelSDK::Rect disabled, normal, hover, pressed;
  };

  // The looks, the hot spot, the hit rectangle and the picture (the loader's result; a failure is logged
  // and leaves the button undrawn, still answering inside its hit rectangle).
  int SetUp(const std::string& picture, const Looks& looks, ZelSDK::GUIPoint hotSpot, const ZelSDK::Rect& hit);

  bool HitTest(ZelSDK::GUIPoint point) override;
  void OnEnter() override { m_hover = true; }
  void OnLeave() override { m_hover = false; }
  void OnPress() override { m_pressed = true; }
  void OnRelease() override { m_pressed = false; }
  void OnState(bool enabled, bool visible) override;
  void Draw(ZelSDK::GUIPoint position, ZelSDK::CRenderDevice* device) override;

  // The rectangle drawn for the present state.
  const ZelSDK::Rect& Shown() const;

 protected:
  CMenuStateButtonListener() = default;

 private:
  ZelSDK::CTextuerImage m_picture;
  Looks m_looks{};
  ZelSDK::GUIPoint m_hotSpot;
  ZelSDK::Rect m_hit{0, 0, 0, 0};
  bool m_hover = false;
  bool m_pressed = false;
  bool m_disabled = false;
};

}  // namespace ZelGame
