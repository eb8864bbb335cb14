/*
 * Runs the title menu and reports the clicked button's id as the scene's choice. Init builds the
 * buttons, sets up the cursor and starts the music; a click stores the id and finishes the scene,
 * and GetOutput then hands the id over. The cursor handling depends on the edition in both Init
 * and GetOutput, which must agree.
 */
#include "scene/menu/ZelSceneTittle.h"

#include "Auxiliary/ZelEdition.h"
#include "scene/menu/ZelSceneMenuRecords.h"
#include "shell/ZelGameApplication.h"

namespace ZelGame {
namespace {

constexpr const char* kPartsPicture = "system\\title\\parts01.png";
constexpr int kTitleMusicRow = 9;
constexpr int kMusicFade = 60;
constexpr int kExtraButton = 3;

}  // namespace

const MenuButtonRow CSceneTittleImpl::kRows[kButtonCount] = {
    {0, 225, 280, 0, 0, 190, 25, 200, 0, 390, 25},         // new game
    {1, 225, 315, 0, 40, 190, 65, 200, 40, 390, 65},       // load
    {2, 225, 350, 0, 80, 190, 105, 200, 80, 390, 105},     // configuration
    {3, 225, 385, 0, 120, 190, 145, 200, 120, 390, 145},   // extra menu (hidden)
    {4, 225, 420, 0, 160, 190, 185, 200, 160, 390, 185},   // quit
};

int CSceneTittleImpl::Init(CGameApplication* application, CSceneBase* wrapper,
                           const std::shared_ptr<CSceneInputBase>& input) {
  (void)input;
  if (!Attach(application, wrapper)) return 1;
  m_background.Load("system\\title\\bg.bmp");
  m_parts.Load(kPartsPicture);
  BindControls(m_controls);
  BuildButtons<Tittle_ButtonListener>(m_controls, m_buttons, kRows, kPartsPicture);
  ZelSDK::CMouseCursor& cursor = application->GetMouse();
  // Where the edition pushes a kind here, GetOutput pops it under the same condition. Otherwise
  // the stack is emptied and there is nothing to pop.
  if (ZelSDK::Edition().titlePushesCursor) {
    cursor.PushCursorKind(0);
  } else {
    cursor.ClearCursorStack();
    cursor.SetCursorKind(0);
  }
  application->GetBGMChannel().PlayTrack(kMusicFade, kTitleMusicRow, 0, true);
  // The button is built like the others and then switched off, so quit keeps id 4.
  m_buttons[kExtraButton].SetState(false, false);
  return 0;
}

void CSceneTittleImpl::GetOutput(std::shared_ptr<CSceneOutputBase>& output) {
  // m_selection starts at 0, so an output taken before a click reads as a new game.
  auto result = std::make_shared<CSceneTittleOutput>();
  result->choice = m_selection;
  output = result;
  if (m_application && ZelSDK::Edition().titlePushesCursor) m_application->GetMouse().PopCursorKind();
}

void CSceneTittleImpl::Update() {
  if (m_application) m_controls.Update();
}

void CSceneTittleImpl::Draw(ZelSDK::CRenderDevice* device) {
  if (!m_application) return;
  DrawScreenPicture(device, m_background);
  m_controls.Draw(device);
}

void CSceneTittleImpl::OnGuiEvent(int id, int event) {
  if (event != ZelSDK::kGUIEventClick) return;
  if (id < 0 || id >= kButtonCount) return;
  // A new game leaves the title music behind; the other scenes keep or replace it themselves.
  if (id == 0) m_application->GetBGMChannel().PlayTrack(kMusicFade, -1, 0, false);
  m_selection = id;
  Finish(kSoundDecide);
}

}  // namespace ZelGame
