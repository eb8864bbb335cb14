/*
 * Saves the game into a slot picked from the shared slot list, asking first when the slot is
 * taken. The comment and thumbnail cell come in with the input record and are held until SaveHere
 * passes them on. The save button and a slot click both lead to OnSavePressed, which saves at once
 * or opens the question; Yes then acts according to m_state. The scene stays open after a save.
 */
#include "scene/menu/ZelSceneSave.h"

#include "Auxiliary/ZelEdition.h"
#include "Graphic/ZelRenderDevice.h"
#include "scene/menu/ZelSceneMenuRecords.h"
#include "shell/ZelGameApplication.h"
#include "shell/ZelSaveData.h"

namespace ZelGame {
namespace {

constexpr unsigned kSoundSave = 3;

const CSlotListScene::Layout kLayout = {
    .parts1 = "system\\save\\parts01.png",
    .parts2 = "system\\save\\parts02.png",
    .itemCount = CSlotListScene::kSlotsPerPage,
    .titleY = 19,
    .footer = {0, 80, 512, 119},
    .question = {160, 480, 285, 499},
    .deleteState = CSceneSaveImpl::kAskDelete,
};
constexpr ZelSDK::Rect kOverwriteQuestion{0, 480, 142, 499};

}  // namespace

const MenuButtonRow CSceneSaveImpl::kDialogRows[2] = {
    {kButtonYes, 245, 230, 400, 320, 471, 345, 400, 360, 471, 387},
    {kButtonNo, 345, 230, 399, 400, 471, 425, 399, 440, 471, 467},
};

CSceneSaveImpl::CSceneSaveImpl() : CSlotListScene(kLayout) {}

int CSceneSaveImpl::Init(CGameApplication* application, CSceneBase* wrapper,
                         const std::shared_ptr<CSceneInputBase>& input) {
  if (!Attach(application, wrapper)) return 1;
  // Without a fitting record the proposed comment and the thumbnail cell keep the values they had.
  if (auto record = std::dynamic_pointer_cast<CSceneSaveInput>(input)) {
    m_proposed = record->comment;
    m_cell = record->thumbnailCell;
  }
  BuildControls<Save_ButtonListener, Save_RadioButtonListener, Save_RadioButtonListener2, Save_BoxListener,
                Save_FepListener>(kDialogRows);
  // The picture is loaded only for an existing quick save, and Draw makes the same check before
  // showing it.
  if (application->GetSaveIndex().Exists(kQuickSaveSlot)) m_quickSave.Load(MakeThumbnailPath(kQuickSaveSlot));
  OpenRemembered();
  return 0;
}

void CSceneSaveImpl::GetOutput(std::shared_ptr<CSceneOutputBase>& output) {
  (void)output;
  if (!m_application) return;
  // No record is produced and output stays as it was; the call serves to remember the slot and to
  // undo the cursor change.
  RememberSlot();
  m_application->GetMouse().PopCursorKind();
}

void CSceneSaveImpl::OnBack() { Finish(kSoundCancel); }

void CSceneSaveImpl::Update() {
  if (!m_application) return;
  // Both questions block the list: until one is answered, only the dialog is updated.
  if (m_state == kAskOverwrite || m_state == kAskDelete) {
    m_dialog.Update();
    return;
  }
  UpdateBrowsingOrTyping();
}

void CSceneSaveImpl::OnSavePressed() {
  // An empty slot has nothing to lose and is written straight away. For a taken one, kAskOverwrite
  // records what the Yes button will stand for.
  if (!SelectedExists()) {
    SaveHere();
    return;
  }
  m_state = kAskOverwrite;
  ShowDialog(true);
}

void CSceneSaveImpl::SaveHere() {
  if (ZelSDK::Edition().savePlaysSaveSound) PlaySound(kSoundSave);
  const int slot = GetSelectedSlot();
  // The save comes before the lines below, which bring the entry, the buttons and the comment box
  // up to date with it. The comment is read back from the save index, so the box shows what was
  // stored and not merely what was proposed.
  m_application->SaveToSlot(slot, m_proposed, m_cell);
  ShowEntry(m_slots.GetSelected(), slot);
  SetButtons123(true);
  m_comment.SetText(m_application->GetSaveIndex().Get(slot).comment);
}

void CSceneSaveImpl::OnGuiEvent(int id, int event) {
  if (!m_application) return;
  if (event != ZelSDK::kGUIEventClick && event != ZelSDK::kGUIEventSelectionChanged) return;
  if (!OnSharedEvent(id, event)) {
    if (event == ZelSDK::kGUIEventClick) {
      switch (id) {
        case kButtonAction:
          OnSavePressed();
          break;
        case kButtonBack:
          Finish(kSoundCancel);
          // Skips the decide sound at the end, since Finish was given the cancel sound.
          return;
        case kButtonYes: {
          // The two questions share one Yes button; the state noted here tells whether it
          // overwrites or deletes.
          const int asked = m_state;
          ShowDialog(false);
          if (asked == kAskOverwrite) SaveHere();
          if (asked == kAskDelete) DeleteHere();
          m_state = kBrowsing;
          break;
        }
        default:
          break;
      }
    } else if (id == kGroupSlots) {
      const int clicked = m_slots.GetSelected();
      // Must be read before SelectSlot below, while m_selected still holds the earlier choice.
      const bool again = clicked == m_selected;
      // The scene's selection follows the click first, so that a question asked below keeps the
      // controls as it set them.
      SelectSlot(clicked);
      // A second click acts like the save button. In editions with saveEmptySlotClickSaves the
      // first click on an empty slot does too, and as the slot is empty it saves without a
      // question.
      if (again)
        OnSavePressed();
      else if (ZelSDK::Edition().saveEmptySlotClickSaves && !SelectedExists())
        OnSavePressed();
    }
  }
  // Also reached after a save, so editions with savePlaysSaveSound ask for both sounds.
  PlaySound(kSoundDecide);
}

void CSceneSaveImpl::Draw(ZelSDK::CRenderDevice* device) {
  if (!m_application) return;
  DimScreen(device);
  DrawFrame(device);
  if (device) {
    std::string title;
    m_application->GetStoryProgress().GetCurrentChapterTitle(title);
    device->DrawText({212.0f, 41.0f}, m_titleFont, ZelSDK::Color{255, 255, 255, 255}, title, -1, 0);
  }
  DrawSelectedTexts(device);
  if (m_application->GetSaveIndex().Exists(kQuickSaveSlot)) DrawPiece(device, m_quickSave, 497, 325, 0, 0, 85, 63);
  // Drawn last so that the question lies over the list; m_state holds one value, so at most one of
  // the two appears.
  if (m_state == kAskOverwrite) DrawQuestion(device, kOverwriteQuestion);
  if (m_state == kAskDelete) DrawQuestion(device, m_layout.question);
}

}  // namespace ZelGame
