#pragma once
// The character list (scene id 13) and a character's profile pages (scene id 14). The list shows 39
// characters on two tabs; a character the story has unlocked opens its pages, one full-screen picture a
// page, with arrows to the nearest earlier and later unlocked page and a page indicator. Back from the
// pages reopens the list on the character's tab; back from the list returns to the extra menu.
#include <memory>

#include "GUI/ZelGUIButton.h"
#include "GUI/ZelGUIControlManager.h"
#include "GUI/ZelGUIRadioButton.h"
#include "Graphic/ZelTextuerImage.h"
#include "scene/menu/ZelMenuImageButtonListener.h"
#include "scene/menu/ZelMenuScene.h"
#include "scene/menu/ZelMenuStateButtonListener.h"
#include "shell/ZelSceneWrapper.h"

namespace ZelGame {

// A list entry: the character's name label (its hover label while hovering), or its locked label and
// the locked mark when the story has not unlocked it. Character 20 has three label pairs.
class CharaDataList_CharaButtonListener final : public ZelSDK::CGUIButton::Listener {
 public:
  void SetUp(int character, bool unlocked, int variant);
  bool HitTest(ZelSDK::GUIPoint point) override;
  void OnEnter() override { m_hover = true; }
  void OnLeave() override { m_hover = false; }
  void Draw(ZelSDK::GUIPoint position, ZelSDK::CRenderDevice* device) override;

 private:
  ZelSDK::CTextuerImage m_parts1;
  ZelSDK::CTextuerImage m_parts2;
  int m_character = 0;
  bool m_unlocked = false;
  bool m_hover = false;
  int m_variant = 0;
};

class CharaDataList_ButtonListener final : public CMenuImageButtonListener {
 public:
  CharaDataList_ButtonListener() : CMenuImageButtonListener(true) {}
};

class CharaData_CRadioButtonCheckListener final : public ZelSDK::RadioButtonItemImage {};

class CSceneCharaDataImpl final : public CMenuScene {
 public:
  static constexpr int kCharaCount = 39;
  static constexpr int kFirstListId = 4;
  static constexpr int kTabGroupId = 3;
  static constexpr int kSecondTabFirst = 20;  // the first character of the second tab
  // The back button, the same on the list and the pages.
  static const MenuButtonRow kBackRow[1];

  int Init(CGameApplication* application, CSceneBase* wrapper, const std::shared_ptr<CSceneInputBase>& input);
  void GetOutput(std::shared_ptr<CSceneOutputBase>& output);
  void Update();
  void Draw(ZelSDK::CRenderDevice* device);
  void OnGuiEvent(int id, int event) override;

  int GetTab() const { return m_tab; }
  ZelSDK::CGUIButton& GetEntry(int character) { return m_entries[character]; }
  // Where the entry of a character stands.
  static ZelSDK::GUIPoint EntryPosition(int character);
  // The label pair of character 20: 2 with chapter flag 3, else 1 with chapter flag 2, else 0.
  int CharacterVariant() const;

 private:
  void ShowTab(int tab);
  void MakeOutput(bool back);

  ZelSDK::CTextuerImage m_background;
  ZelSDK::CTextuerImage m_parts1;
  ZelSDK::CTextuerImage m_parts2;
  ZelSDK::CGUIControlManager m_controls;
  ZelSDK::CGUIButton m_back[1];
  ZelSDK::CGUIRadioButton m_tabs;
  ZelSDK::CGUIButton m_entries[kCharaCount];
  int m_tab = 0;
  int m_selected = 0;
  std::shared_ptr<CSceneOutputBase> m_output;
};

// A page arrow, drawn about its centre.
class CharaDataList2_ButtonListener2 final : public CMenuStateButtonListener {};
class CharaDataList2_ButtonListener final : public CMenuImageButtonListener {
 public:
  CharaDataList2_ButtonListener() : CMenuImageButtonListener(true) {}
};

class CSceneCharaData2Impl final : public CMenuScene {
 public:
  enum Control { kBack = 0, kPrevious = 1, kNext = 2 };

  int Init(CGameApplication* application, CSceneBase* wrapper, const std::shared_ptr<CSceneInputBase>& input);
  void GetOutput(std::shared_ptr<CSceneOutputBase>& output);
  void Update();
  void Draw(ZelSDK::CRenderDevice* device);
  void OnGuiEvent(int id, int event) override;

  int GetPage() const { return m_page; }
  ZelSDK::CGUIButton& GetArrow(int control) { return m_arrows[control - kPrevious]; }

 private:
  void UpdatePageButtons();
  void LoadPage();
  // The nearest unlocked page from the present one in the direction, -1 for none.
  int FindPage(int direction) const;

  ZelSDK::CTextuerImage m_pagePicture;
  ZelSDK::CTextuerImage m_parts;
  ZelSDK::CGUIControlManager m_controls;
  ZelSDK::CGUIButton m_back[1];
  ZelSDK::CGUIButton m_arrows[2];
  int m_character = 0;
  int m_page = 0;
  bool m_severalPages = false;
};

using CSceneCharaData = CSceneWrapper<CSceneCharaDataImpl>;
using CSceneCharaData2 = CSceneWrapper<CSceneCharaData2Impl>;

}  // namespace ZelGame
