/*
 * Draws the comment text and its blinking caret; Update advances the frame count that decides
 * whether DrawCaret draws.
 */
#include "scene/menu/ZelCommentBoxLook.h"

#include "Graphic/ZelRenderDevice.h"

namespace ZelGame {

void CCommentBoxLook::Update() {
  // Keeps the count in 0 to 59: at 29, 2 * 29 / 60 is 0 and the caret shows; at 30 it is 1.
  if (++m_elapsed >= kBlinkFrames) m_elapsed = 0;
}

void CCommentBoxLook::Draw(ZelSDK::GUIPoint pos, const std::string& text, ZelSDK::CRenderDevice* device) {
  if (!device || !m_font) return;
  device->DrawText({static_cast<float>(pos.x), static_cast<float>(pos.y)}, m_font, ZelSDK::Color{255, 255, 255, 255},
                   text, -1, 0);
}

void CCommentBoxLook::DrawCaret(ZelSDK::GUIPoint pos, int caret, ZelSDK::CRenderDevice* device) {
  if (!device || !m_font || !CaretShown()) return;
  device->DrawText({static_cast<float>(pos.x + caret * kCellWidth - 3), static_cast<float>(pos.y)}, m_font,
                   ZelSDK::Color{255, 255, 255, 255}, "|", -1, 0);
}

}  // namespace ZelGame
