/*
 * Lets the player pick a slot from the shared slot list and reports the choice; the loading itself
 * happens elsewhere. Init builds the controls and reopens the remembered slot. Events go to the
 * base's shared handler first, and only those it does not take reach the switch here. m_state
 * decides whether Update drives the question dialog or the list.
 */
#include "scene/menu/ZelSceneLoad.h"

#include "Auxiliary/ZelEdition.h"
#include "shell/ZelGameApplication.h"
#include "shell/ZelSaveData.h"

namespace ZelGame {
namespace {

const CSlotListScene::Layout kLayout = {
    .parts1 = "system\\load\\parts01.png",
    .parts2 = "system\\load\\parts02.png",
    .itemCount = CSlotListScene::kSlotsPerPage + 1,
    .titleY = 23,
    .footer = {0, 75, 512, 114},
    .question = {160, 480, 285, 499},
    .deleteState = CSceneLoadImpl::kAskDelete,
};
constexpr const char* kBackground = "system\\ExtraBG.bmp";

}  // namespace

const MenuButtonRow CSceneLoadImpl::kDialogRows[2] = {
    {kButtonYes, 245, 230, 400, 320, 471, 345, 400, 360, 471, 387},
    {kButtonNo, 345, 230, 400, 400, 471, 425, 400, 440, 471, 465},
};

CSceneLoadImpl::CSceneLoadImpl() : CSlotListScene(kLayout) {}

int CSceneLoadImpl::Init(CGameApplication* application, CSceneBase* wrapper,
                         const std::shared_ptr<CSceneInputBase>& input) {
  if (!Attach(application, wrapper)) return 1;
  auto record = std::dynamic_pointer_cast<CSceneLoadInput>(input);
  // A missing record, or one of another type, counts as opened from the title, so Draw then shows
  // the picture loaded here instead of dimming.
  m_fromTitle = !record || record->value == 0;
  if (m_fromTitle) m_background.Load(kBackground);
  BuildControls<Load_ButtonListener, Load_RadioButtonListener, Load_RadioButtonListener2, Load_BoxListener,
                Load_FepListener>(kDialogRows);
  OpenRemembered();
  return 0;
}

void CSceneLoadImpl::GetOutput(std::shared_ptr<CSceneOutputBase>& output) {
  if (!m_application) return;
  output = std::make_shared<CSceneLoadOutput>(m_output);
  m_application->GetMouse().PopCursorKind();
  // In editions without loadStoresQuickSaveSlot, choosing the quick save keeps the slot remembered
  // earlier.
  if (GetSelectedSlot() != kQuickSaveSlot || ZelSDK::Edition().loadStoresQuickSaveSlot) RememberSlot();
}

void CSceneLoadImpl::OnBack() {
  m_output = CSceneLoadOutput{};
  Finish(kSoundCancel);
}

void CSceneLoadImpl::LoadHere() {
  // On an empty slot the scene stays open and m_output is unchanged. No sound is played here
  // because OnGuiEvent plays the decide sound afterwards.
  if (!SelectedExists()) return;
  m_output.type = 1;
  m_output.slot = GetSelectedSlot();
  if (m_wrapper) m_wrapper->SetFinished();
}

void CSceneLoadImpl::Update() {
  if (!m_application) return;
  // While the question is open only the dialog is updated; the return keeps the list beneath it
  // from reacting.
  if (m_state == kAskDelete) {
    m_dialog.Update();
    return;
  }
  UpdateBrowsingOrTyping();
}

void CSceneLoadImpl::OnGuiEvent(int id, int event) {
  if (!m_application) return;
  if (event != ZelSDK::kGUIEventClick && event != ZelSDK::kGUIEventSelectionChanged) return;
  if (!OnSharedEvent(id, event)) {
    if (event == ZelSDK::kGUIEventClick) {
      switch (id) {
        case kButtonAction:
          LoadHere();
          break;
        case kButtonBack:
          OnBack();
          // Leaves the method instead of the switch: OnBack has already asked for the cancel
          // sound, and the decide sound at the end must not follow it.
          return;
        case kButtonYes: {
          const int asked = m_state;
          ShowDialog(false);
          if (asked == kAskDelete) DeleteHere();
          m_state = kBrowsing;
          break;
        }
        default:
          break;
      }
    } else if (id == kGroupSlots) {
      const int clicked = m_slots.GetSelected();
      // Compared before SelectSlot moves the selection, or each click would look like a second
      // one. With item 3 selected, a click on 3 loads it, while a click on 5 only selects 5.
      const bool again = clicked == m_selected;
      SelectSlot(clicked);
      if (again) LoadHere();
    }
  }
  PlaySound(kSoundDecide);
}

void CSceneLoadImpl::Draw(ZelSDK::CRenderDevice* device) {
  if (!m_application) return;
  if (m_fromTitle)
    DrawScreenPicture(device, m_background);
  else
    DimScreen(device);
  DrawFrame(device);
  DrawSelectedTexts(device);
  if (m_state == kAskDelete) DrawQuestion(device, m_layout.question);
}

}  // namespace ZelGame
