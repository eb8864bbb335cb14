/*
 * Draws the running composition over the comment box, back to front: white box, black text, then
 * its caret. Positions use the cell width of CCommentBoxLook, so both looks line up.
 */
#include "scene/menu/ZelCommentFepLook.h"

#include "Graphic/ZelRenderDevice.h"
#include "Input/ZelImeDriver.h"
#include "scene/menu/ZelCommentBoxLook.h"

namespace ZelGame {

void CCommentFepLook::Draw(ZelSDK::GUIPoint pos, ZelSDK::IImeDriver* ime, int caret, ZelSDK::CRenderDevice* device) {
  if (!device || !ime || !ime->IsComposing()) return;
  constexpr int cell = CCommentBoxLook::kCellWidth;
  const std::string text = ime->GetCompositionString();
  // Counts bytes, one cell each: 4 bytes make a box 4 * 7 + 2 = 30 pixels wide.
  const int length = static_cast<int>(text.size());
  const float left = static_cast<float>(pos.x + caret * cell);
  const ZelSDK::Color white{255, 255, 255, 255};
  const ZelSDK::Color black{0, 0, 0, 255};
  device->FillRect({left, static_cast<float>(pos.y)}, {static_cast<float>(length * cell + 2), 14.0f}, white, white,
                   white, white);
  if (!m_font) return;
  device->DrawText({left, static_cast<float>(pos.y)}, m_font, black, text, -1, 0);
  // The cursor counts from the box's caret: cursor 2 at caret 3 gives 5 * 7 - 3 = 32 pixels.
  device->DrawText({static_cast<float>(pos.x + (ime->GetCursorPos() + caret) * cell - 3), static_cast<float>(pos.y)},
                   m_font, black, "|", -1, 0);
}

}  // namespace ZelGame
