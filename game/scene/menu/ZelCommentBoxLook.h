#pragma once
// The look of the save and load scenes' comment box: the text in white with a 7x14 font and, while the
// box has the focus, a caret "|" that blinks (shown the first 30 frames of every 60).
#include <memory>

#include "GUI/ZelGUITextInput.h"
#include "Graphic/ZelFont.h"

namespace ZelGame {

class CCommentBoxLook : public ZelSDK::CGUITextInput::Listener {
 public:
  static constexpr int kCellWidth = 7;
  static constexpr int kBlinkFrames = 60;

  explicit CCommentBoxLook(std::shared_ptr<ZelSDK::IFont> font) : m_font(std::move(font)) {}

  void Update() override;
  void Draw(ZelSDK::GUIPoint pos, const std::string& text, ZelSDK::CRenderDevice* device) override;
  void DrawCaret(ZelSDK::GUIPoint pos, int caret, ZelSDK::CRenderDevice* device) override;

  bool CaretShown() const { return 2 * m_elapsed / kBlinkFrames == 0; }

 private:
  std::shared_ptr<ZelSDK::IFont> m_font;
  int m_elapsed = 0;
};

}  // namespace ZelGame
