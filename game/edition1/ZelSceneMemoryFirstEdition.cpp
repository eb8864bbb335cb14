/*
 * Runs two menu pages joined by the scene manager: one turns a clicked standing character into a
 * number, the next shows that character's replay entries. On the first page a control id passes
 * through kCharacterOfId into m_result, which GetOutput copies out. On the second, Init settles
 * the character and registers the controls once, and BuildList re-dresses the same slots at the
 * start and after a tab change. A click on an entry or on back stores the result before it ends
 * the page.
 */
#include "edition1/ZelSceneMemoryFirstEdition.h"

#include <cstdio>
#include <string>

#include "Graphic/ZelRenderDevice.h"
#include "edition1/ZelSceneRecordsFirstEdition.h"
#include "scene/menu/ZelSceneMenuRecords.h"
#include "shell/ZelGameApplication.h"

namespace ZelGame {
namespace {

constexpr const char* kChoiceParts = "system\\memory\\parts01.png";
constexpr const char* kListParts = "system\\Memory2\\parts01.png";
constexpr const char* kFifthList = "system\\Memory2\\menu_etc1.png";

// The character each choice control stands for (ids 0..5; 5 is back).
constexpr int kCharacterOfId[CSceneMemory1Impl::kBackId + 1] = {0, 2, 4, 1, 3, 5};

// An entry of a replay list: where it stands and which strip of the list picture it shows.
struct ListEntry {
  int y;
  int strip;  // 1 or 2
};
struct ReplayList {
  int count;
  ListEntry entries[CSceneMemory2Impl::kSlotCount];
};
constexpr int kListX = 270;
constexpr ReplayList kTwoEntries = {2, {{180, 1}, {230, 2}}};
// The entries stand 50 apart from y 80 down. The first page fills all five slots and the second
// three; BuildList switches off the slots left over, and a page can't hold more than kSlotCount
// entries.
constexpr ReplayList kFifthPages[2] = {{5, {{80, 1}, {130, 2}, {180, 1}, {230, 2}, {280, 2}}},
                                       {3, {{80, 1}, {130, 2}, {180, 1}}}};
constexpr int kFifthCharacter = 4;

// The page tabs of the fifth character's list.
constexpr PageTabRow kPageTabs[2] = {
    {250, 400, {0, 224, 40, 264}, {0, 272, 40, 312}, {0, 320, 40, 360}},
    {300, 400, {64, 224, 104, 264}, {64, 272, 104, 312}, {64, 320, 104, 360}},
};

// Characters 0 to 3 index the word table and character 4 has a picture of its own, so 1 gives
// system\Memory2\menu_yuki.png. Another number would read outside the table; Init lets only 0 to 4
// through.
std::string ListPicture(int character) {
  if (character == kFifthCharacter) return kFifthList;
  return std::string("system\\Memory2\\menu_") + kMemoryListWords[character] + ".png";
}

}  // namespace

const char* const kMemoryListWords[kMemoryListWordCount] = {"sayo", "yuki", "kana", "hina"};

// The rows run from left to right in character order, yet their first numbers are control ids: 0,
// 3, 1, 4, 2, which kCharacterOfId turns back into characters 0, 1, 2, 3, 4. Change a row's id and
// that table together.
const StandButtonRow CSceneMemory1Impl::kRows[kCharacterCount] = {
    {0, -50, 0, {0, 145, 150, 400},
     {"system\\memory\\Stand0101.png", "system\\memory\\Stand0103.png", "system\\memory\\Stand0102.png"}, true},
    {3, 100, 0, {20, 145, 120, 400},
     {"system\\memory\\Stand0201.png", "system\\memory\\Stand0203.png", "system\\memory\\Stand0202.png"}, false},
    {1, 230, 0, {20, 145, 120, 400},
     {"system\\memory\\Stand0301.png", "system\\memory\\Stand0303.png", "system\\memory\\Stand0302.png"}, true},
    {4, 383, 0, {20, 145, 120, 400},
     {"system\\memory\\Stand0401.png", "system\\memory\\Stand0403.png", "system\\memory\\Stand0402.png"}, true},
    {2, 490, 0, {20, 145, 120, 400},
     {"system\\memory\\Stand0501.png", "system\\memory\\Stand0503.png", "system\\memory\\Stand0502.png"}, false},
};

// --- choice of character

int CSceneMemory1Impl::Init(CGameApplication* application, CSceneBase* wrapper,
                            const std::shared_ptr<CSceneInputBase>& input) {
  (void)input;
  return OpenChoice(application, wrapper, kChoiceParts, kRows) ? 0 : 1;
}

void CSceneMemory1Impl::GetOutput(std::shared_ptr<CSceneOutputBase>& output) {
  auto result = std::make_shared<CSceneMemoryOutput>();
  result->entry = m_result;
  output = result;
}

void CSceneMemory1Impl::Draw(ZelSDK::CRenderDevice* device) {
  if (m_application) DrawChoice(device);
}

void CSceneMemory1Impl::OnGuiEvent(int id, int event) {
  const int chosen = ChoiceOf(id, event);
  // A negative choice means the event decided nothing, and the earlier result stands.
  if (chosen >= 0) m_result = kCharacterOfId[chosen];
}

// --- replay list of one character

int CSceneMemory2Impl::Init(CGameApplication* application, CSceneBase* wrapper,
                            const std::shared_ptr<CSceneInputBase>& input) {
  if (!Open(application, wrapper, kBonusPageBackground, kListParts)) return 1;
  // No input (a direct start), or a character without a list, shows the first character.
  auto in = std::dynamic_pointer_cast<CSceneMemory2Input>(input);
  m_character = in && in->character >= 0 && in->character <= kFifthCharacter ? in->character : 0;
  char name[64];
  // The picture names count from 1: character 0 loads Chara01.png, character 4 Chara05.png.
  std::snprintf(name, sizeof name, "system\\Memory2\\Chara%02d.png", m_character + 1);
  m_characterPicture.Load(name);
  BuildPageButton(m_controls, m_back, kBackId, 430, 400, kListParts, {0, 160, 190, 186}, {0, 192, 190, 218});
  // Slots are registered with a blank listener and switched off, so their ids stay fixed and
  // BuildList need only swap looks, positions and states.
  for (int k = 0; k < kSlotCount; ++k) {
    m_slots[k].SetListener(std::make_shared<ZelSDK::CGUIButton::Listener>());
    m_slots[k].SetState(false, false);
    m_controls.Add(kFirstSlotId + k, &m_slots[k]);
  }
  const int tabs = m_character == kFifthCharacter ? 2 : 1;
  BuildPageTabs(m_pages, kPageTabs, tabs, kListParts);
  m_controls.Add(kPagesId, &m_pages);
  if (tabs == 1) m_pages.SetState(false, false);
  BuildList(0);
  m_result = -1;
  return 0;
}

void CSceneMemory2Impl::BuildList(int page) {
  const bool fifth = m_character == kFifthCharacter;
  const ReplayList& list = fifth ? kFifthPages[page == 1 ? 1 : 0] : kTwoEntries;
  const std::string picture = ListPicture(m_character);
  for (int k = 0; k < kSlotCount; ++k) {
    if (k < list.count) {
      // Strip 2 gives top 32: the first rectangle is rows 32 to 64 of the picture, and the other
      // two share rows 288 to 320.
      const int top = list.entries[k].strip == 1 ? 0 : 32;
      auto look = std::make_shared<Memory1_ButtonListener2>();
      look->SetUpButtonRects(picture, {0, top, 312, top + 32}, {0, 256 + top, 312, 288 + top},
                             {0, 256 + top, 312, 288 + top});
      m_slots[k].SetListener(std::move(look));
      m_slots[k].SetPosition(kListX, list.entries[k].y);
      m_slots[k].SetState(true, true);
    } else {
      // A blank listener drops the look a former page gave this slot; going from the fifth
      // character's first page to the second clears slots 3 and 4.
      m_slots[k].SetListener(std::make_shared<ZelSDK::CGUIButton::Listener>());
      m_slots[k].SetState(false, false);
    }
  }
  m_pages.Select(page);
}

void CSceneMemory2Impl::GetOutput(std::shared_ptr<CSceneOutputBase>& output) {
  auto result = std::make_shared<CSceneMemory2Output>();
  result->result = m_result;
  output = result;
}

void CSceneMemory2Impl::Draw(ZelSDK::CRenderDevice* device) {
  if (!m_application) return;
  DrawScreenPicture(device, m_background);
  DrawPageCharacter(device, m_characterPicture);
  m_controls.Draw(device);
  DrawPageStrips(device, m_parts, 96, 147);
}

void CSceneMemory2Impl::OnGuiEvent(int id, int event) {
  if (event == ZelSDK::kGUIEventSelectionChanged && id == kPagesId) {
    BuildList(m_pages.GetSelected());
  } else if (event == ZelSDK::kGUIEventClick) {
    if (id == kBackId) {
      m_result = -1;
      Finish(kSoundCancel);
    } else if (id >= kFirstSlotId && id < kFirstSlotId + kSlotCount) {
      // Each entry gives the same 0; which slot was clicked isn't kept.
      m_result = 0;
      Finish(kSoundDecide);
    }
  }
}

}  // namespace ZelGame
