#pragma once
// The look of a menu's image button: a parts picture, the rectangle drawn normally and the one drawn
// while the pointer is over the button. The button answers the pointer inside the size of the rectangle
// it shows, also when the picture did not load. Each menu has its own listener class on this one; the
// class decides whether a change of the button's state (enabled, visible) clears the hover look.
#include <string>

#include "GUI/ZelGUIButton.h"
#include "Graphic/ZelTextuerImage.h"
#include "Graphic/ZelVideoCardDriver.h"

namespace ZelGame {

class CMenuImageButtonListener : public ZelSDK::CGUIButton::Listener {
 public:
  ~CMenuImageButtonListener() override = default;

  // The normal (1), hover (2) and selected (3) rectangles, then the picture: the picture loader's result
  // (0 loaded; a failure is logged and leaves the button undrawn).
  int SetUpButtonRects(const std::string& picture, const ZelSDK::Rect& normal, const ZelSDK::Rect& hover,
                       const ZelSDK::Rect& selected);

  bool HitTest(ZelSDK::GUIPoint point) override;
  void OnEnter() override { m_hover = true; }
  void OnLeave() override { m_hover = false; }
  void OnState(bool enabled, bool visible) override;
  void Draw(ZelSDK::GUIPoint position, ZelSDK::CRenderDevice* device) override;

  bool IsHover() const { return m_hover; }
  const ZelSDK::Rect& GetNormalRect() const { return m_normal; }
  const ZelSDK::Rect& GetHoverRect() const { return m_hoverRect; }
  const ZelSDK::Rect& GetSelectedRect() const { return m_selected; }
  const ZelSDK::CTextuerImage& GetPicture() const { return m_picture; }

 protected:
  explicit CMenuImageButtonListener(bool stateClearsHover) : m_stateClearsHover(stateClearsHover) {}

 private:
  const ZelSDK::Rect& Shown() const { return m_hover ? m_hoverRect : m_normal; }

  ZelSDK::CTextuerImage m_picture;
  ZelSDK::Rect m_normal{0, 0, 0, 0};
  ZelSDK::Rect m_hoverRect{0, 0, 0, 0};
  ZelSDK::Rect m_selected{0, 0, 0, 0};
  bool m_hover = false;
  bool m_stateClearsHover;
};

}  // namespace ZelGame
