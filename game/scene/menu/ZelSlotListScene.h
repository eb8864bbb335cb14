#pragma once
// What the save and load scenes share: ten pages of twenty save slots behind round page tabs, the five
// buttons (save or load, delete, protect, comment, back), the comment box typed through the input method,
// a yes/no question in a dialog manager of its own, and the selected slot's chapter title and date. The
// scenes differ in what a click on a slot and button 0 do, in their back action and in their pictures.
//
// The remembered slot number (system data) chooses the page and slot shown at the start; a number
// outside the slots opens page 0 with item 0.
#include <memory>
#include <string>

#include "GUI/ZelGUIButton.h"
#include "GUI/ZelGUIControlManager.h"
#include "GUI/ZelGUIRadioButton.h"
#include "GUI/ZelGUITextInput.h"
#include "Graphic/ZelFont.h"
#include "Graphic/ZelTextuerImage.h"
#include "scene/menu/ZelCommentBoxLook.h"
#include "scene/menu/ZelCommentFepLook.h"
#include "scene/menu/ZelMenuScene.h"
#include "scene/menu/ZelSlotItemLook.h"
#include "scene/menu/ZelSlotTabLook.h"

namespace ZelGame {

struct SaveDataEntry;

class CSlotListScene : public CMenuScene {
 public:
  enum Control {
    kButtonAction = 0,  // save or load
    kButtonDelete = 1,
    kButtonProtect = 2,
    kButtonComment = 3,
    kButtonBack = 4,
    kGroupTabs = 5,
    kGroupSlots = 6,
    kTextComment = 7,
    kButtonYes = 8,
    kButtonNo = 9,
  };
  enum State { kBrowsing = 0, kTyping = 1 };
  static constexpr int kPages = 10;
  static constexpr int kSlotsPerPage = 20;
  static constexpr int kCommentBytes = 46;
  static constexpr int kKeyEnter = 13;

  // The selected slot's number: page * 20 + item (the load scene's quick-save item: 999).
  int GetSelectedSlot() const { return SlotOfItem(m_slots.GetSelected()); }
  int GetPage() const { return m_tabs.GetSelected(); }
  int GetSelectedItem() const { return m_selected; }
  int GetState() const { return m_state; }
  const std::string& GetCommentText() const { return m_comment.GetText(); }
  CSlotItemLook* GetItemLook(int item) const;
  ZelSDK::CGUIControlManager& GetControls() { return m_controls; }

  // What differs between the two scenes' frames and pictures.
  struct Layout {
    const char* parts1;
    const char* parts2;
    int itemCount;          // 20, or 21 with the quick-save item
    int titleY;             // y of the heading (parts 1)
    ZelSDK::Rect footer;    // parts 2's bottom strip
    ZelSDK::Rect question;  // the delete question
    int deleteState;        // the state that asks whether to delete
  };

 protected:
  explicit CSlotListScene(const Layout& layout) : m_layout(layout) {}

  // The five buttons, at the same places and with the same cells in both scenes' parts pictures.
  static const MenuButtonRow kButtonRows[5];

  // Steps of the initialisation shared by both scenes, given the looks of the scene's own classes.
  template <class ButtonLook, class TabLook, class ItemLook, class BoxLook, class FepLook>
  void BuildControls(const MenuButtonRow (&dialogRows)[2]) {
    BindControls(m_controls);
    BindControls(m_dialog);
    BuildButtons<ButtonLook>(m_controls, m_buttons, kButtonRows, m_layout.parts1);
    m_tabs.SetItemCount(kPages);
    for (int i = 0; i < kPages; ++i) {
      auto look = std::make_shared<TabLook>();
      look->SetUp(m_layout.parts1, {35 * i, 0, 35 * i + 32, 32}, {35 * i, 70, 35 * i + 32, 102},
                  {35 * i, 35, 35 * i + 32, 67});
      m_tabs.SetItemListener(i, std::move(look));
      m_tabs.SetItemPosition(i, 72 + 37 * i, 72);
    }
    m_controls.Add(kGroupTabs, &m_tabs);
    m_slots.SetItemCount(m_layout.itemCount);
    for (int k = 0; k < m_layout.itemCount; ++k) {
      m_slots.SetItemListener(k, std::make_shared<ItemLook>(m_layout.parts1));
      if (k < kSlotsPerPage)
        m_slots.SetItemPosition(k, 31 + 87 * (k % 5), 108 + 66 * (k / 5));
      else
        m_slots.SetItemPosition(k, 497, 325);
    }
    m_controls.Add(kGroupSlots, &m_slots);
    MakeFonts();
    m_comment.SetListener(std::make_shared<BoxLook>(m_textFont));
    m_comment.SetFepListener(std::make_shared<FepLook>(m_textFont));
    m_comment.SetPosition(115, 402);
    m_comment.SetMaxLength(kCommentBytes);
    m_controls.Add(kTextComment, &m_comment);
    m_comment.SetEnabled(false);
    BuildButtons<ButtonLook>(m_dialog, m_dialogButtons, dialogRows, m_layout.parts1);
    for (auto& b : m_dialogButtons) b.SetState(false, false);
  }
  // Loads both parts pictures, opens the remembered page and slot and pushes cursor kind 0.
  void OpenRemembered();

  void ShowPage(int page);
  void SelectSlot(int item);
  void ShowDialog(bool show);
  void BeginComment();
  void EndComment();
  void DeleteHere();
  void ToggleProtect();
  bool SelectedExists() const;
  int SlotOfItem(int item) const;
  // The item's look from the slot's entry: its thumbnail file, its chapter cell, or empty.
  void ShowEntry(int item, int slot);
  // The tabs, the slots and the buttons other than comment, as comment entry needs them.
  void EnableBrowsing(bool enabled);
  void SetButtons123(bool enabled);

  // The frame's checks in the browsing and typing states; true when the frame's controls run too.
  void UpdateBrowsingOrTyping();
  // The back action of the browsing state (right button, Escape).
  virtual void OnBack() = 0;

  // Parts 1's three frames, parts 2's two strips scaled 1.25 and the controls; then the selected slot's
  // chapter title and date.
  void DrawFrame(ZelSDK::CRenderDevice* device);
  void DrawSelectedTexts(ZelSDK::CRenderDevice* device);
  void DrawQuestion(ZelSDK::CRenderDevice* device, const ZelSDK::Rect& question);

  // Events shared by both scenes: the tabs, the delete, protect and comment buttons and the no button.
  // True when the event was one of these.
  bool OnSharedEvent(int id, int event);
  void RememberSlot();

  Layout m_layout;
  int m_state = kBrowsing;
  ZelSDK::CTextuerImage m_parts1;
  ZelSDK::CTextuerImage m_parts2;
  ZelSDK::CGUIControlManager m_controls;
  ZelSDK::CGUITextInput m_comment;
  ZelSDK::CGUIButton m_buttons[5];
  ZelSDK::CGUIRadioButton m_tabs;
  ZelSDK::CGUIRadioButton m_slots;
  std::shared_ptr<ZelSDK::IFont> m_titleFont;
  std::shared_ptr<ZelSDK::IFont> m_textFont;
  int m_selected = 0;
  ZelSDK::CGUIControlManager m_dialog;
  ZelSDK::CGUIButton m_dialogButtons[2];

 private:
  void MakeFonts();
};

}  // namespace ZelGame
