#include "scene/menu/ZelSceneGameEnd.h"

#include "scene/menu/ZelSceneMenuRecords.h"
#include "shell/ZelGameApplication.h"

namespace ZelGame {
namespace {

constexpr const char* kPartsPicture = "system\\GameEnd\\parts01.png";

}  // namespace

const MenuButtonRow CSceneGameEndImpl::kRows[kButtonCount] = {
    {kYes, 245, 230, 250, 0, 322, 28, 250, 50, 322, 78},
    {kNo, 345, 230, 350, 0, 422, 28, 350, 50, 422, 78},
};

int CSceneGameEndImpl::Init(CGameApplication* application, CSceneBase* wrapper,
                            const std::shared_ptr<CSceneInputBase>& input) {
  if (!Attach(application, wrapper)) return 1;
  auto record = std::dynamic_pointer_cast<CSceneGameEndInput>(input);
  m_dim = record && record->value != 0;
  BindControls(m_controls);
  BuildButtons<GameEnd_ButtonListener>(m_controls, m_buttons, kRows, kPartsPicture);
  m_parts.Load(kPartsPicture);
  PlaySound(kSoundDecide);
  application->GetMouse().PushCursorKind(0);
  return 0;
}

void CSceneGameEndImpl::GetOutput(std::shared_ptr<CSceneOutputBase>& output) {
  (void)output;
  if (m_application) m_application->GetMouse().PopCursorKind();
}

void CSceneGameEndImpl::Update() {
  if (m_application) m_controls.Update();
}

void CSceneGameEndImpl::Draw(ZelSDK::CRenderDevice* device) {
  if (!m_application) return;
  if (m_dim) DimScreen(device);
  DrawDialogBox(device, m_parts);
  DrawPiece(device, m_parts, 226, 186, 250, 100, 450, 125);
  m_controls.Draw(device);
}

void CSceneGameEndImpl::OnGuiEvent(int id, int event) {
  if (event != ZelSDK::kGUIEventClick) return;
  if (id == kYes) {
    // The dialog stays until the main loop sees the quit message; the sound plays to its end first.
    m_application->Quit();
    PlaySound(kSoundDecide);
  } else if (id == kNo) {
    Finish(kSoundCancel);
  }
}

}  // namespace ZelGame
