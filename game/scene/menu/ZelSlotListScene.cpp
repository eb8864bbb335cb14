/*
 * Holds the slot list behaviour that derived scenes share: paging, selection, comment entry,
 * protecting, deleting and drawing. The tab group gives the page and the slot group the item, and
 * together they name a slot in the save index, which holds the saved entries. m_state separates
 * browsing, typing and the derived scene's question states, and ShowDialog and EnableBrowsing
 * switch the controls to match. OnSharedEvent handles the common events and returns false for
 * those a derived scene has to handle itself.
 */
#include "scene/menu/ZelSlotListScene.h"

#include "Auxiliary/ZelEdition.h"
#include "Graphic/ZelRenderDevice.h"
#include "shell/ZelGameApplication.h"
#include "shell/ZelSaveData.h"

namespace ZelGame {
namespace {

constexpr ZelSDK::Color kWhite{255, 255, 255, 255};
constexpr int kSlotCount = CSlotListScene::kPages * CSlotListScene::kSlotsPerPage;
// The quick-save item, where the layout has one, comes directly after the page's ordinary items.
constexpr int kQuickSaveItem = CSlotListScene::kSlotsPerPage;

// The comment area: a press here starts comment entry.
bool InCommentArea(int x, int y) { return x >= 30 && x < 460 && y >= 375 && y < 425; }

}  // namespace

// SetButtons123 and EnableBrowsing use these ids as indexes into m_buttons.
const MenuButtonRow CSlotListScene::kButtonRows[5] = {
    {kButtonAction, 70, 430, 0, 320, 80, 342, 0, 360, 80, 382},
    {kButtonDelete, 160, 430, 80, 320, 160, 342, 80, 360, 160, 382},
    {kButtonProtect, 250, 430, 0, 400, 80, 422, 0, 440, 80, 462},
    {kButtonComment, 340, 430, 80, 400, 160, 422, 80, 440, 160, 462},
    {kButtonBack, 480, 400, 360, 240, 512, 265, 360, 280, 512, 305},
};

CSlotItemLook* CSlotListScene::GetItemLook(int item) const {
  // The cast gives null when the item has no listener of this type, so callers test the result.
  return dynamic_cast<CSlotItemLook*>(m_slots.GetItemListener(item));
}

void CSlotListScene::MakeFonts() {
  ZelSDK::CRenderDevice& device = m_application->GetRenderDevice();
  device.CreateFont(m_titleFont, "", 7, 14);
  device.CreateFont(m_textFont, "", 7, 14);
}

void CSlotListScene::OpenRemembered() {
  m_parts1.Load(m_layout.parts1);
  m_parts2.Load(m_layout.parts2);
  int remembered = m_application->GetSystemData().GetSaveListPage();
  // A damaged record (or a quick-save number kept by an older program) would pick a page and item that
  // do not exist.
  if (remembered < 0 || remembered >= kSlotCount) remembered = 0;
  // The remembered number is a whole slot number: kSlotsPerPage + 1 opens page 1, item 1. The page
  // comes first because SelectSlot works out its slot from the selected tab.
  ShowPage(remembered / kSlotsPerPage);
  SelectSlot(remembered % kSlotsPerPage);
  m_application->GetMouse().PushCursorKind(0);
  m_state = kBrowsing;
}

int CSlotListScene::SlotOfItem(int item) const {
  // The quick save belongs to no page, so its slot is the same whichever tab is selected.
  if (item == kQuickSaveItem) return kQuickSaveSlot;
  return m_tabs.GetSelected() * kSlotsPerPage + item;
}

bool CSlotListScene::SelectedExists() const {
  return m_application->GetSaveIndex().Exists(GetSelectedSlot());
}

void CSlotListScene::ShowEntry(int item, int slot) {
  CSlotItemLook* look = GetItemLook(item);
  if (!look) return;
  CSaveDataIndex& index = m_application->GetSaveIndex();
  if (!index.Exists(slot)) {
    // The same looks serve every page, so an empty slot must also wipe the picture and protect
    // mark left by the page shown before.
    look->Clear();
    look->SetProtect(0);
    return;
  }
  const SaveDataEntry& entry = index.Get(slot);
  // A resume value of -1 marks an entry shown with its own thumbnail file; other values are
  // chapter cells, and one out of range ends up as the empty look.
  if (entry.resume == -1)
    look->SetFromThumbnail(slot);
  else
    look->SetFromCell(entry.resume);
  look->SetProtect(entry.protect);
}

void CSlotListScene::ShowPage(int page) {
  for (int k = 0; k < kSlotsPerPage; ++k) ShowEntry(k, page * kSlotsPerPage + k);
  if (m_layout.itemCount > kSlotsPerPage) ShowEntry(kQuickSaveItem, kQuickSaveSlot);
  m_tabs.Select(page);
}

void CSlotListScene::SetButtons123(bool enabled) {
  // The buttons stay visible and are only disabled.
  for (int id : {kButtonDelete, kButtonProtect, kButtonComment}) m_buttons[id].SetState(enabled, true);
}

void CSlotListScene::SelectSlot(int item) {
  // The item is kept so that a change of tab can select the same position on the new page.
  m_selected = item;
  m_slots.Select(item);
  CSaveDataIndex& index = m_application->GetSaveIndex();
  const int slot = GetSelectedSlot();
  if (index.Exists(slot)) {
    SetButtons123(true);
    m_comment.SetText(index.Get(slot).comment);
  } else {
    SetButtons123(false);
    m_comment.SetText("");
  }
}

// Swaps control between the list and the question: one side is disabled as the other is enabled.
// m_state is not touched, so the caller sets it as well.
void CSlotListScene::ShowDialog(bool show) {
  if (ZelSDK::Edition().saveDialogDisablesTextBox) m_comment.SetEnabled(false);
  m_tabs.SetEnabled(!show);
  m_slots.SetEnabled(!show);
  for (auto& b : m_buttons) b.SetEnabled(!show);
  for (auto& b : m_dialogButtons) b.SetState(show, show);
}

void CSlotListScene::EnableBrowsing(bool enabled) {
  // The comment button is left out and keeps its state during typing.
  for (int id : {kButtonAction, kButtonDelete, kButtonProtect, kButtonBack}) m_buttons[id].SetEnabled(enabled);
  m_tabs.SetEnabled(enabled);
  m_slots.SetEnabled(enabled);
}

void CSlotListScene::BeginComment() {
  // A second call while typing does nothing, so the input method is not opened twice.
  if (m_state == kTyping) return;
  m_state = kTyping;
  m_application->GetImeDriver().Open();
  EnableBrowsing(false);
  m_comment.SetEnabled(true);
  m_controls.SetFocus(kTextComment);
}

void CSlotListScene::EndComment() {
  // Leaving comment entry always commits the text; there is no path that restores the earlier
  // comment.
  if (m_state == kBrowsing) return;
  m_state = kBrowsing;
  // A typed lead byte with no trail byte would take the index file's closing quote as its trail byte.
  const std::string text = SanitizeSaveComment(m_comment.GetText());
  // The cleaned text goes back into the box, so what is shown equals what is stored.
  m_comment.SetText(text);
  m_application->GetImeDriver().Close();
  // Only a slot that exists keeps a comment: an entry made here would list an empty slot as saved.
  CSaveDataIndex& index = m_application->GetSaveIndex();
  if (index.Exists(GetSelectedSlot())) index.SetComment(GetSelectedSlot(), text);
  m_comment.SetEnabled(false);
  EnableBrowsing(true);
  m_controls.SetFocus(-1);
}

void CSlotListScene::DeleteHere() {
  const int slot = GetSelectedSlot();
  // The entry goes first: where the edition selects again, SelectSlot then finds no entry and
  // disables delete, protect and comment.
  m_application->GetSaveIndex().Erase(slot);
  if (CSlotItemLook* look = GetItemLook(m_slots.GetSelected())) {
    look->Clear();
    look->SetProtect(0);
  }
  m_comment.SetText("");
  if (ZelSDK::Edition().slotDeleteSelectsAgain) SelectSlot(m_slots.GetSelected());
}

void CSlotListScene::ToggleProtect() {
  CSaveDataIndex& index = m_application->GetSaveIndex();
  const int slot = GetSelectedSlot();
  if (!index.Exists(slot)) return;
  // Any nonzero value counts as protected and turns to 0. The look keeps its own copy of the mark,
  // so it is updated along with the index.
  const int protect = index.Get(slot).protect == 0 ? 1 : 0;
  index.SetProtect(slot, protect);
  if (CSlotItemLook* look = GetItemLook(m_slots.GetSelected())) look->SetProtect(protect);
}

void CSlotListScene::UpdateBrowsingOrTyping() {
  ZelSDK::CMouseCursor& mouse = m_application->GetMouse();
  if (m_state == kBrowsing) {
    if (IsRightPressed() || IsKeyPressed(kKeyEscape)) {
      OnBack();
      return;
    }
    // Where the edition allows typing on an empty slot, the text is not stored, since EndComment
    // writes only to slots that exist.
    const bool mayComment = SelectedExists() || !ZelSDK::Edition().commentAreaNeedsSlot;
    if (mayComment && mouse.IsLeftPressed() && InCommentArea(mouse.GetX(), mouse.GetY())) {
      // The typing branch below is not reached in this call, so the press that opens the entry
      // does not end it in the same update.
      BeginComment();
      PlaySound(kSoundDecide);
    }
    m_controls.Update();
    return;
  }
  // A left press anywhere ends typing, even inside the comment area. The return keeps the controls
  // from being updated with that press.
  if (IsKeyPressed(kKeyEnter) || IsKeyPressed(kKeyEscape) || IsRightPressed() || mouse.IsLeftPressed()) {
    EndComment();
    PlaySound(kSoundDecide);
    return;
  }
  m_controls.Update();
}

bool CSlotListScene::OnSharedEvent(int id, int event) {
  if (event == ZelSDK::kGUIEventSelectionChanged && id == kGroupTabs) {
    // ShowPage fills the looks for the new page, then SelectSlot reloads the comment and button
    // states. With item 1 selected, moving from page 0 to page 1 selects slot kSlotsPerPage + 1.
    ShowPage(m_tabs.GetSelected());
    SelectSlot(m_selected);
    return true;
  }
  if (event != ZelSDK::kGUIEventClick) return false;
  switch (id) {
    case kButtonDelete:
      // The question's state number comes from the layout, and the caller's scene tells its
      // questions apart by it.
      m_state = m_layout.deleteState;
      ShowDialog(true);
      return true;
    case kButtonProtect:
      ToggleProtect();
      return true;
    case kButtonComment:
      // The text box is enabled by BeginComment and disabled by EndComment, so its state tells
      // which way to toggle.
      if (m_comment.IsEnabled())
        EndComment();
      else
        BeginComment();
      return true;
    case kButtonNo:
      ShowDialog(false);
      m_state = kBrowsing;
      return true;
    default:
      return false;
  }
}

// Stores the whole slot number despite the setter's name; OpenRemembered splits it into page and
// item.
void CSlotListScene::RememberSlot() { m_application->GetSystemData().SetSaveListPage(GetSelectedSlot()); }

void CSlotListScene::DrawFrame(ZelSDK::CRenderDevice* device) {
  DrawPiece(device, m_parts1, 198, m_layout.titleY, 0, 160, 290, 203);
  DrawPiece(device, m_parts1, 37, 376, 0, 105, 420, 152);
  DrawPiece(device, m_parts1, 476, 302, 360, 0, 486, 93);
  if (device) {
    // The scale of 1.25 stretches the 512-pixel strip to 640 pixels wide and its 52 rows to 65.
    device->DrawTextureScale({0.0f, 0.0f}, m_parts2, {0, 0, 512, 52}, {1.25f, 1.25f}, {0.0f, 0.0f}, 255);
    device->DrawTextureScale({0.0f, 432.0f}, m_parts2, m_layout.footer, {1.25f, 1.25f}, {0.0f, 0.0f}, 255);
  }
  m_controls.Draw(device);
}

void CSlotListScene::DrawSelectedTexts(ZelSDK::CRenderDevice* device) {
  CSaveDataIndex& index = m_application->GetSaveIndex();
  const int slot = GetSelectedSlot();
  // An empty slot has no entry to read, so neither title nor date is drawn.
  if (!device || !index.Exists(slot)) return;
  const SaveDataEntry& entry = index.Get(slot);
  std::string title;
  m_application->GetStoryProgress().GetChapterTitle(entry.chapter, title);
  device->DrawText({111.0f, 383.0f}, m_textFont, kWhite, title, -1, 0);
  device->DrawText({static_cast<float>(ZelSDK::Edition().slotDateX), 383.0f}, m_textFont, kWhite, entry.date, -1,
                   0);
}

// The box and its buttons are the same for each question; the caller picks the wording by passing
// its rectangle in the first parts picture.
void CSlotListScene::DrawQuestion(ZelSDK::CRenderDevice* device, const ZelSDK::Rect& question) {
  DrawPiece(device, m_parts1, 216, 154, 160, 320, 380, 443);
  DrawPiece(device, m_parts1, 252, 186, question.left, question.top, question.right, question.bottom);
  m_dialog.Draw(device);
}

}  // namespace ZelGame
