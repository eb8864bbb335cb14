#pragma once
// One button of the choice menu: the button picture centred on the button's position with the item's
// caption centred on it. The caption is cyan while the button is highlighted, else by the item's colour
// set (its id / 100): white for 0, red for 1 (and for higher sets; every caption white in editions that
// draw them so).
#include <memory>
#include <string>

#include "GUI/ZelGUIButton.h"
#include "Graphic/ZelTextuerImage.h"
#include "Graphic/ZelVideoCardDriver.h"

namespace ZelSDK {
class IFont;
}

namespace ZelGame {

class CSelectMenuButton : public ZelSDK::CGUIButton::Listener {
 public:
  static constexpr const char* kPicture = "system\\menuwin001.png";

  CSelectMenuButton(const std::string& caption, int id, std::shared_ptr<ZelSDK::IFont> font);

  bool HitTest(ZelSDK::GUIPoint point) override;
  void Draw(ZelSDK::GUIPoint position, ZelSDK::CRenderDevice* device) override;

  void SetHighlighted(bool highlighted) { m_highlighted = highlighted; }
  bool IsHighlighted() const { return m_highlighted; }
  // The colour the caption is drawn in now.
  ZelSDK::Color CaptionColour() const;
  const ZelSDK::CTextuerImage& Picture() const { return m_picture; }

 private:
  ZelSDK::CTextuerImage m_picture;
  bool m_highlighted = false;
  std::string m_caption;
  std::shared_ptr<ZelSDK::IFont> m_font;
  int m_colourSet = 0;
};

}  // namespace ZelGame
