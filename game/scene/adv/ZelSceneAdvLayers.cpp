// The adventure scene's layer step and the drawing of its layers.
#include "scene/adv/ZelSceneAdvImpl.h"

namespace ZelGame {

void CSceneAdvImpl::UpdateLayers() {
  // The layers and the camera step first; then the text window.
  m_textWindow.Update();
}

void CSceneAdvImpl::DrawLayers(ZelSDK::CRenderDevice* device, int pass) {
  (void)device;
  (void)pass;
}

}  // namespace ZelGame
