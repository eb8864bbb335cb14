#pragma once
// The first edition's music mode (its scene id 9): 22 tracks in two columns, every one playable, with the
// previous and next steps wrapping round the list and the play time of the piece under the player
// controls, blinking while paused. While the player is stopped, a click on another track only selects
// it and a second click on the selected track plays it. The scene ends by its back button alone, without
// a system sound; the music is faded out when it opens and left as it is when it ends.
#include <memory>
#include <string>

#include "GUI/ZelGUIButton.h"
#include "GUI/ZelGUIControlManager.h"
#include "GUI/ZelGUIRadioButton.h"
#include "Graphic/ZelFont.h"
#include "Graphic/ZelTextuerImage.h"
#include "scene/menu/ZelMenuScene.h"
#include "shell/ZelSceneWrapper.h"

namespace ZelGame {

// A track of the list: its strip of the strips picture (the hover strip while the pointer is over it),
// over a half-transparent white bar when it is the selected track.
class BGM_TrackListenerFirstEdition final : public ZelSDK::RadioButtonItemListener {
 public:
  void SetUp(int track);
  bool HitTest(ZelSDK::GUIPoint pos, bool checked) override;
  void OnEnter(bool) override { m_hover = true; }
  void OnLeave(bool) override { m_hover = false; }
  void Draw(ZelSDK::GUIPoint pos, ZelSDK::CRenderDevice* device, bool checked) override;

 private:
  ZelSDK::CTextuerImage m_strips;
  int m_track = 0;
  bool m_hover = false;
};

class CSceneBGMFirstEditionImpl final : public CMenuScene {
 public:
  static constexpr int kTrackCount = 22;
  enum Control { kTrackList = 0, kControls = 1, kPrevious = 2, kNext = 3, kBack = 4 };
  enum PlayerControl { kStop = 0, kPlay = 1, kPause = 2 };
  enum PlayState { kStopped = 0, kPlaying = 1, kPaused = 2 };
  static const MenuButtonRow kButtonRows[3];
  // Where track k stands: two columns of 11.
  static ZelSDK::GUIPoint TrackPosition(int k);
  // The play time as drawn: minutes and seconds of a position in milliseconds.
  static std::string FormatTime(int milliseconds);

  int Init(CGameApplication* application, CSceneBase* wrapper, const std::shared_ptr<CSceneInputBase>& input);
  void Update();
  void Draw(ZelSDK::CRenderDevice* device);
  void OnGuiEvent(int id, int event) override;

  int GetCurrentTrack() const { return m_track; }
  int GetPlayState() const { return m_state; }
  int GetFrameCounter() const { return m_frames; }
  ZelSDK::CGUIRadioButton& GetTrackList() { return m_tracks; }
  ZelSDK::CGUIRadioButton& GetPlayerControls() { return m_player; }
  const std::shared_ptr<ZelSDK::IFont>& GetFont() const { return m_font; }
  // Whether Draw shows the play time this frame.
  bool ShowsTime() const { return !(m_state == kPaused && m_frames % 60 < 30); }

 private:
  void Play();
  void OnPlayerControl(int item);
  void Step(int direction);

  ZelSDK::CTextuerImage m_background;
  ZelSDK::CTextuerImage m_parts;
  ZelSDK::CGUIControlManager m_controls;
  ZelSDK::CGUIButton m_buttons[3];
  ZelSDK::CGUIRadioButton m_tracks;
  ZelSDK::CGUIRadioButton m_player;
  int m_track = 0;
  int m_frames = 0;
  std::shared_ptr<ZelSDK::IFont> m_font;
  int m_state = kStopped;
};

using CSceneBGMFirstEdition = CSceneWrapper<CSceneBGMFirstEditionImpl>;

}  // namespace ZelGame
