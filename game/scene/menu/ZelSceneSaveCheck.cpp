#include "scene/menu/ZelSceneSaveCheck.h"

#include "Auxiliary/ZelEdition.h"
#include "scene/menu/ZelSceneMenuRecords.h"
#include "scene/menu/ZelSceneSave.h"
#include "shell/ZelGameApplication.h"
#include "shell/ZelSceneManager.h"

namespace ZelGame {
namespace {

constexpr const char* kPartsPicture = "system\\SaveCheck\\parts01.png";
constexpr const char* kBackground = "system\\ExtraBG.bmp";

}  // namespace

const MenuButtonRow CSceneSaveCheckImpl::kRows[kButtonCount] = {
    {kYes, 245, 230, 250, 0, 322, 27, 250, 50, 322, 77},
    {kNo, 345, 230, 350, 0, 422, 27, 350, 50, 422, 77},
};

int CSceneSaveCheckImpl::Init(CGameApplication* application, CSceneBase* wrapper,
                              const std::shared_ptr<CSceneInputBase>& input) {
  (void)input;
  if (!Attach(application, wrapper)) return 1;
  BindControls(m_controls);
  BuildButtons<SaveCheck_ButtonListener>(m_controls, m_buttons, kRows, kPartsPicture);
  m_parts.Load(kPartsPicture);
  m_background.Load(kBackground);
  if (ZelSDK::Edition().saveCheckPushesCursor) application->GetMouse().PushCursorKind(0);
  m_state = kAsking;
  return 0;
}

void CSceneSaveCheckImpl::GetOutput(std::shared_ptr<CSceneOutputBase>& output) {
  (void)output;
  if (!m_application) return;
  const ZelSDK::EditionProfile& edition = ZelSDK::Edition();
  if (edition.saveCheckPushesCursor) m_application->GetMouse().PopCursorKind();
  // The nested save scene pushed a cursor kind of its own; when its GetOutput was not called, this pop
  // stands in for it. After a plain no nothing was pushed, and nothing is popped: the kinds pushed under
  // this scene stay.
  if (!edition.saveCheckTakesNestedOutput && m_nested) m_application->GetMouse().PopCursorKind();
}

int CSceneSaveCheckImpl::ChapterCell() const {
  // Away from a chapter's first position the thumbnail index is -1, which would mark the slot as
  // resumable although no resume file is written here: the current chapter's cell stands in.
  const CStoryProgress& story = m_application->GetStoryProgress();
  const int cell = story.GetThumbnailIndex();
  return cell >= 0 ? cell : story.GetChapterIndex();
}

void CSceneSaveCheckImpl::Update() {
  if (!m_application) return;
  if (m_state == kAsking) {
    m_controls.Update();
    return;
  }
  if (m_nested->IsFinished()) {
    // Its output is never used; the edition that does not ask for it leaves the scene's own record
    // (the slot it remembers) as it was.
    if (ZelSDK::Edition().saveCheckTakesNestedOutput) {
      std::shared_ptr<CSceneOutputBase> discarded;
      m_nested->GetOutput(discarded);
    }
    if (m_wrapper) m_wrapper->SetFinished();
    return;
  }
  m_nested->Update();
}

void CSceneSaveCheckImpl::Draw(ZelSDK::CRenderDevice* device) {
  if (!m_application) return;
  DrawScreenPicture(device, m_background);
  if (m_state == kSaving) {
    m_nested->Draw(device);
    return;
  }
  DrawDialogBox(device, m_parts);
  DrawPiece(device, m_parts, ZelSDK::Edition().saveCheckCaptionX, 174, 270, 90, 420, 140);
  m_controls.Draw(device);
}

void CSceneSaveCheckImpl::OnGuiEvent(int id, int event) {
  if (!m_application || event != ZelSDK::kGUIEventClick || m_state != kAsking) return;
  if (id == kYes) {
    auto input = std::make_shared<CSceneSaveInput>(std::string(), ChapterCell());
    m_nested = MakeSceneOf<CSceneSave>();
    m_nested->SetApplication(m_application);
    m_nested->Start(input);
    m_state = kSaving;
    PlaySound(kSoundDecide);
  } else if (id == kNo) {
    Finish(kSoundCancel);
  }
}

}  // namespace ZelGame
