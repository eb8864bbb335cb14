#include "scene/menu/ZelSceneGotoTittle.h"

#include "Auxiliary/ZelEdition.h"
#include "scene/menu/ZelSceneMenuRecords.h"
#include "shell/ZelGameApplication.h"

namespace ZelGame {
namespace {

constexpr const char* kPartsPicture = "system\\GotoTittle\\parts01.png";

struct Caption {
  int x, y;
  int left, top, right, bottom;
};
const Caption kCaptions[2] = {
    {226, 186, 250, 100, 450, 125},  // back to the title?
    {243, 170, 250, 125, 425, 175},  // in a scene replay: back to the replay menu?
};

}  // namespace

const MenuButtonRow CSceneGotoTittleImpl::kRows[kButtonCount] = {
    {kYes, 245, 230, 250, 0, 322, 28, 250, 50, 322, 78},
    {kNo, 345, 230, 350, 0, 422, 28, 350, 50, 422, 78},
};

int CSceneGotoTittleImpl::Init(CGameApplication* application, CSceneBase* wrapper,
                               const std::shared_ptr<CSceneInputBase>& input) {
  if (!Attach(application, wrapper)) return 1;
  auto record = std::dynamic_pointer_cast<CSceneGotoTittleInput>(input);
  m_dim = record && record->value != 0;
  m_caption = record && record->replay && ZelSDK::Edition().gotoTitleHasCaptionVariant ? 1 : 0;
  m_answer = false;
  BindControls(m_controls);
  BuildButtons<GotoTittle_ButtonListener>(m_controls, m_buttons, kRows, kPartsPicture);
  m_parts.Load(kPartsPicture);
  // The cursor stays as the scene below set it.
  return 0;
}

void CSceneGotoTittleImpl::GetOutput(std::shared_ptr<CSceneOutputBase>& output) {
  auto result = std::make_shared<CSceneGotoTittleOutput>();
  result->yes = m_answer ? 1 : 0;
  output = result;
}

void CSceneGotoTittleImpl::Update() {
  if (m_application) m_controls.Update();
}

void CSceneGotoTittleImpl::Draw(ZelSDK::CRenderDevice* device) {
  if (!m_application) return;
  if (m_dim) DimScreen(device);
  DrawDialogBox(device, m_parts);
  const Caption& c = kCaptions[m_caption];
  DrawPiece(device, m_parts, c.x, c.y, c.left, c.top, c.right, c.bottom);
  m_controls.Draw(device);
}

void CSceneGotoTittleImpl::OnGuiEvent(int id, int event) {
  if (event != ZelSDK::kGUIEventClick) return;
  if (id != kYes && id != kNo) return;
  m_answer = id == kYes;
  Finish(id == kYes ? kSoundDecide : kSoundCancel);
}

}  // namespace ZelGame
