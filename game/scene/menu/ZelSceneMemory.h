#pragma once
// The scene replay menu (scene id 8): 14 story scenes, each offered once the story has unlocked its replay.
// The entry under the pointer shows its preview (a blank one for a locked entry); a click on an unlocked
// entry fades the music out and hands the entry's number to the scene manager, which replays its scenario.
// The back button or a right click gives -1. The menu plays the title music.
#include <memory>

#include "GUI/ZelGUIButton.h"
#include "GUI/ZelGUIControlManager.h"
#include "Graphic/ZelTextuerImage.h"
#include "scene/menu/ZelMenuImageButtonListener.h"
#include "scene/menu/ZelMenuScene.h"
#include "shell/ZelSceneWrapper.h"

namespace ZelGame {

// An entry, drawn about its centre; a locked entry shows the locked picture and is never hit (the button
// is disabled).
class Memory_ButtonListener2 final : public CMenuImageButtonListener {
 public:
  Memory_ButtonListener2() : CMenuImageButtonListener(true) {}
  bool HitTest(ZelSDK::GUIPoint point) override;
  void Draw(ZelSDK::GUIPoint position, ZelSDK::CRenderDevice* device) override;
};

class Memory_ButtonListener final : public CMenuImageButtonListener {
 public:
  Memory_ButtonListener() : CMenuImageButtonListener(true) {}
};

class CSceneMemoryImpl final : public CMenuScene {
 public:
  static constexpr int kEntryCount = 14;
  static const MenuButtonRow kEntryRows[kEntryCount];
  static const MenuButtonRow kBackRow[1];

  int Init(CGameApplication* application, CSceneBase* wrapper, const std::shared_ptr<CSceneInputBase>& input);
  void GetOutput(std::shared_ptr<CSceneOutputBase>& output);
  void Update();
  void Draw(ZelSDK::CRenderDevice* device);
  void OnGuiEvent(int id, int event) override;

  int GetChosen() const { return m_chosen; }
  int GetHoveredRow() const { return m_hoveredRow; }
  const ZelSDK::CTextuerImage& GetPreview() const { return m_preview; }
  ZelSDK::CGUIButton& GetEntry(int index) { return m_entries[index]; }

  // The row whose entry rectangle holds the point, -1 for none.
  static int RowAt(int x, int y);

 private:
  ZelSDK::CTextuerImage m_background;
  ZelSDK::CTextuerImage m_parts;
  ZelSDK::CTextuerImage m_preview;
  ZelSDK::CGUIControlManager m_controls;
  ZelSDK::CGUIButton m_entries[kEntryCount];
  ZelSDK::CGUIButton m_back[1];
  int m_chosen = -1;
  int m_hoveredRow = -1;
};

using CSceneMemory = CSceneWrapper<CSceneMemoryImpl>;

}  // namespace ZelGame
