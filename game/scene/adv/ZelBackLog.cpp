/*
 * Collects the pages of a scene and lays them out as a scrolling list of buttons. Create wires the
 * controls to the input and to one event handler, and has to run before Show, because Layout uses
 * the looks made there. Append only stores a page; Show then sizes the slider to the entries and
 * opens on the newest. After that, slider events, arrow clicks, keys and the wheel end in Layout,
 * which refills a fixed pool of entry buttons starting at the slider's value.
 */
#include "scene/adv/ZelBackLog.h"

#include <algorithm>

#include "Graphic/ZelFont.h"
#include "Input/ZelKeyboard.h"
#include "Input/ZelMouse.h"
#include "scene/adv/ZelAdvKeys.h"
#include "Sound/ZelSoundChannelPlayer.h"
#include "scene/adv/ZelBackLogEntryButton.h"
#include "scene/adv/ZelBackLogPartButton.h"
#include "scene/adv/ZelBackLogTrack.h"

namespace ZelGame {
namespace {

// Keys repeat on the first frame held, then from the thirtieth frame every second frame.
constexpr int kRepeatInterval = 2;
constexpr int kRepeatDelay = 30;
// Stands in until Show sets the range to the real number of entries.
constexpr int kInitialRange = 10000;

}  // namespace

void CBackLog::Create(ZelSDK::CKeyboard* keyboard, ZelSDK::CMouse* mouse, std::shared_ptr<ZelSDK::IFont> font,
                      ZelSDK::CSoundChannelPlayer* voices) {
  m_keyboard = keyboard;
  m_mouse = mouse;
  m_font = std::move(font);
  m_voices = voices;
  m_manager.SetInput(keyboard, mouse, nullptr);
  // The handler holds this object's address, so the backlog must stay where it is once created.
  m_manager.SetEventHandler([this](int id, int event) { OnEvent(id, event); });

  m_slider.SetSliderListener(std::make_shared<CBackLogTrack>());
  m_slider.SetListener(std::make_shared<CBackLogPartButton>(ZelSDK::Rect{450, 0, 465, 14}, ZelSDK::Rect{450, 0, 465, 14}));
  m_slider.SetPosition(624, 0);
  m_slider.SetRange(kInitialRange);
  m_slider.SetValue(0);
  m_slider.SetState(false, false);
  m_manager.Add(kSliderId, &m_slider);

  m_close.SetListener(std::make_shared<CBackLogPartButton>(ZelSDK::Rect{360, 0, 376, 16}, ZelSDK::Rect{360, 30, 376, 46}));
  m_close.SetPosition(624, 0);
  m_manager.Add(kCloseId, &m_close);
  m_up.SetListener(std::make_shared<CBackLogPartButton>(ZelSDK::Rect{390, 0, 405, 15}, ZelSDK::Rect{390, 30, 405, 45}));
  m_up.SetPosition(625, 17);
  m_up.SetState(false, false);
  m_manager.Add(kUpId, &m_up);
  m_down.SetListener(std::make_shared<CBackLogPartButton>(ZelSDK::Rect{420, 0, 435, 15}, ZelSDK::Rect{420, 30, 435, 45}));
  m_down.SetPosition(625, 465);
  m_down.SetState(false, false);
  m_manager.Add(kDownId, &m_down);

  // The look is kept beside its button because Layout has to give it an entry and ask for its line
  // count.
  for (int i = 0; i < kEntryButtons; ++i) {
    m_entryLooks[size_t(i)] = std::make_shared<BackLogEntryButton>(m_font);
    m_entryButtons[size_t(i)].SetListener(m_entryLooks[size_t(i)]);
    m_entryButtons[size_t(i)].SetState(false, false);
    m_manager.Add(kFirstEntryId + i, &m_entryButtons[size_t(i)]);
  }
}

ZelSDK::CGUIButton& CBackLog::PartControl(int id) {
  switch (id) {
    case kUpId: return m_up;
    case kDownId: return m_down;
    default: return m_close;
  }
}

void CBackLog::Append(const std::vector<std::string>& names, const std::vector<std::string>& texts,
                      const std::vector<std::string>& voices) {
  m_entries.push_back(CBackLogEntry{names, texts, voices});
}

int CBackLog::TopEntry() const { return static_cast<int>(m_slider.GetValue()); }

// An empty log still opens, but returns before Layout, so the controls are not switched on and
// only closing is left to do.
void CBackLog::Show() {
  m_closed = false;
  if (m_entries.empty()) return;
  const int last = static_cast<int>(m_entries.size()) - 1;
  m_slider.SetRange(static_cast<int>(m_entries.size()));
  m_slider.SetValue(static_cast<unsigned int>(last));
  Layout(last);
}

// Button i shows entry first + i, and each height decides where the next one starts. With a font
// height of 20, a two-line entry at y 16 puts the next at 16 + 2 * 20 + 24 = 80. The limit tests
// an entry's top edge, so the last one may run past the bottom.
void CBackLog::Layout(int first) {
  const int height = m_font ? m_font->GetHeight() : 0;
  const int count = static_cast<int>(m_entries.size());
  int y = kTop;
  int i = 0;
  for (; i < kEntryButtons && first + i < count && y <= kBottom; ++i) {
    BackLogEntryButton& look = *m_entryLooks[size_t(i)];
    // The entry must be set before LineCount is read below, or the spacing would be that of the
    // previous entry.
    look.SetEntry(m_entries[size_t(first + i)]);
    m_entryButtons[size_t(i)].SetPosition(16, y);
    m_entryButtons[size_t(i)].SetState(true, true);
    y += height * look.LineCount() + 24;
  }
  // Buttons not needed this time would otherwise keep the entries of an earlier, longer layout.
  for (; i < kEntryButtons; ++i) m_entryButtons[size_t(i)].SetState(false, false);
  m_slider.SetState(true, true);
  m_up.SetState(true, true);
  m_down.SetState(true, true);
  m_manager.Invalidate();
}

void CBackLog::Close() {
  m_closed = true;
  if (m_voices) m_voices->FadeOutAll();
}

// Needs at least one entry, since the clamp's upper bound would be -1 without any. Stepping up
// from entry 0 asks for -1 and stays at 0.
void CBackLog::ScrollTo(int first) {
  const int last = static_cast<int>(m_entries.size()) - 1;
  first = std::clamp(first, 0, last);
  m_slider.SetValue(static_cast<unsigned int>(first));
  Layout(first);
}

void CBackLog::OnEvent(int id, int event) {
  if (id >= kFirstEntryId && id < kFirstEntryId + kEntryButtons) {
    if (event != ZelSDK::kGUIEventClick) return;
    // The id counts from the top of the screen: with entry 7 at the top, id 103 is entry 10.
    const size_t entry = static_cast<size_t>(TopEntry() + id - kFirstEntryId);
    if (entry < m_entries.size() && !m_entries[entry].voices.empty() && m_voices) {
      m_voices->LoadList(m_entries[entry].voices);
      m_voices->PlayAll();
    }
    return;
  }
  if (id == kSliderId) {
    if (event == ZelSDK::kGUIEventValueChanged) Layout(TopEntry());
    return;
  }
  if (event != ZelSDK::kGUIEventClick) return;
  if (id == kCloseId) {
    Close();
  } else if (id == kUpId) {
    ScrollTo(TopEntry() - 1);
  } else if (id == kDownId) {
    ScrollTo(TopEntry() + 1);
  }
}

void CBackLog::Update() {
  if ((m_mouse && m_mouse->IsRightPressed()) || (m_keyboard && m_keyboard->IsPressed(AdvKey::kEscape))) {
    Close();
    return;
  }
  m_manager.Update();
  // With no entries there is nothing to scroll.
  if (m_closed || m_entries.empty() || !m_keyboard) return;
  const int wheel = m_mouse ? m_mouse->GetWheelDelta() : 0;
  auto repeat = [this](int key) { return m_keyboard->IsRepeat(key, kRepeatInterval, kRepeatDelay); };
  const int top = TopEntry();
  int first = top;
  // One step per frame at most, whatever the size of the wheel delta; up wins when both directions
  // are held.
  if (repeat(AdvKey::kUp) || repeat(AdvKey::kPageUp) || wheel > 0) {
    first = top - 1;
  } else if (repeat(AdvKey::kDown)) {
    first = top + 1;
  } else if (repeat(AdvKey::kPageDown) || wheel < 0) {
    first = top + 1;
  } else {
    return;
  }
  ScrollTo(first);
}

void CBackLog::Draw(ZelSDK::CRenderDevice* device) { m_manager.Draw(device); }

}  // namespace ZelGame
