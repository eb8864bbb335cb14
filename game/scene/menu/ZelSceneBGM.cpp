/*
 * Runs a music player screen from three pieces of state: the current track, the page shown and the
 * play state. Control events arrive in OnGuiEvent, which picks a track, steps, turns the page or
 * hands a transport click to AnswerPlayerControl. Play is the common way to start the current
 * track, and it brings the transport controls into line with the new state. A track number runs
 * through both pages, so page and item come from dividing by kPageSize, and kTrackRows turns the
 * number into a music table row. Init has to succeed before any of this, and Update and Draw
 * return early without an application.
 */
#include "scene/menu/ZelSceneBGM.h"

#include "Graphic/ZelRenderDevice.h"
#include "shell/ZelGameApplication.h"

namespace ZelGame {
namespace {

constexpr const char* kPartsPicture = "system\\BGM\\parts01.png";
constexpr const char* kPagePictures[2] = {"system\\BGM\\ButtonPage1.png", "system\\BGM\\ButtonPage2.png"};
// The two counts add up to kTrackCount (24 + 14 = 38), and the first equals kPageSize, which the
// track arithmetic relies on.
constexpr int kPageItems[2] = {24, 14};
constexpr int kFade = 60;

struct TrackItemRow {
  int x, y;
  ZelSDK::Rect normal, hover;
};

// The second page's strips (its sixth and seventh rows are cut differently from the others).
constexpr TrackItemRow kPage2Items[14] = {
    {43, 91, {0, 0, 280, 20}, {280, 0, 512, 20}},        {43, 113, {0, 20, 280, 40}, {280, 20, 512, 40}},
    {43, 135, {0, 40, 280, 60}, {280, 40, 512, 60}},     {43, 157, {0, 60, 280, 80}, {280, 60, 512, 80}},
    {43, 179, {0, 80, 280, 100}, {280, 80, 512, 100}},   {43, 201, {0, 100, 280, 120}, {240, 120, 512, 140}},
    {43, 223, {0, 120, 220, 140}, {280, 140, 512, 160}}, {43, 245, {0, 140, 280, 160}, {280, 160, 512, 180}},
    {43, 267, {0, 160, 280, 180}, {280, 180, 512, 200}}, {43, 289, {0, 180, 280, 200}, {280, 200, 512, 220}},
    {43, 311, {0, 200, 280, 220}, {280, 220, 512, 240}}, {326, 91, {0, 220, 280, 240}, {280, 240, 512, 260}},
    {326, 113, {0, 240, 280, 260}, {280, 260, 512, 280}}, {326, 135, {0, 260, 280, 280}, {280, 280, 512, 300}},
};

// The first page is regular enough to compute: twelve items per column, 22 pixels apart, with
// strips 20 pixels high. Item 13 lands at x 326, y 91 + 22 * 1 = 113, and its strips start at y
// 260. The second page comes from the table, so k must stay below 14 there.
TrackItemRow ItemOfPage(int page, int k) {
  if (page == 1) return kPage2Items[k];
  return {k < 12 ? 43 : 326, 91 + 22 * (k % 12), {0, 20 * k, 280, 20 * k + 20}, {280, 20 * k, 512, 20 * k + 20}};
}

struct TransportRow {
  int x, y;
  ZelSDK::Rect normal, hover, selected;
};
constexpr TransportRow kTransportRows[3] = {
    {190, 385, {50, 100, 86, 136}, {50, 150, 86, 186}, {50, 200, 86, 236}},      // stop
    {230, 385, {100, 100, 136, 136}, {100, 150, 136, 186}, {100, 200, 136, 236}},  // play
    {270, 385, {150, 100, 186, 136}, {150, 150, 186, 186}, {150, 200, 186, 236}},  // pause
};

struct PageButtonRow {
  int id, x, y;
  CMenuStateButtonListener::Looks looks;
};
constexpr PageButtonRow kPageButtonRows[2] = {
    {5, 493, 50, {{240, 0, 270, 30}, {240, 30, 270, 60}, {240, 60, 270, 90}, {240, 90, 270, 120}}},
    {6, 567, 50, {{270, 0, 300, 30}, {270, 30, 300, 60}, {270, 60, 300, 90}, {270, 90, 300, 120}}},
};

}  // namespace

// Display order differs from table order near the end: track 29 is row 35, and track 30 is row 30.
// Code that needs a table row must go through this array and not use the track number itself.
const int CSceneBGMImpl::kTrackRows[kTrackCount] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                                    14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,
                                                    27, 28, 29, 35, 30, 31, 32, 33, 34, 51, 53, 52};

// The order matters to Init, which makes the first two buttons round by index.
const MenuButtonRow CSceneBGMImpl::kButtonRows[3] = {
    {kPrevious, 150, 385, 0, 100, 36, 136, 0, 150, 36, 186},
    {kNext, 309, 385, 200, 100, 236, 136, 200, 150, 236, 186},
    {kBack, 450, 400, 0, 0, 190, 25, 0, 50, 190, 75},
};

// --- looks

int BGM_RadioButtonListener::SetUp(const std::string& pagePicture, const std::string& partsPicture,
                                   const ZelSDK::Rect& normal, const ZelSDK::Rect& hover) {
  m_normal = normal;
  m_hoverRect = hover;
  m_hover = false;
  m_parts.Load(partsPicture);
  return m_page.Load(pagePicture);
}

bool BGM_RadioButtonListener::HitTest(ZelSDK::GUIPoint pos, bool) {
  // The area is 18 pixels high while the items stand 22 apart, so neighbours in a column never
  // both answer.
  return pos.x >= 0 && pos.x < 270 && pos.y >= 0 && pos.y < 18;
}

void BGM_RadioButtonListener::Draw(ZelSDK::GUIPoint pos, ZelSDK::CRenderDevice* device, bool checked) {
  if (!device) return;
  const ZelSDK::Vector2 at{static_cast<float>(pos.x), static_cast<float>(pos.y)};
  // A disabled item returns here, so neither its strip nor the selection bar is drawn.
  if (GetOwner() && !GetOwner()->IsEnabled()) {
    device->DrawTexture(at, m_parts, {0, 250, 125, 275}, {0.0f, 0.0f}, 255);
    return;
  }
  // The bar has to be filled before the strip is drawn, or it would tint the text from above.
  if (checked) {
    const ZelSDK::Color bar{234, 255, 31, 76};  // blue, green, red, alpha
    device->FillRect({at.x, at.y + 1.0f}, {270.0f, 20.0f}, bar, bar, bar, bar);
  }
  device->DrawTexture(at, m_page, m_hover ? m_hoverRect : m_normal, {0.0f, 0.0f}, 255);
}

bool BGM_ButtonListener::HitTest(ZelSDK::GUIPoint point) {
  if (!m_circle) return CMenuImageButtonListener::HitTest(point);
  // The circle's centre is (16, 16), and comparing squares avoids a root. At (16, 31) the sum is
  // 225, a hit; at (16, 32) it is 256, a miss.
  const int dx = point.x - 16, dy = point.y - 16;
  return dx * dx + dy * dy < 256;
}

// --- scene

int CSceneBGMImpl::Init(CGameApplication* application, CSceneBase* wrapper,
                        const std::shared_ptr<CSceneInputBase>& input) {
  (void)input;
  // On failure nothing else is set up, and the null application keeps Update and Draw idle.
  if (!Attach(application, wrapper)) return 1;
  m_background.Load("system\\BGM\\BG.bmp");
  m_parts.Load(kPartsPicture);
  // Must come before the first Add, because only controls added afterwards receive the input and
  // the handler.
  BindControls(m_controls);
  m_controls.Add(kTrackList, &m_tracks);
  m_controls.Add(kTransport, &m_transport);
  BuildButtons<BGM_ButtonListener>(m_controls, m_buttons, kButtonRows, kPartsPicture);
  // The cast holds because BuildButtons has just given each of these buttons a BGM_ButtonListener.
  // The back button at index 2 keeps its rectangular test.
  for (int i = 0; i < 2; ++i)
    static_cast<BGM_ButtonListener*>(m_buttons[i].GetListener())->SetCircle(true);
  m_transport.SetItemCount(3);
  for (int i = 0; i < 3; ++i) {
    const TransportRow& row = kTransportRows[i];
    auto look = std::make_shared<BGM_RadioButtonListener2>();
    look->Setup(kPartsPicture, row.normal, row.hover, row.selected);
    m_transport.SetItemListener(i, look);
    m_transport.SetItemPosition(i, row.x, row.y);
  }
  for (int i = 0; i < 2; ++i) {
    const PageButtonRow& row = kPageButtonRows[i];
    auto look = std::make_shared<BGM_ButtonListener2>();
    const ZelSDK::Rect& hover = row.looks.hover;
    // The hit area takes its size from the hover piece, 270 - 240 = 30 by 60 - 30 = 30, and starts
    // at the button's own corner because the hot spot is zero.
    look->SetUp(kPartsPicture, row.looks, {0, 0}, {0, 0, hover.right - hover.left, hover.bottom - hover.top});
    m_pageButtons[i].SetListener(look);
    m_pageButtons[i].SetPosition(row.x, row.y);
    m_controls.Add(row.id, &m_pageButtons[i]);
  }
  ShowPage(0);
  m_tracks.Select(0);
  m_transport.Select(kStop);
  m_track = 0;
  m_state = kStopped;
  // There is nothing to pause yet; Play enables the item.
  m_transport.SetItemState(kPause, false, true);
  application->GetBGMChannel().PlayTrack(kFade, -1, 0, true);
  application->GetMouse().SetCursorKind(0);
  return 0;
}

// The range test comes first and guards the array access. Step and ShowPage both rely on this
// answer.
bool CSceneBGMImpl::IsHeard(int track) const {
  return track >= 0 && track < kTrackCount && m_application->GetSystemData().IsBGMHeard(kTrackRows[track]);
}

// Rebuilds the whole list for page 0 or 1; other values would index outside the page tables. The
// current track and the music are left alone, so turning pages does not change what is heard.
void CSceneBGMImpl::ShowPage(int page) {
  const int count = kPageItems[page];
  m_pageButtons[page].SetState(false, true);
  // With two pages, 1 - page is the other one, so exactly one page button is enabled.
  m_pageButtons[1 - page].SetState(true, true);
  m_tracks.SetItemCount(count);
  for (int k = 0; k < count; ++k) {
    const TrackItemRow row = ItemOfPage(page, k);
    auto look = std::make_shared<BGM_RadioButtonListener>();
    look->SetUp(kPagePictures[page], kPartsPicture, row.normal, row.hover);
    m_tracks.SetItemListener(k, look);
    m_tracks.SetItemPosition(k, row.x, row.y);
    // Item 5 of page 1 is track 24 + 5 = 29. A piece not yet heard stays visible but disabled.
    m_tracks.SetItemState(k, IsHeard(page * kPageSize + k), true);
  }
  // If the current track is on the other page, nothing is selected here. Track 30 gives page 1,
  // item 6, so page 0 would get -1.
  const bool onPage = m_track / kPageSize == page;
  m_tracks.Select(onPage ? m_track % kPageSize : -1);
  m_page = page;
}

// Starts m_track, which must already be a valid track. The old m_state decides how to start, so it
// is read before it is overwritten.
void CSceneBGMImpl::Play() {
  CBGMChannel& bgm = m_application->GetBGMChannel();
  const int row = kTrackRows[m_track];
  if (m_state == kPlaying)
    bgm.PlayTrack(kFade, row, 0, true);  // cross-fade from the piece that plays
  else
    bgm.Play(row, 0, true);
  m_state = kPlaying;
  m_transport.Select(kPlay);
  // A running piece can be paused, so the item that stop disabled is opened again.
  m_transport.SetItemState(kPause, true, true);
}

int AnswerPlayerControl(int item, int state, CBGMChannel& bgm, ZelSDK::CGUIRadioButton& controls,
                        const std::function<void()>& play) {
  // These values mirror the scene's Transport and PlayState enums and must stay equal to them,
  // since both sides exchange plain ints.
  enum { kStop = 0, kPlay = 1, kPause = 2 };
  enum { kStopped = 0, kPlaying = 1, kPaused = 2 };
  switch (item) {
    case kStop:
      bgm.Stop();
      controls.SetItemState(kPause, false, true);
      return kStopped;
    case kPlay:
      // From the paused state this calls play and does not resume; resuming belongs to the pause
      // item.
      if (state != kPlaying) play();
      return kPlaying;
    case kPause:
      if (state == kStopped) {
        play();
        return kPlaying;
      }
      if (state == kPlaying) {
        // Stop and pause make the same call on the channel. Only the returned state records that a
        // later pause click should resume.
        bgm.Stop();
        controls.SetItemState(kPause, true, true);
        return kPaused;
      }
      controls.Select(kPlay);
      bgm.Resume();
      return kPlaying;
    default:
      return state;
  }
}

void CSceneBGMImpl::OnTransport(int item) {
  // The callback may set m_state to playing during the call; the returned value is then the same,
  // so the assignment does not undo it.
  m_state = AnswerPlayerControl(item, m_state, m_application->GetBGMChannel(), m_transport, [this] { Play(); });
}

// Looks for the nearest heard track in one direction, which must be -1 or 1, as zero would never
// advance. There is no wrap at either end. From track 23 with direction 1, if 24 is unheard and 25
// is heard, the result is track 25: page 1, item 1.
void CSceneBGMImpl::Step(int direction) {
  int found = -1;
  for (int t = m_track + direction; t >= 0 && t < kTrackCount; t += direction) {
    if (IsHeard(t)) {
      found = t;
      break;
    }
  }
  // With no heard track that way, selection, page and music all stay as they are.
  if (found < 0) return;
  // Set before ShowPage, which reads it to choose the selected item.
  m_track = found;
  ShowPage(found >= kPageSize ? 1 : 0);
  m_tracks.Select(found % kPageSize);
  // When stopped, only the selection moves. A paused player starts the new piece at once.
  if (m_state == kPlaying || m_state == kPaused) Play();
}

void CSceneBGMImpl::Update() {
  if (!m_application) return;
  if (IsRightPressed()) {
    Finish(kSoundCancel);
    // Returning here keeps the controls from acting in the same update that ends the scene.
    return;
  }
  m_controls.Update();
}

void CSceneBGMImpl::Draw(ZelSDK::CRenderDevice* device) {
  if (!m_application) return;
  DrawScreenPicture(device, m_background);
  m_controls.Draw(device);
  if (m_page == 0)
    DrawPiece(device, m_parts, 520, 50, 240, 120, 300, 150);
  else
    DrawPiece(device, m_parts, 520, 50, 240, 150, 300, 180);
}

void CSceneBGMImpl::OnGuiEvent(int id, int event) {
  if (event == ZelSDK::kGUIEventSelectionChanged) {
    // An empty selection is negative and must not be turned into a track number.
    if (id == kTrackList && m_tracks.GetSelected() >= 0) {
      // The list knows only its own items, so the page offset is added: item 3 of page 1 is track
      // 27.
      m_track = m_page * kPageSize + m_tracks.GetSelected();
      Play();
    } else if (id == kTransport) {
      OnTransport(m_transport.GetSelected());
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
      Finish(kSoundCancel);
      break;
    case kPage1:
      ShowPage(0);
      break;
    case kPage2:
      ShowPage(1);
      break;
    default:
      break;
  }
}

}  // namespace ZelGame
