#pragma once
// The first edition's CG gallery, in three pages. The choice page (scene id 6) shows six standing
// characters; the thumbnail page (id 7) shows a character's thumbnails in pages of 16 behind character
// and page tabs; the viewer (id 8) is this edition's placeholder: one fixed picture with the numbers 0
// and 0, and back to the first page of the first character.
#include <memory>
#include <string>

#include "GUI/ZelGUIButton.h"
#include "GUI/ZelGUIControlManager.h"
#include "GUI/ZelGUIRadioButton.h"
#include "Graphic/ZelSpriteFile.h"
#include "Graphic/ZelTextuerImage.h"
#include "edition1/ZelBonusPagesFirstEdition.h"
#include "shell/ZelSceneWrapper.h"

namespace ZelGame {

struct CSceneGraphics2Output;

class CSceneGraphics1Impl final : public CStandChoiceScene<6> {
 public:
  static const StandButtonRow kRows[kCharacterCount];

  int Init(CGameApplication* application, CSceneBase* wrapper, const std::shared_ptr<CSceneInputBase>& input);
  void GetOutput(std::shared_ptr<CSceneOutputBase>& output);
  void Draw(ZelSDK::CRenderDevice* device);
  void OnGuiEvent(int id, int event) override;

  int GetResult() const { return m_result; }
  bool GetBack() const { return m_back != 0; }
  const ZelSDK::CSpriteFile& GetNumbers() const { return m_numbers; }

 private:
  ZelSDK::CSpriteFile m_numbers;
  unsigned char m_back = 0;
  int m_result = 0;
  int m_number = 100;
};

// A thumbnail slot's look: its cell of the page's sheet when unlocked, the locked frame when not, and a
// highlight frame round it while the pointer is over it.
class Graphics2_ThumbnailListener final : public ZelSDK::CGUIButton::Listener {
 public:
  void SetUp(const std::string& frame, const std::string& sheet, int index, bool unlocked);
  bool HitTest(ZelSDK::GUIPoint point) override;
  void OnEnter() override { m_pointerOver = true; }
  void OnLeave() override { m_pointerOver = false; }
  void Draw(ZelSDK::GUIPoint position, ZelSDK::CRenderDevice* device) override;

  bool IsUnlocked() const { return m_unlocked; }
  int GetIndex() const { return m_index; }
  const ZelSDK::CTextuerImage& GetSheet() const { return m_sheet; }
  // The sheet's cell of thumbnail k: 92x70 from (100 (k mod 4), 100 (k div 4)).
  static ZelSDK::Rect Cell(int k) { return {100 * (k % 4), 100 * (k / 4), 100 * (k % 4) + 92, 100 * (k / 4) + 70}; }

 private:
  ZelSDK::CTextuerImage m_frame;
  ZelSDK::CTextuerImage m_sheet;
  int m_index = 0;
  bool m_unlocked = false;
  bool m_pointerOver = false;
};

// A page tab: hit inside a circle of radius 16 round (25, 25).
class Graphics2_PageTabListener final : public ZelSDK::RadioButtonItemImage {
 public:
  bool HitTest(ZelSDK::GUIPoint pos, bool checked) override;
};

class CSceneGraphics2Impl final : public CBonusPageScene {
 public:
  static constexpr int kBackId = 0;
  static constexpr int kCharactersId = 1;
  static constexpr int kPagesId = 2;
  static constexpr int kFirstThumbId = 3;
  static constexpr int kPageSize = 16;
  static constexpr int kCharacterCount = 6;
  static constexpr int kMaxPages = 5;
  static const int kPageCounts[kCharacterCount];

  int Init(CGameApplication* application, CSceneBase* wrapper, const std::shared_ptr<CSceneInputBase>& input);
  void GetOutput(std::shared_ptr<CSceneOutputBase>& output);
  void Draw(ZelSDK::CRenderDevice* device);
  void OnGuiEvent(int id, int event) override;

  static std::string SheetName(int character, int page);
  ZelSDK::CGUIButton& GetThumbnail(int k) { return m_thumbs[k]; }
  ZelSDK::CGUIRadioButton& GetCharacterTabs() { return m_characterTabs; }
  ZelSDK::CGUIRadioButton& GetPageTabs() { return m_pageTabs; }
  const ZelSDK::CTextuerImage& GetCharacterPicture() const { return m_characterPicture; }

 private:
  void SelectCharacter(int character);
  void BuildPage(int page);
  bool AnyPictureSeen() const;

  ZelSDK::CTextuerImage m_characterPicture;
  ZelSDK::CGUIRadioButton m_characterTabs;
  ZelSDK::CGUIRadioButton m_pageTabs;
  ZelSDK::CGUIButton m_back;
  ZelSDK::CGUIButton m_thumbs[kPageSize];
  std::shared_ptr<CSceneGraphics2Output> m_output;
};

class CSceneGraphics3Impl final : public CBonusPageScene {
 public:
  static constexpr int kBackId = 0;

  int Init(CGameApplication* application, CSceneBase* wrapper, const std::shared_ptr<CSceneInputBase>& input);
  void GetOutput(std::shared_ptr<CSceneOutputBase>& output);
  void Draw(ZelSDK::CRenderDevice* device);
  void OnGuiEvent(int id, int event) override;

  const ZelSDK::CTextuerImage& GetPicture() const { return m_picture; }
  const ZelSDK::CSpriteFile& GetNumbers() const { return m_numbers; }
  int GetPictureNumber() const { return m_pictureNumber; }

 private:
  ZelSDK::CTextuerImage m_picture;
  ZelSDK::CGUIButton m_buttons[3];
  ZelSDK::CSpriteFile m_numbers;
  int m_pictureNumber = 0;
  int m_shown[2] = {0, 0};
};

using CSceneGraphics1 = CSceneWrapper<CSceneGraphics1Impl>;
using CSceneGraphics2 = CSceneWrapper<CSceneGraphics2Impl>;
using CSceneGraphics3 = CSceneWrapper<CSceneGraphics3Impl>;

}  // namespace ZelGame
