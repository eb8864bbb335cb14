/*
 * Builds and draws the shared pieces of the bonus pages: picture buttons, page strips and the
 * character picture. Open attaches a scene, loads its pictures and then binds its controls. The
 * build functions give each button a listener that holds its look, place it and register it with
 * the control manager under an id. Memory1_ButtonListener swaps whole pictures as the pointer
 * enters and leaves.
 */
#include "edition1/ZelBonusPagesFirstEdition.h"

#include <memory>

#include "Graphic/ZelRenderDevice.h"

namespace ZelGame {

void Memory1_ButtonListener::SetUp(const std::string& normal, const std::string& pointerOver,
                                   const ZelSDK::Rect& hit) {
  m_normal = normal;
  m_pointerOver = pointerOver;
  m_hit = hit;
  Show(m_normal);
}

void Memory1_ButtonListener::Show(const std::string& name) {
  // Skips the load when the picture is already showing, so repeated enter or leave calls cost
  // nothing.
  if (name == m_shown) return;
  m_picture.Load(name);
  m_shown = name;
}

bool Memory1_ButtonListener::HitTest(ZelSDK::GUIPoint point) {
  // Left and top count as inside, right and bottom as outside, so two touching rectangles never
  // both claim a point.
  return m_hit.left <= point.x && point.x < m_hit.right && m_hit.top <= point.y && point.y < m_hit.bottom;
}

void Memory1_ButtonListener::OnEnter() { Show(m_pointerOver); }

void Memory1_ButtonListener::OnLeave() { Show(m_normal); }

void Memory1_ButtonListener::Draw(ZelSDK::GUIPoint position, ZelSDK::CRenderDevice* device) {
  if (!device) return;
  device->DrawTexture({float(position.x), float(position.y)}, m_picture,
                      {0, 0, m_picture.GetWidth(), m_picture.GetHeight()}, {0.0f, 0.0f}, 255);
}

bool CBonusPageScene::Open(CGameApplication* application, CSceneBase* wrapper, const char* background,
                           const char* parts) {
  // A failed attach returns before any picture is loaded or control bound.
  if (!Attach(application, wrapper)) return false;
  if (background) m_background.Load(background);
  if (parts) m_parts.Load(parts);
  BindControls(m_controls);
  return true;
}

void BuildStandButtons(ZelSDK::CGUIControlManager& manager, ZelSDK::CGUIButton* buttons, const StandButtonRow* rows,
                       int count) {
  for (int i = 0; i < count; ++i) {
    const StandButtonRow& row = rows[i];
    auto look = std::make_shared<Memory1_ButtonListener>();
    // Enabled: 03 normally, 02 under the pointer; disabled: 01 (its 03 never shows, no pointer reaches it).
    if (row.enabled)
      look->SetUp(row.pictures[1], row.pictures[2], row.hit);
    else
      look->SetUp(row.pictures[0], row.pictures[1], row.hit);
    buttons[i].SetListener(std::move(look));
    buttons[i].SetPosition(row.x, row.y);
    buttons[i].SetState(row.enabled, true);
    // The manager receives the address of the caller's button, so the array must stay in place
    // while the manager uses it.
    manager.Add(row.id, &buttons[i]);
  }
}

void BuildPageButton(ZelSDK::CGUIControlManager& manager, ZelSDK::CGUIButton& button, int id, int x, int y,
                     const std::string& picture, const ZelSDK::Rect& normal, const ZelSDK::Rect& hover) {
  auto look = std::make_shared<Memory1_ButtonListener2>();
  // The hover rectangle fills both of the last two slots, so those states look alike.
  look->SetUpButtonRects(picture, normal, hover, hover);
  button.SetListener(std::move(look));
  button.SetPosition(x, y);
  manager.Add(id, &button);
}

void RaiseStand(ZelSDK::CGUIControlManager& manager, int id, int backId) {
  manager.BringToFront(id);
  // Raised last, so the back button ends up in front of the stand.
  manager.BringToFront(backId);
}

void DrawPageStrips(ZelSDK::CRenderDevice* device, const ZelSDK::CTextuerBase& parts, int footerTop,
                    int footerBottom) {
  if (!device) return;
  // Widens the 512-pixel strips to 640 and leaves their height alone.
  const ZelSDK::Vector2 scale{1.25f, 1.0f};
  device->DrawTextureScale({0.0f, 0.0f}, parts, {0, 0, 512, 64}, scale, {0.0f, 0.0f}, 255);
  device->DrawTextureScale({0.0f, 432.0f}, parts, {0, footerTop, 512, footerBottom}, scale, {0.0f, 0.0f}, 255);
}

void DrawPageCharacter(ZelSDK::CRenderDevice* device, const ZelSDK::CTextuerBase& picture) {
  if (device) device->DrawTexture({120.0f, 480.0f}, picture, {0, 0, 512, 512}, {256.0f, 480.0f}, 255);
}

}  // namespace ZelGame
