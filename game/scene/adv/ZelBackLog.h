#pragma once
// The backlog: the pages read in this scene, oldest first, shown from a chosen entry down the screen with
// a slider and two arrows to scroll, a close button, and a click on an entry with voices replaying them.
// The slider's value is the entry shown at the top.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "GUI/ZelGUIButton.h"
#include "GUI/ZelGUIControlManager.h"
#include "GUI/ZelGUISlider.h"
#include "scene/adv/ZelBackLogEntry.h"

namespace ZelSDK {
class CKeyboard;
class CMouse;
class CRenderDevice;
class CSoundChannelPlayer;
class IFont;
}  // namespace ZelSDK

namespace ZelGame {

class BackLogEntryButton;
class CBackLogPartButton;

class CBackLog {
 public:
  static constexpr int kEntryButtons = 20;
  static constexpr int kSliderId = 0, kCloseId = 1, kUpId = 2, kDownId = 3, kFirstEntryId = 100;
  static constexpr int kTop = 16;
  static constexpr int kBottom = 480;

  CBackLog() = default;
  CBackLog(const CBackLog&) = delete;
  CBackLog& operator=(const CBackLog&) = delete;

  void Create(ZelSDK::CKeyboard* keyboard, ZelSDK::CMouse* mouse, std::shared_ptr<ZelSDK::IFont> font,
              ZelSDK::CSoundChannelPlayer* voices);
  void Append(const std::vector<std::string>& names, const std::vector<std::string>& texts,
              const std::vector<std::string>& voices);
  void Show();
  void Update();
  void Draw(ZelSDK::CRenderDevice* device);
  bool IsClosed() const { return m_closed; }

  const std::vector<CBackLogEntry>& Entries() const { return m_entries; }
  // The entry shown at the top (the slider's value).
  int TopEntry() const;
  ZelSDK::CGUISlider& Slider() { return m_slider; }
  ZelSDK::CGUIButton& EntryControl(int i) { return m_entryButtons[size_t(i)]; }
  BackLogEntryButton& EntryLook(int i) { return *m_entryLooks[size_t(i)]; }
  ZelSDK::CGUIButton& PartControl(int id);

 private:
  void Layout(int first);
  void Close();
  void ScrollTo(int first);
  void OnEvent(int id, int event);

  std::vector<CBackLogEntry> m_entries;
  ZelSDK::CGUISlider m_slider;
  ZelSDK::CGUIButton m_close, m_up, m_down;
  std::array<ZelSDK::CGUIButton, kEntryButtons> m_entryButtons;
  std::array<std::shared_ptr<BackLogEntryButton>, kEntryButtons> m_entryLooks;
  ZelSDK::CGUIControlManager m_manager;
  bool m_closed = true;
  std::shared_ptr<ZelSDK::IFont> m_font;
  ZelSDK::CKeyboard* m_keyboard = nullptr;
  ZelSDK::CMouse* m_mouse = nullptr;
  ZelSDK::CSoundChannelPlayer* m_voices = nullptr;
};

}  // namespace ZelGame
