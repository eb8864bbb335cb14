#pragma once
// The music mode (scene id 7): the game's 38 pieces of music on two pages. A piece heard in the story can
// be played, paused (the stream stops) and resumed where it stopped, stopped, and stepped to the previous
// or next heard piece. Only the back action (its button or a right click) plays a system sound. The music
// is faded out when the scene opens and left as it is when the scene ends: the extra menu's own request
// replaces it.
#include <functional>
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

class CBGMChannel;

// A track of the list: the page picture's strip of the track (its hover strip while the pointer is over
// it), a tinted bar under the selected track, and the parts picture's blank strip for a piece not heard.
class BGM_RadioButtonListener final : public ZelSDK::RadioButtonItemListener {
 public:
  int SetUp(const std::string& pagePicture, const std::string& partsPicture, const ZelSDK::Rect& normal,
            const ZelSDK::Rect& hover);
  bool HitTest(ZelSDK::GUIPoint pos, bool checked) override;
  void OnEnter(bool) override { m_hover = true; }
  void OnLeave(bool) override { m_hover = false; }
  void Draw(ZelSDK::GUIPoint pos, ZelSDK::CRenderDevice* device, bool checked) override;

 private:
  ZelSDK::CTextuerImage m_page;
  ZelSDK::CTextuerImage m_parts;
  ZelSDK::Rect m_normal{0, 0, 0, 0};
  ZelSDK::Rect m_hoverRect{0, 0, 0, 0};
  bool m_hover = false;
};

// A transport item (stop, play, pause): its selected look when selected, else hover or normal.
class BGM_RadioButtonListener2 final : public ZelSDK::RadioButtonItemImage {};

// The step and back buttons; the round step buttons answer inside a circle of radius 16.
class BGM_ButtonListener final : public CMenuImageButtonListener {
 public:
  BGM_ButtonListener() : CMenuImageButtonListener(true) {}
  void SetCircle(bool circle) { m_circle = circle; }
  bool HitTest(ZelSDK::GUIPoint point) override;

 private:
  bool m_circle = false;
};

// The page buttons: disabled on their own page.
class BGM_ButtonListener2 final : public CMenuStateButtonListener {};

// The player controls' answer to a click on item `item` (0 stop, 1 play, 2 pause) of a music mode
// whose play state is `state` (0 stopped, 1 playing, 2 paused): stop stops the stream and disables
// pause; play plays unless playing; pause plays when stopped, stops the stream when playing (pause stays
// enabled) and resumes it when paused (the selection back on play). `play` plays the current track and
// sets the state itself. Returns the new state.
int AnswerPlayerControl(int item, int state, CBGMChannel& bgm, ZelSDK::CGUIRadioButton& controls,
                        const std::function<void()>& play);

class CSceneBGMImpl final : public CMenuScene {
 public:
  static constexpr int kTrackCount = 38;
  static constexpr int kPageSize = 24;
  // The music table row of each track, in display order.
  static const int kTrackRows[kTrackCount];
  enum Control { kTrackList = 0, kTransport = 1, kPrevious = 2, kNext = 3, kBack = 4, kPage1 = 5, kPage2 = 6 };
  enum Transport { kStop = 0, kPlay = 1, kPause = 2 };
  enum PlayState { kStopped = 0, kPlaying = 1, kPaused = 2 };
  static const MenuButtonRow kButtonRows[3];

  int Init(CGameApplication* application, CSceneBase* wrapper, const std::shared_ptr<CSceneInputBase>& input);
  void Update();
  void Draw(ZelSDK::CRenderDevice* device);
  void OnGuiEvent(int id, int event) override;

  int GetCurrentTrack() const { return m_track; }
  int GetPage() const { return m_page; }
  int GetPlayState() const { return m_state; }
  ZelSDK::CGUIRadioButton& GetTrackList() { return m_tracks; }
  ZelSDK::CGUIRadioButton& GetTransport() { return m_transport; }
  ZelSDK::CGUIButton& GetPageButton(int page) { return m_pageButtons[page]; }

 private:
  void ShowPage(int page);
  void Play();
  void OnTransport(int item);
  void Step(int direction);
  bool IsHeard(int track) const;

  ZelSDK::CTextuerImage m_background;
  ZelSDK::CTextuerImage m_parts;
  ZelSDK::CGUIControlManager m_controls;
  ZelSDK::CGUIRadioButton m_tracks;
  ZelSDK::CGUIRadioButton m_transport;
  ZelSDK::CGUIButton m_buttons[3];
  ZelSDK::CGUIButton m_pageButtons[2];
  int m_track = 0;
  int m_page = 0;
  int m_state = kStopped;
};

using CSceneBGM = CSceneWrapper<CSceneBGMImpl>;

}  // namespace ZelGame
