#include "scene/menu/ZelSceneExtra.h"

#include "Auxiliary/ZelEdition.h"
#include "Graphic/ZelRenderDevice.h"
#include "scene/menu/ZelSceneMenuRecords.h"
#include "shell/ZelGameApplication.h"

namespace ZelGame {
namespace {

constexpr const char* kPartsPicture = "system\\Extra\\parts01.png";
constexpr int kTitleMusicRow = 9;
constexpr int kMusicFade = 60;
// The header and footer strips of the edition that draws them: 512 pixels of the parts picture widened
// to 645, from two pixels left of the screen.
constexpr float kStripScale = 1.259765625f;
constexpr ZelSDK::Rect kStrips[2] = {{0, 0, 512, 64}, {0, 100, 512, 164}};
constexpr float kStripY[2] = {0.0f, 432.0f};

}  // namespace

const MenuButtonRow CSceneExtraImpl::kRows[kButtonCount] = {
    {0, 225, 120, 0, 150, 190, 175, 200, 150, 390, 175},  // CG mode
    {1, 225, 155, 0, 200, 190, 225, 200, 200, 390, 225},  // scene replay
    {2, 225, 190, 0, 250, 190, 275, 200, 250, 390, 275},  // music mode
    {3, 225, 225, 0, 300, 190, 325, 200, 300, 390, 325},  // story chart
    {4, 225, 260, 0, 350, 190, 375, 200, 350, 390, 375},  // character data
    {5, 450, 400, 0, 400, 190, 425, 200, 400, 390, 425},  // back to the title
};

int CSceneExtraImpl::Init(CGameApplication* application, CSceneBase* wrapper,
                          const std::shared_ptr<CSceneInputBase>& input) {
  (void)input;
  if (!Attach(application, wrapper)) return 1;
  m_background.Load(ZelSDK::Edition().extraBackground);
  m_parts.Load(kPartsPicture);
  BindControls(m_controls);
  BuildButtons<Extra_ButtonListener>(m_controls, m_buttons, kRows, kPartsPicture);
  application->GetMouse().SetCursorKind(0);
  application->GetBGMChannel().PlayTrack(kMusicFade, kTitleMusicRow, 0, true);
  return 0;
}

void CSceneExtraImpl::GetOutput(std::shared_ptr<CSceneOutputBase>& output) {
  auto result = std::make_shared<CSceneExtraOutput>();
  result->choice = m_selection;
  output = result;
}

void CSceneExtraImpl::Update() {
  if (!m_application) return;
  // The back action comes before the buttons: a click in the same frame is not seen.
  if (IsRightPressed()) {
    m_selection = kBackButton;
    Finish(kSoundCancel);
    return;
  }
  m_controls.Update();
}

void CSceneExtraImpl::Draw(ZelSDK::CRenderDevice* device) {
  if (!m_application) return;
  DrawScreenPicture(device, m_background);
  if (device && ZelSDK::Edition().extraDrawsStrips)
    for (int i = 0; i < 2; ++i)
      device->DrawTextureScale({-2.0f, kStripY[i]}, m_parts, kStrips[i], {kStripScale, 1.0f}, {0.0f, 0.0f}, 255);
  m_controls.Draw(device);
}

void CSceneExtraImpl::OnGuiEvent(int id, int event) {
  if (event != ZelSDK::kGUIEventClick) return;
  if (id < 0 || id >= kButtonCount) return;
  m_selection = id;
  Finish(id == kBackButton ? kSoundCancel : kSoundDecide);
}

}  // namespace ZelGame
