/*
 * Connects a menu scene to its application: control events come in through the manager's handler,
 * while sounds and the finished mark go out. Attach must run first, because the input checks,
 * PlaySound and Finish work through the two pointers it stores. Those calls, like the drawing
 * helpers, do nothing when the pointer they need is null.
 */
#include "scene/menu/ZelMenuScene.h"

#include "Graphic/ZelRenderDevice.h"
#include "scene/menu/ZelMenuImageButtonListener.h"
#include "shell/ZelGameApplication.h"

namespace ZelGame {

bool CMenuScene::Attach(CGameApplication* application, CSceneBase* wrapper) {
  m_application = application;
  // The wrapper may be null without making Attach fail; Finish tests it before use.
  m_wrapper = wrapper;
  return application != nullptr;
}

// Needs a successful Attach, since the application is dereferenced here without a test. The
// handler captures this, so the manager must not deliver events after the scene is gone.
void CMenuScene::BindControls(ZelSDK::CGUIControlManager& manager) {
  manager.SetInput(&m_application->GetKeyboard(), &m_application->GetMouse(), &m_application->GetImeDriver());
  manager.SetEventHandler([this](int id, int event) { OnGuiEvent(id, event); });
}

void CMenuScene::SetUpLook(CMenuImageButtonListener& look, const MenuButtonRow& row, const std::string& picture) {
  const ZelSDK::Rect normal{row.normalLeft, row.normalTop, row.normalRight, row.normalBottom};
  const ZelSDK::Rect hover{row.hoverLeft, row.hoverTop, row.hoverRight, row.hoverBottom};
  // A row has just two rectangles, so the hover one fills both remaining places.
  look.SetUpButtonRects(picture, normal, hover, hover);
}

void CMenuScene::Finish(unsigned sound) {
  if (m_wrapper) m_wrapper->SetFinished();
  PlaySound(sound);
}

void CMenuScene::PlaySound(unsigned slot) {
  if (m_application) m_application->GetSoundTable().Play(slot, 1);
}

bool CMenuScene::IsRightPressed() const { return m_application && m_application->GetMouse().IsRightPressed(); }

bool CMenuScene::IsKeyPressed(int key) const { return m_application && m_application->GetKeyboard().IsPressed(key); }

void CMenuScene::DrawScreenPicture(ZelSDK::CRenderDevice* device, const ZelSDK::CTextuerBase& picture,
                                   unsigned char alpha) {
  if (device) device->DrawTexture({0.0f, 0.0f}, picture, {0, 0, 640, 480}, {0.0f, 0.0f}, alpha);
}

void CMenuScene::DrawPiece(ZelSDK::CRenderDevice* device, const ZelSDK::CTextuerBase& picture, int x, int y,
                           int left, int top, int right, int bottom) {
  if (device)
    device->DrawTexture({static_cast<float>(x), static_cast<float>(y)}, picture, {left, top, right, bottom},
                        {0.0f, 0.0f}, 255);
}

void CMenuScene::DimScreen(ZelSDK::CRenderDevice* device) {
  if (!device) return;
  // Alpha 128 of 255 lets about half of the picture below show through.
  const ZelSDK::Color shade{0, 0, 0, 128};
  device->FillRect({0.0f, 0.0f}, {640.0f, 480.0f}, shade, shade, shade, shade);
}

}  // namespace ZelGame
