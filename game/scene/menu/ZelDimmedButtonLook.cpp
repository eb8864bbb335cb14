/*
 * Draws the hover or normal rectangle at alpha 255, or 128 while the owner is disabled; a look
 * without an owner counts as enabled.
 */
#include "scene/menu/ZelDimmedButtonLook.h"

#include "Graphic/ZelRenderDevice.h"

namespace ZelGame {

void CDimmedButtonLook::Draw(ZelSDK::GUIPoint position, ZelSDK::CRenderDevice* device) {
  if (!device) return;
  const bool enabled = !GetOwner() || GetOwner()->IsEnabled();
  device->DrawTexture({static_cast<float>(position.x), static_cast<float>(position.y)}, GetPicture(),
                      IsHover() ? GetHoverRect() : GetNormalRect(), {0.0f, 0.0f}, enabled ? 255 : 128);
}

}  // namespace ZelGame
