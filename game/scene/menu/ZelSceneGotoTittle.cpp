/*
 * Asks a yes/no question over the scene below and reports the answer as 1 or 0. Init picks one of
 * two captions from the input record and builds the buttons, a click on either button stores the
 * answer and finishes the scene, and GetOutput packs the stored answer into a record.
 */
#include "scene/menu/ZelSceneGotoTittle.h"

#include "Auxiliary/ZelEdition.h"
#include "scene/menu/ZelSceneMenuRecords.h"
#include "shell/ZelGameApplication.h"

namespace ZelGame {
namespace {

const CMenuDialog::Caption kCaptions[2] = {
    {226, 186, 250, 100, 450, 125},  // back to the title?
    {243, 170, 250, 125, 425, 175},  // in a scene replay: back to the replay menu?
};

}  // namespace

int CSceneGotoTittleImpl::Init(CGameApplication* application, CSceneBase* wrapper,
                               const std::shared_ptr<CSceneInputBase>& input) {
  if (!Attach(application, wrapper)) return 1;
  auto record = std::dynamic_pointer_cast<CSceneGotoTittleInput>(input);
  // Caption 1 needs a record, its replay flag and an edition that has the variant; if one of the
  // three is missing, caption 0 is asked.
  m_caption = record && record->replay && ZelSDK::Edition().gotoTitleHasCaptionVariant ? 1 : 0;
  m_answer = false;
  BuildDialog<GotoTittle_ButtonListener>("system\\GotoTittle\\parts01.png", record && record->value != 0);
  // The cursor stays as the scene below set it.
  return 0;
}

void CSceneGotoTittleImpl::GetOutput(std::shared_ptr<CSceneOutputBase>& output) {
  auto result = std::make_shared<CSceneGotoTittleOutput>();
  result->yes = m_answer ? 1 : 0;
  output = result;
}

void CSceneGotoTittleImpl::Draw(ZelSDK::CRenderDevice* device) { DrawDialog(device, kCaptions[m_caption]); }

void CSceneGotoTittleImpl::OnGuiEvent(int id, int event) {
  if (event != ZelSDK::kGUIEventClick) return;
  if (id != kYes && id != kNo) return;
  // Stored before Finish, so the answer is in place once the scene counts as finished.
  m_answer = id == kYes;
  Finish(id == kYes ? kSoundDecide : kSoundCancel);
}

}  // namespace ZelGame
