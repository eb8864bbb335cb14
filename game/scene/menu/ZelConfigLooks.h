#pragma once
// The looks of the configuration scene's controls: the image buttons (dimmed while disabled), the font
// scroll buttons that show a picture only while pressed, the slider track and thumb, the picture items of
// its groups and check boxes (dimmed while disabled), and the entries of the font list, each written in
// its own face.
#include <memory>
#include <string>

#include "GUI/ZelGUIButton.h"
#include "GUI/ZelGUIRadioButton.h"
#include "GUI/ZelGUISlider.h"
#include "Graphic/ZelFont.h"
#include "Graphic/ZelTextuerImage.h"
#include "scene/menu/ZelDimmedButtonLook.h"

namespace ZelGame {

class Config_ButtonListener final : public CDimmedButtonLook {};

// A button that shows its normal rectangle (an empty piece of the picture) until it is pressed, and its
// pressed rectangle while the pointer holds it down inside; it is hit inside the normal rectangle's size.
class Config_ButtonListener2 final : public ZelSDK::CGUIButton::Listener {
 public:
  void SetUp(const std::string& picture, const ZelSDK::Rect& normal, const ZelSDK::Rect& pressed);
  bool HitTest(ZelSDK::GUIPoint point) override;
  void Draw(ZelSDK::GUIPoint position, ZelSDK::CRenderDevice* device) override;

 private:
  ZelSDK::CTextuerImage m_picture;
  ZelSDK::Rect m_normal{0, 0, 0, 0};
  ZelSDK::Rect m_pressed{0, 0, 0, 0};
};

// A slider's track. The horizontal track is the picture's bar with its left end at the slider's position,
// centred on the slider's y; the thumb runs along the track from `from` to `to` (relative to the slider:
// x for a horizontal track, y for a vertical one). A track without a picture is drawn and hit nowhere.
class Config_SliderListener final : public ZelSDK::CGUISlider::Listener {
 public:
  void SetUp(const std::string& picture, const ZelSDK::Rect& bar, bool vertical, int from, int to);
  bool HitTest(ZelSDK::GUIPoint pos) override;
  void GetTrackRect(ZelSDK::GUIRect& rect) override;
  void Draw(ZelSDK::GUIPoint pos, ZelSDK::CRenderDevice* device, unsigned int value) override;

 private:
  ZelSDK::CTextuerImage m_picture;
  ZelSDK::Rect m_bar{0, 0, 0, 0};
  bool m_vertical = false;
  int m_from = 0;
  int m_to = 0;
};

// A slider's thumb: its rectangle of the picture drawn centred on the thumb's position, hit inside a
// 16x12 box centred on it, dimmed while its slider is disabled.
class Config_SliderButtonListener final : public ZelSDK::CGUIButton::Listener {
 public:
  void SetUp(const std::string& picture, const ZelSDK::Rect& thumb, const ZelSDK::CGUIControl* slider);
  bool HitTest(ZelSDK::GUIPoint point) override;
  void Draw(ZelSDK::GUIPoint position, ZelSDK::CRenderDevice* device) override;

 private:
  ZelSDK::CTextuerImage m_picture;
  ZelSDK::Rect m_thumb{0, 0, 0, 0};
  const ZelSDK::CGUIControl* m_slider = nullptr;
};

// A picture item of a group or a check box, dimmed while its item is disabled.
class CConfigItemLook final : public ZelSDK::RadioButtonItemImage {
 public:
  void Draw(ZelSDK::GUIPoint pos, ZelSDK::CRenderDevice* device, bool checked) override;
};

// One entry of the font list: the face's name cut to 18 bytes, written in an 8x16 font of that face, on a
// coloured bar of 144x16 while selected. Hit inside 140x16.
class CFontCheckButtonListener final : public ZelSDK::RadioButtonItemListener {
 public:
  static constexpr size_t kLabelBytes = 18;
  CFontCheckButtonListener(ZelSDK::CRenderDevice& device, const std::string& face);

  bool HitTest(ZelSDK::GUIPoint pos, bool checked) override;
  void Draw(ZelSDK::GUIPoint pos, ZelSDK::CRenderDevice* device, bool checked) override;
  const std::string& GetLabel() const { return m_label; }

 private:
  std::shared_ptr<ZelSDK::IFont> m_font;
  std::string m_label;
};

// The text cut to at most `bytes` bytes without splitting a double-byte character.
std::string CutSJIS(const std::string& text, size_t bytes);

}  // namespace ZelGame
