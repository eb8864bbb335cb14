#pragma once
// The comment box's composition look: while the input method composes, the composition stands at the
// caret in black on a white box one cell high, with its own caret "|".
#include <memory>

#include "GUI/ZelGUITextInput.h"
#include "Graphic/ZelFont.h"

namespace ZelGame {

class CCommentFepLook : public ZelSDK::CGUITextInput::FepListener {
 public:
  explicit CCommentFepLook(std::shared_ptr<ZelSDK::IFont> font) : m_font(std::move(font)) {}

  void Draw(ZelSDK::GUIPoint pos, ZelSDK::IImeDriver* ime, int caret, ZelSDK::CRenderDevice* device) override;

 private:
  std::shared_ptr<ZelSDK::IFont> m_font;
};

}  // namespace ZelGame
