/*
 * Runs a music page on which a track list, a three-way player control and three buttons all act on
 * one current track and one play state. Init loads the pictures, fills the control groups and
 * starts stopped on track 0. Input arrives in OnGuiEvent, which passes it to Play, Step or
 * OnPlayerControl. Update advances the controls and the blink counter, and Draw asks the music
 * channel for its position whenever the time is visible.
 */
#include "edition1/ZelSceneBGMFirstEdition.h"

#include <cstdio>

#include "Graphic/ZelRenderDevice.h"
#include "scene/menu/ZelSceneBGM.h"
#include "shell/ZelGameApplication.h"

namespace ZelGame {
namespace {

constexpr const char* kPartsPicture = "system\\BGM\\parts01.png";
constexpr const char* kStripsPicture = "system\\BGM\\parts02.png";
constexpr int kFade = 60;
constexpr int kColumn = 11;  // tracks in the first column

struct PlayerRow {
  int x, y;
  ZelSDK::Rect normal, hover, selected;
};
constexpr PlayerRow kPlayerRows[3] = {
    {107, 380, {50, 100, 86, 136}, {50, 150, 86, 186}, {50, 200, 86, 236}},      // stop
    {145, 380, {100, 100, 136, 136}, {100, 150, 136, 186}, {100, 200, 136, 236}},  // play
    {185, 380, {150, 100, 186, 136}, {150, 150, 186, 186}, {150, 200, 186, 236}},  // pause
};

}  // namespace

const MenuButtonRow CSceneBGMFirstEditionImpl::kButtonRows[3] = {
    {kPrevious, 70, 380, 0, 100, 36, 136, 0, 150, 36, 186},
    {kNext, 225, 380, 200, 100, 236, 136, 200, 150, 236, 186},
    {kBack, 450, 400, 0, 0, 190, 25, 0, 50, 190, 75},
};

// Rows are 23 pixels apart; track 13, for example, is third in the second column and stands at
// (340, 136).
ZelSDK::GUIPoint CSceneBGMFirstEditionImpl::TrackPosition(int k) {
  return k < kColumn ? ZelSDK::GUIPoint{60, 90 + 23 * k} : ZelSDK::GUIPoint{340, 90 + 23 * (k - kColumn)};
}

std::string CSceneBGMFirstEditionImpl::FormatTime(int milliseconds) {
  // A negative position is shown as 00:00.
  if (milliseconds < 0) milliseconds = 0;
  char text[16];
  // 125000 ms gives 125000 / 60000 = 2 and 125 % 60 = 5, so "02:05". Minutes are not wrapped at
  // 60, and snprintf keeps the text within the buffer.
  std::snprintf(text, sizeof text, "%02d:%02d", milliseconds / 60000, milliseconds / 1000 % 60);
  return text;
}

// --- track look

void BGM_TrackListenerFirstEdition::SetUp(int track) {
  m_track = track;
  m_hover = false;
  m_strips.Load(kStripsPicture);
}

// The area is relative to the item. Its 18 pixels of height leave a gap of 5 to the next row, and
// its width ends at x 330, short of the second column at 340, so the pointer never hits two tracks
// at once.
bool BGM_TrackListenerFirstEdition::HitTest(ZelSDK::GUIPoint pos, bool) {
  return pos.x >= 0 && pos.x < 270 && pos.y >= 0 && pos.y < 18;
}

void BGM_TrackListenerFirstEdition::Draw(ZelSDK::GUIPoint pos, ZelSDK::CRenderDevice* device, bool checked) {
  if (!device) return;
  const ZelSDK::Vector2 at{static_cast<float>(pos.x), static_cast<float>(pos.y)};
  if (checked) {
    const ZelSDK::Color white{255, 255, 255, 128};
    device->FillRect(at, {250.0f, 20.0f}, white, white, white, white);
  }
  // Each track owns a 20-pixel band of the strips picture, with the normal look on the left and
  // the hover look from x 260. Track 5 uses y 100 to 120.
  const int top = 20 * m_track;
  const ZelSDK::Rect strip = m_hover ? ZelSDK::Rect{260, top, 500, top + 20} : ZelSDK::Rect{0, top, 240, top + 20};
  device->DrawTexture(at, m_strips, strip, {0.0f, 0.0f}, 255);
}

// --- scene

int CSceneBGMFirstEditionImpl::Init(CGameApplication* application, CSceneBase* wrapper,
                                    const std::shared_ptr<CSceneInputBase>& input) {
  (void)input;
  if (!Attach(application, wrapper)) return 1;
  m_background.Load("system\\BGM\\BG.bmp");
  m_parts.Load(kPartsPicture);
  BindControls(m_controls);
  BuildButtons<BGM_ButtonListener>(m_controls, m_buttons, kButtonRows, kPartsPicture);
  // Just the first two rows, previous and next, become circles; back is a wide bar. The cast
  // relies on BuildButtons having given these buttons BGM_ButtonListener looks.
  for (int i = 0; i < 2; ++i) static_cast<BGM_ButtonListener*>(m_buttons[i].GetListener())->SetCircle(true);
  m_tracks.SetItemCount(kTrackCount);
  for (int k = 0; k < kTrackCount; ++k) {
    auto look = std::make_shared<BGM_TrackListenerFirstEdition>();
    look->SetUp(k);
    m_tracks.SetItemListener(k, look);
    const ZelSDK::GUIPoint at = TrackPosition(k);
    m_tracks.SetItemPosition(k, at.x, at.y);
  }
  m_controls.Add(kTrackList, &m_tracks);
  m_player.SetItemCount(3);
  for (int i = 0; i < 3; ++i) {
    const PlayerRow& row = kPlayerRows[i];
    auto look = std::make_shared<BGM_RadioButtonListener2>();
    look->Setup(kPartsPicture, row.normal, row.hover, row.selected);
    m_player.SetItemListener(i, look);
    m_player.SetItemPosition(i, row.x, row.y);
  }
  m_controls.Add(kControls, &m_player);
  application->GetRenderDevice().CreateFontByIndex(m_font, 0, 10, 20);
  // The list's selection and m_track must name the same track, because OnGuiEvent compares the two
  // to recognise a second click.
  m_tracks.Select(0);
  m_player.Select(kStop);
  m_track = 0;
  m_state = kStopped;
  // With nothing playing there is nothing to pause; Play turns this item on.
  m_player.SetItemState(kPause, false, true);
  m_frames = 0;
  application->GetBGMChannel().PlayTrack(kFade, -1, 0, true);
  application->GetMouse().SetCursorKind(0);
  return 0;
}

void CSceneBGMFirstEditionImpl::Play() {
  // Track k is row k + 1 of the music table, with the row's start and loop point. A row the table does
  // not have plays nothing (the channel logs it) and the scene goes on as if it played.
  m_application->GetBGMChannel().Play(m_track + 1, 0, true);
  m_state = kPlaying;
  m_player.Select(kPlay);
  // Whatever started it, a playing piece can be paused.
  m_player.SetItemState(kPause, true, true);
}

void CSceneBGMFirstEditionImpl::OnPlayerControl(int item) {
  // The lambda lets the shared helper start the current track. Play sets m_state itself, but the
  // helper's return value is stored afterwards and is the one that stays.
  m_state = AnswerPlayerControl(item, m_state, m_application->GetBGMChannel(), m_player, [this] { Play(); });
}

void CSceneBGMFirstEditionImpl::Step(int direction) {
  // Adding kTrackCount keeps the sum from going negative: from track 0 a step of -1 gives 21 % 22
  // = 21, and from track 21 a step of 1 gives 44 % 22 = 0.
  m_track = (m_track + direction + kTrackCount) % kTrackCount;
  m_tracks.Select(m_track);
  // A paused player starts the new track playing at once; a stopped one only moves the selection.
  if (m_state == kPlaying || m_state == kPaused) Play();
}

void CSceneBGMFirstEditionImpl::Update() {
  if (!m_application) return;
  m_controls.Update();
  // Counts paused frames only, and Play does not reset it, so the next pause goes on from the old
  // count. ShowsTime hides the time for the first 30 of every 60.
  if (m_state == kPaused) ++m_frames;
}

void CSceneBGMFirstEditionImpl::Draw(ZelSDK::CRenderDevice* device) {
  if (!m_application || !device) return;
  DrawScreenPicture(device, m_background);
  m_controls.Draw(device);
  if (!ShowsTime()) return;
  const std::string time = FormatTime(m_application->GetBGMChannel().GetPosition());
  device->DrawText({300.0f, 397.0f}, m_font, {255, 255, 255, 255}, time, -1, 0);
}

void CSceneBGMFirstEditionImpl::OnGuiEvent(int id, int event) {
  if (!m_application) return;
  if (event == ZelSDK::kGUIEventSelectionChanged) {
    if (id == kTrackList) {
      const int chosen = m_tracks.GetSelected();
      if (chosen < 0 || chosen >= kTrackCount) return;
      // Must be worked out before m_track is overwritten. When stopped on track 4, a click on 7
      // only selects it, and another click on 7 finds it equal and plays it.
      const bool again = chosen == m_track;
      m_track = chosen;
      if (m_state != kStopped || again) Play();
    } else if (id == kControls) {
      OnPlayerControl(m_player.GetSelected());
    }
    return;
  }
  if (event != ZelSDK::kGUIEventClick) return;
  switch (id) {
    case kPrevious:
      Step(-1);
      break;
    case kNext:
      Step(1);
      break;
    case kBack:
      if (m_wrapper) m_wrapper->SetFinished();  // silently
      break;
    default:
      break;
  }
}

}  // namespace ZelGame
