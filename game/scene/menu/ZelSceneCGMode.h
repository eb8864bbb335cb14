#pragma once
// The CG mode (scene id 6): the gallery of the event pictures seen in the story, in six tabs of pages of
// 16 thumbnails. An unlocked thumbnail opens its picture full screen, composed from the gallery table's
// layers, with buttons to step through its unlocked variations and to close it. A click outside the
// control bar hides the controls (and the cursor) to show the whole picture; a picture larger than the
// screen then follows the pointer. Space or a click shows them again.
#include <cstdint>
#include <memory>
#include <string>

#include "GUI/ZelGUIButton.h"
#include "GUI/ZelGUIControlManager.h"
#include "GUI/ZelGUIRadioButton.h"
#include "Graphic/ZelTextuerImage.h"
#include "scene/menu/ZelCGGalleryTable.h"
#include "scene/menu/ZelMenuImageButtonListener.h"
#include "scene/menu/ZelMenuScene.h"
#include "shell/ZelSceneWrapper.h"

namespace ZelGame {

// The gallery's tabs: their picture counts and the words of their thumbnail sheets' file names
// ("system\CGMode\thumb<word>_NN.png"), shared with the demo builder.
struct CGModeTab {
  int count;
  const char* word;
};
constexpr int kCGModeTabCount = 6;
extern const CGModeTab kCGModeTabs[kCGModeTabCount];

class CGMode_ButtonListener final : public CMenuImageButtonListener {
 public:
  CGMode_ButtonListener() : CMenuImageButtonListener(true) {}
};

// A tab: its selected, hover or normal look; the disabled look while the tabs are off.
class CGModeRadioButtonListener final : public ZelSDK::RadioButtonItemImage {
 public:
  void Draw(ZelSDK::GUIPoint pos, ZelSDK::CRenderDevice* device, bool checked) override;
};

// A page: drawn about its centre and hit inside a circle of radius 16.
class CGModeRadioButtonListener2 final : public ZelSDK::RadioButtonItemImage {
 public:
  bool HitTest(ZelSDK::GUIPoint pos, bool checked) override;
  void Draw(ZelSDK::GUIPoint pos, ZelSDK::CRenderDevice* device, bool checked) override;
};

// A thumbnail: its cell of the page's sheet under a shade (light while hovering) in a frame, or the
// empty frame when locked.
class CGMode_ButtonListener2 final : public ZelSDK::CGUIButton::Listener {
 public:
  void SetUp(const std::string& sheet, const std::string& frame, const ZelSDK::Rect& cell);
  bool HitTest(ZelSDK::GUIPoint point) override;
  void OnEnter() override { m_hover = true; }
  void OnLeave() override { m_hover = false; }
  void OnState(bool, bool) override { m_hover = false; }
  void Draw(ZelSDK::GUIPoint position, ZelSDK::CRenderDevice* device) override;
  const ZelSDK::Rect& GetCell() const { return m_cell; }

 private:
  ZelSDK::CTextuerImage m_sheet;
  ZelSDK::CTextuerImage m_frame;
  ZelSDK::Rect m_cell{0, 0, 0, 0};
  bool m_hover = false;
};

class CSceneCGModeImpl final : public CMenuScene {
 public:
  static constexpr int kPageSize = 16;
  static constexpr int kFirstThumbId = 3;
  static constexpr int kKeysPerTab = 160;
  enum Control { kBack = 0, kTabs = 1, kPages = 2, kNextVariation = 19, kPreviousVariation = 20, kClose = 21 };
  enum Mode { kThumbnails = 0, kViewing = 1 };
  static constexpr int kKeySpace = 32;
  static const MenuButtonRow kButtonRows[4];

  int Init(CGameApplication* application, CSceneBase* wrapper, const std::shared_ptr<CSceneInputBase>& input);
  void Update();
  void Draw(ZelSDK::CRenderDevice* device);
  void OnGuiEvent(int id, int event) override;

  // The unlock bit of a picture's variation.
  static int UnlockBit(int tab, int picture, int variation) { return tab * 2560 + picture * 16 + variation; }
  // The pages of a tab and the thumbnails on one of them.
  static int PageCount(int tab);
  static int ThumbnailsOnPage(int tab, int page);
  bool IsPictureUnlocked(int tab, int picture) const;

  int GetMode() const { return m_mode; }
  int GetTab() const { return m_tab; }
  int GetPage() const { return m_page; }
  int GetKey() const { return m_key; }
  int GetVariation() const { return m_variation; }
  bool AreControlsShown() const { return m_controlsShown; }
  int64_t GetOffsetX() const { return m_ox; }
  int64_t GetOffsetY() const { return m_oy; }
  const CCGComposedPicture& GetComposed() const { return m_composed; }
  const CCGGalleryTable& GetTable() const { return m_table; }
  ZelSDK::CGUIButton& GetButton(int index) { return m_buttons[index]; }
  ZelSDK::CGUIButton& GetThumbnail(int cell) { return m_thumbs[cell]; }
  ZelSDK::CGUIRadioButton& GetPageGroup() { return m_pages; }

 private:
  void ShowTab(int tab);
  void ShowPage(int page);
  void ShowThumbnails();
  void View(int tab, int picture);
  void LoadEntry(int key, int variation);
  void ShowControls();
  void HideControls();
  // The nearest unlocked variation of the current picture from `from` in the direction, -1 for none.
  int FindVariation(int key, int from, int direction) const;
  void SetViewButtons();
  void SetBrowsingControls(bool on);

  int m_mode = kThumbnails;
  ZelSDK::CTextuerImage m_background;
  ZelSDK::CTextuerImage m_face;
  ZelSDK::CTextuerImage m_parts;
  CCGGalleryTable m_table;
  CCGComposedPicture m_composed;
  int m_key = 0;
  int m_variation = -1;
  bool m_controlsShown = true;
  int64_t m_ox = 0;
  int64_t m_oy = 0;
  ZelSDK::CGUIControlManager m_controls;
  ZelSDK::CGUIButton m_buttons[4];  // back, previous, close, next
  ZelSDK::CGUIRadioButton m_tabGroup;
  ZelSDK::CGUIRadioButton m_pages;
  ZelSDK::CGUIButton m_thumbs[kPageSize];
  int m_thumbCount = 0;
  int m_tab = 0;
  int m_page = 0;
};

using CSceneCGMode = CSceneWrapper<CSceneCGModeImpl>;

}  // namespace ZelGame
