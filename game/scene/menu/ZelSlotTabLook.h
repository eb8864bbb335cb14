#pragma once
// A page tab of the save and load scenes: a round tab in a 32x32 cell of the parts picture, hit inside
// its circle of radius 16, drawn selected, hovered or plain, at half alpha while the tabs are disabled.
#include <string>

#include "GUI/ZelGUIRadioButton.h"
#include "Graphic/ZelTextuerImage.h"

namespace ZelGame {

class CSlotTabLook : public ZelSDK::RadioButtonItemListener {
 public:
  void SetUp(const std::string& picture, const ZelSDK::Rect& normal, const ZelSDK::Rect& selected,
             const ZelSDK::Rect& hover);

  bool HitTest(ZelSDK::GUIPoint pos, bool checked) override;
  void OnEnter(bool) override { m_hover = true; }
  void OnLeave(bool) override { m_hover = false; }
  void Draw(ZelSDK::GUIPoint pos, ZelSDK::CRenderDevice* device, bool checked) override;

 private:
  ZelSDK::CTextuerImage m_picture;
  ZelSDK::Rect m_normal{0, 0, 0, 0};
  ZelSDK::Rect m_selected{0, 0, 0, 0};
  ZelSDK::Rect m_hoverRect{0, 0, 0, 0};
  bool m_hover = false;
};

}  // namespace ZelGame
