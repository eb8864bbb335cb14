#pragma once
// The first edition's scene replay, in two pages. The choice page (scene id 10) shows the five standing
// characters side by side; the hovered one is drawn over its neighbours, and a click hands the character
// 0..4 (or 5, back) to the scene manager in CSceneMemoryOutput::entry. The list page (scene id 11) shows
// the chosen character's replay list, the fifth character's in two pages behind tabs; an entry or the
// back button returns to the choice page (this edition starts no replay from here).
#include <memory>

#include "GUI/ZelGUIButton.h"
#include "GUI/ZelGUIControlManager.h"
#include "GUI/ZelGUIRadioButton.h"
#include "Graphic/ZelTextuerImage.h"
#include "edition1/ZelBonusPagesFirstEdition.h"
#include "shell/ZelSceneWrapper.h"

namespace ZelGame {

// The words of the list pictures of characters 0..3 ("system\Memory2\menu_<word>.png"), shared with the
// demo builder.
constexpr int kMemoryListWordCount = 4;
extern const char* const kMemoryListWords[kMemoryListWordCount];

class CSceneMemory1Impl final : public CStandChoiceScene<5> {
 public:
  static const StandButtonRow kRows[kCharacterCount];

  int Init(CGameApplication* application, CSceneBase* wrapper, const std::shared_ptr<CSceneInputBase>& input);
  void GetOutput(std::shared_ptr<CSceneOutputBase>& output);
  void Draw(ZelSDK::CRenderDevice* device);
  void OnGuiEvent(int id, int event) override;

  int GetResult() const { return m_result; }

 private:
  int m_result = kBackId;
};

class CSceneMemory2Impl final : public CBonusPageScene {
 public:
  static constexpr int kBackId = 0;
  static constexpr int kPagesId = 1;
  static constexpr int kFirstSlotId = 2;
  static constexpr int kSlotCount = 5;

  int Init(CGameApplication* application, CSceneBase* wrapper, const std::shared_ptr<CSceneInputBase>& input);
  void GetOutput(std::shared_ptr<CSceneOutputBase>& output);
  void Draw(ZelSDK::CRenderDevice* device);
  void OnGuiEvent(int id, int event) override;

  int GetCharacter() const { return m_character; }
  int GetResult() const { return m_result; }
  ZelSDK::CGUIButton& GetSlot(int k) { return m_slots[k]; }
  ZelSDK::CGUIRadioButton& GetPages() { return m_pages; }
  const ZelSDK::CTextuerImage& GetCharacterPicture() const { return m_characterPicture; }

 private:
  void BuildList(int page);

  ZelSDK::CTextuerImage m_characterPicture;
  ZelSDK::CGUIRadioButton m_pages;
  ZelSDK::CGUIButton m_back;
  ZelSDK::CGUIButton m_slots[kSlotCount];
  int m_character = 0;
  int m_result = -1;
};

using CSceneMemory1 = CSceneWrapper<CSceneMemory1Impl>;
using CSceneMemory2 = CSceneWrapper<CSceneMemory2Impl>;

}  // namespace ZelGame
