/*
 * Paints a dialog back to front, each step over the one before; without an application it draws
 * nothing.
 */
#include "scene/menu/ZelMenuDialog.h"

namespace ZelGame {

void CMenuDialog::DrawDialog(ZelSDK::CRenderDevice* device, const Caption& caption) {
  if (!m_application) return;
  if (m_dim) DimScreen(device);
  DrawDialogBox(device, m_parts);
  DrawPiece(device, m_parts, caption.x, caption.y, caption.left, caption.top, caption.right, caption.bottom);
  m_controls.Draw(device);
}

}  // namespace ZelGame
