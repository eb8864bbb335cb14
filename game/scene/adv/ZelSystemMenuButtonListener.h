#pragma once
// The look of one system-menu button: a rectangle of the menu's parts picture, another one while the
// pointer is over the button. The button answers the pointer inside the size of the rectangle it shows.
#include "GUI/ZelGUIButton.h"
#include "Graphic/ZelTextuerImage.h"
#include "Graphic/ZelVideoCardDriver.h"

namespace ZelGame {

class CSystemMenuWindow_ButtonListener : public ZelSDK::CGUIButton::Listener {
 public:
  static constexpr const char* kPicture = "system\\adv\\parts01.png";

  CSystemMenuWindow_ButtonListener(const ZelSDK::Rect& normal, const ZelSDK::Rect& highlight);

  bool HitTest(ZelSDK::GUIPoint point) override;
  void OnEnter() override { m_highlighted = true; }
  void OnLeave() override { m_highlighted = false; }
  void Draw(ZelSDK::GUIPoint position, ZelSDK::CRenderDevice* device) override;

  bool IsHighlighted() const { return m_highlighted; }
  void SetHighlighted(bool highlighted) { m_highlighted = highlighted; }
  const ZelSDK::Rect& Shown() const { return m_highlighted ? m_highlightRect : m_normalRect; }

 private:
  ZelSDK::CTextuerImage m_picture;
  ZelSDK::Rect m_normalRect;
  ZelSDK::Rect m_highlightRect;
  bool m_highlighted = false;
};

}  // namespace ZelGame
