// The adventure scene's layer step and the drawing of its layers.
#include "Graphic/ZelRenderDevice.h"
#include "scene/adv/ZelSceneAdvImpl.h"

namespace ZelGame {

CLayer* CSceneAdvImpl::FindLayer(int number) {
  const auto it = m_layers.find(number);
  return it == m_layers.end() ? nullptr : &it->second;
}

void CSceneAdvImpl::UpdateLayers() {
  // A layer whose erase has finished goes; the others step in ascending order. Then the camera, the
  // text window and the screen mode.
  for (auto it = m_layers.begin(); it != m_layers.end();) {
    if (it->second.IsEraseFinished()) {
      it = m_layers.erase(it);
      continue;
    }
    it->second.Update();
    ++it;
  }
  m_camera.Update();
  m_textWindow.Update();
  m_screen.Step();
}

void CSceneAdvImpl::DrawLayers(ZelSDK::CRenderDevice* device, int pass) {
  if (!device) return;
  device->SetCamera(m_camera.GetCamera());
  for (auto it = m_layers.rbegin(); it != m_layers.rend(); ++it)
    if (it->second.Draw(*device, pass)) device->SetCamera(m_camera.GetCamera());
  device->SetBlendMode(0);
}

void CSceneAdvImpl::SkipLayersToEnd() {
  for (auto& [number, layer] : m_layers) layer.Param().FinishTweens();
  m_camera.FinishMoves();
}

}  // namespace ZelGame
