/*
 * Asks a yes/no question: Init builds the dialog and pushes a cursor kind that GetOutput pops, and
 * OnGuiEvent quits the application on yes or finishes just this scene on no.
 */
#include "scene/menu/ZelSceneGameEnd.h"

#include "scene/menu/ZelSceneMenuRecords.h"
#include "shell/ZelGameApplication.h"

namespace ZelGame {

int CSceneGameEndImpl::Init(CGameApplication* application, CSceneBase* wrapper,
                            const std::shared_ptr<CSceneInputBase>& input) {
  if (!Attach(application, wrapper)) return 1;
  // A null input or one of another type casts to null, which gives the same false flag as a value
  // of 0.
  auto record = std::dynamic_pointer_cast<CSceneGameEndInput>(input);
  BuildDialog<GameEnd_ButtonListener>("system\\GameEnd\\parts01.png", record && record->value != 0);
  PlaySound(kSoundDecide);
  application->GetMouse().PushCursorKind(0);
  return 0;
}

// Leaves output untouched; call it once per successful Init, or cursor pushes and pops no longer
// pair up.
void CSceneGameEndImpl::GetOutput(std::shared_ptr<CSceneOutputBase>& output) {
  (void)output;
  if (m_application) m_application->GetMouse().PopCursorKind();
}

void CSceneGameEndImpl::Draw(ZelSDK::CRenderDevice* device) { DrawDialog(device, {226, 186, 250, 100, 450, 125}); }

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
