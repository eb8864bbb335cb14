/*
 * Runs two linked menu scenes: a two-tab list of characters and the page viewer of one character.
 * Each Init attaches to the application, registers its controls under fixed ids and reads a
 * character number from the input record; Update polls the right button before the controls, and
 * OnGuiEvent turns the ids back into actions. The list stores its choice in an output record
 * before it finishes, while the viewer builds its record when asked. Unlock flags come from the
 * system data and decide which entries and arrows respond.
 */
#include "scene/menu/ZelSceneCharaData.h"

#include <cstdio>

#include "Auxiliary/ZelEdition.h"
#include "Graphic/ZelRenderDevice.h"
#include "scene/menu/ZelSceneMenuRecords.h"
#include "shell/ZelGameApplication.h"
#include "shell/ZelSystemData.h"

namespace ZelGame {
namespace {

constexpr const char* kParts1 = "system\\CharaData\\parts01.png";
constexpr const char* kParts2 = "system\\CharaData\\parts02.png";

// Rectangles are left, top, right, bottom. The locked label is a 42 by 42 piece; name and hover of
// a row have equal sizes, so hovering does not move the label.
struct CharaLabels {
  ZelSDK::Rect locked, name, hover;
};

// Per character: the locked label in the first parts picture, the name and its hover look in the second.
constexpr CharaLabels kLabels[CSceneCharaDataImpl::kCharaCount] = {
    {{0, 250, 42, 292}, {0, 0, 145, 42}, {450, 0, 595, 42}},
    {{0, 300, 42, 342}, {0, 50, 145, 92}, {450, 50, 595, 92}},
    {{0, 350, 42, 392}, {0, 100, 145, 142}, {450, 100, 595, 142}},
    {{0, 400, 42, 442}, {0, 300, 200, 342}, {450, 300, 650, 342}},
    {{0, 450, 42, 492}, {0, 150, 145, 192}, {450, 150, 595, 192}},
    {{50, 250, 92, 292}, {0, 200, 145, 242}, {450, 200, 595, 242}},
    {{50, 300, 92, 342}, {0, 250, 145, 292}, {450, 250, 595, 292}},
    {{50, 350, 92, 392}, {150, 0, 295, 42}, {600, 0, 745, 42}},
    {{50, 400, 92, 442}, {150, 50, 295, 92}, {600, 50, 745, 92}},
    {{50, 450, 92, 492}, {150, 100, 295, 142}, {600, 100, 745, 142}},
    {{100, 250, 142, 292}, {150, 150, 295, 192}, {600, 150, 745, 192}},
    {{100, 300, 142, 342}, {150, 200, 295, 242}, {600, 200, 745, 242}},
    {{100, 350, 142, 392}, {150, 250, 295, 292}, {600, 250, 745, 292}},
    {{100, 400, 142, 442}, {300, 300, 445, 342}, {750, 300, 895, 342}},
    {{100, 450, 142, 492}, {300, 0, 445, 42}, {750, 0, 895, 42}},
    {{150, 250, 192, 292}, {300, 50, 445, 92}, {750, 50, 895, 92}},
    {{150, 300, 192, 342}, {300, 100, 445, 142}, {750, 100, 895, 142}},
    {{150, 350, 192, 392}, {300, 150, 445, 192}, {750, 150, 895, 192}},
    {{150, 400, 192, 442}, {300, 200, 445, 242}, {750, 200, 895, 242}},
    {{150, 450, 192, 492}, {300, 250, 445, 292}, {750, 250, 895, 292}},
    {{250, 250, 292, 292}, {0, 350, 180, 392}, {500, 350, 680, 392}},
    {{250, 300, 292, 342}, {0, 400, 180, 442}, {500, 400, 680, 442}},
    {{250, 350, 292, 392}, {0, 450, 180, 492}, {500, 450, 680, 492}},
    {{250, 400, 292, 442}, {0, 500, 180, 542}, {500, 500, 680, 542}},
    {{250, 450, 292, 492}, {0, 550, 180, 592}, {500, 550, 680, 592}},
    {{300, 250, 342, 292}, {0, 600, 180, 642}, {500, 600, 680, 642}},
    {{300, 300, 342, 342}, {0, 650, 180, 692}, {500, 650, 680, 692}},
    {{300, 350, 342, 392}, {200, 350, 325, 392}, {700, 350, 825, 392}},
    {{300, 400, 342, 442}, {200, 400, 325, 442}, {700, 400, 825, 442}},
    {{300, 450, 342, 492}, {200, 450, 325, 492}, {700, 450, 825, 492}},
    {{350, 250, 392, 292}, {200, 500, 325, 542}, {700, 500, 825, 542}},
    {{350, 300, 392, 342}, {200, 550, 325, 592}, {700, 550, 825, 592}},
    {{350, 350, 392, 392}, {200, 600, 325, 642}, {700, 600, 825, 642}},
    {{350, 400, 392, 442}, {200, 650, 325, 692}, {700, 650, 825, 692}},
    {{350, 450, 392, 492}, {350, 350, 490, 392}, {850, 350, 990, 392}},
    {{400, 250, 442, 292}, {350, 400, 475, 442}, {850, 400, 975, 442}},
    {{400, 300, 442, 342}, {350, 450, 475, 492}, {850, 450, 975, 492}},
    {{400, 350, 442, 392}, {350, 500, 475, 542}, {850, 500, 975, 542}},
    {{400, 400, 442, 442}, {350, 550, 475, 592}, {850, 550, 975, 592}},
};

// Character 20's other two label pairs (name, hover), by its picture variant 1 and 2.
constexpr ZelSDK::Rect kVariantLabels[2][2] = {
    {{350, 600, 475, 642}, {850, 600, 975, 642}},
    {{350, 650, 475, 692}, {850, 650, 975, 692}},
};
// This equals kSecondTabFirst, so the character with several labels is also the first entry of the
// second tab. The two constants are used independently.
constexpr int kVariantCharacter = 20;

// One tab: its place on the screen and its three pieces in the first parts picture, passed to the
// look in this order.
struct TabRow {
  int x, y;
  ZelSDK::Rect normal, hover, selected;
};
constexpr TabRow kTabRows[2] = {
    {320, 50, {0, 100, 144, 136}, {0, 50, 144, 86}, {0, 0, 144, 36}},
    {465, 50, {150, 100, 294, 136}, {150, 50, 294, 86}, {150, 0, 294, 36}},
};

// Character 19 is the last on tab 0 and character 20 the first on tab 1, so the tabs hold 20 and
// 19 entries.
int TabOf(int character) { return character < CSceneCharaDataImpl::kSecondTabFirst ? 0 : 1; }

}  // namespace

// --- list entry

void CharaDataList_CharaButtonListener::SetUp(int character, bool unlocked, int variant) {
  // The unlock state and variant are copied here, so the look does not follow later changes in the
  // system data until SetUp runs again.
  m_character = character;
  m_unlocked = unlocked;
  m_variant = variant;
  m_hover = false;
  m_parts1.Load(kParts1);
  m_parts2.Load(kParts2);
}

// The point is relative to the entry. The area is half-open, 200 by 42, which leaves gaps of 10
// pixels between the columns and 7 between the rows placed by EntryPosition.
bool CharaDataList_CharaButtonListener::HitTest(ZelSDK::GUIPoint point) {
  return point.x >= 0 && point.x < 200 && point.y >= 0 && point.y < 42;
}

void CharaDataList_CharaButtonListener::Draw(ZelSDK::GUIPoint position, ZelSDK::CRenderDevice* device) {
  // The range check protects the kLabels lookup below.
  if (!device || m_character < 0 || m_character >= CSceneCharaDataImpl::kCharaCount) return;
  const ZelSDK::Vector2 at{static_cast<float>(position.x), static_cast<float>(position.y)};
  const CharaLabels& labels = kLabels[m_character];
  // A locked entry returns before the hover choice, so it looks the same under the pointer. The
  // mark stands right of the 42-pixel label, 8 pixels lower because it is only 25 high.
  if (!m_unlocked) {
    device->DrawTexture(at, m_parts1, labels.locked, {0.0f, 0.0f}, 255);
    device->DrawTexture({at.x + 50.0f, at.y + 8.0f}, m_parts1, {300, 100, 420, 125}, {0.0f, 0.0f}, 255);
    return;
  }
  const ZelSDK::Rect* name = &labels.name;
  const ZelSDK::Rect* hover = &labels.hover;
  // Variant 1 uses row 0 and variant 2 row 1 of the extra table. Variant 0 keeps the pair from
  // kLabels.
  if (m_character == kVariantCharacter && (m_variant == 1 || m_variant == 2)) {
    name = &kVariantLabels[m_variant - 1][0];
    hover = &kVariantLabels[m_variant - 1][1];
  }
  device->DrawTexture(at, m_parts2, m_hover ? *hover : *name, {0.0f, 0.0f}, 255);
}

// --- list

const MenuButtonRow CSceneCharaDataImpl::kBackRow[1] = {{0, 450, 400, 300, 50, 500, 75, 300, 0, 500, 25}};

// Fills columns of seven from top to bottom, counting from the first character of the tab.
// Character 28 has k = 8, so it stands in the second column, second row, at 243, 138. Both tabs
// use the same places, which is why ShowTab must hide the other tab's entries.
ZelSDK::GUIPoint CSceneCharaDataImpl::EntryPosition(int character) {
  const int k = character < kSecondTabFirst ? character : character - kSecondTabFirst;
  return {k < 7 ? 33 : k < 14 ? 243 : 453, 89 + 49 * (k % 7)};
}

// Flag 3 is tested first so that it wins when both flags are set. It reads through m_application,
// so Init calls it only after Attach.
int CSceneCharaDataImpl::CharacterVariant() const {
  const CSystemData& data = m_application->GetSystemData();
  if (data.GetChapterFlag(3)) return 2;
  if (data.GetChapterFlag(2)) return 1;
  return 0;
}

int CSceneCharaDataImpl::Init(CGameApplication* application, CSceneBase* wrapper,
                              const std::shared_ptr<CSceneInputBase>& input) {
  if (!Attach(application, wrapper)) return 1;
  m_background.Load("system\\CharaData\\bg.bmp");
  m_parts1.Load(kParts1);
  m_parts2.Load(kParts2);
  BindControls(m_controls);
  BuildButtons<CharaDataList_ButtonListener>(m_controls, m_back, kBackRow, kParts1);
  m_tabs.SetItemCount(2);
  for (int t = 0; t < 2; ++t) {
    auto look = std::make_shared<CharaData_CRadioButtonCheckListener>();
    look->Setup(kParts1, kTabRows[t].normal, kTabRows[t].hover, kTabRows[t].selected);
    m_tabs.SetItemListener(t, look);
    m_tabs.SetItemPosition(t, kTabRows[t].x, kTabRows[t].y);
  }
  m_controls.Add(kTabGroupId, &m_tabs);
  const CSystemData& data = application->GetSystemData();
  const int variant = CharacterVariant();
  // Control ids run from kFirstListId in character order, and OnGuiEvent subtracts the same
  // constant to find the character. Only character 20 is given a variant.
  for (int c = 0; c < kCharaCount; ++c) {
    auto look = std::make_shared<CharaDataList_CharaButtonListener>();
    look->SetUp(c, data.IsCharaUnlocked(c), c == kVariantCharacter ? variant : 0);
    m_entries[c].SetListener(look);
    const ZelSDK::GUIPoint at = EntryPosition(c);
    m_entries[c].SetPosition(at.x, at.y);
    m_controls.Add(kFirstListId + c, &m_entries[c]);
  }
  // A missing record or one of another type gives a null pointer here, and the list then opens
  // with character 0 on the first tab. A page of 25 opens the second tab.
  const auto* in = dynamic_cast<const CSceneCharaDataInput*>(input.get());
  const int character = in ? in->page : 0;
  m_selected = character >= 0 && character < kCharaCount ? character : 0;
  ShowTab(in && character >= kSecondTabFirst ? 1 : 0);
  return 0;
}

// The first argument of SetState enables an entry and the second shows it. A locked character of
// the current tab therefore stays visible but disabled, unless the edition enables all; entries of
// the other tab are both hidden and disabled.
void CSceneCharaDataImpl::ShowTab(int tab) {
  const CSystemData& data = m_application->GetSystemData();
  // In the edition whose tabs enable all their rows, a locked character is drawn locked and still opens.
  const bool all = ZelSDK::Edition().charaTabEnablesAll;
  for (int c = 0; c < kCharaCount; ++c) {
    if (TabOf(c) == tab)
      m_entries[c].SetState(all || data.IsCharaUnlocked(c), true);
    else
      m_entries[c].SetState(false, false);
  }
  // The radio group is set as well, because Init opens a tab without a click on it.
  m_tab = tab;
  m_tabs.Select(tab);
}

// Must run before Finish, since GetOutput only hands over what is stored here. When going back,
// page still carries m_selected, the character the list was opened with, and back tells the two
// cases apart.
void CSceneCharaDataImpl::MakeOutput(bool back) {
  auto result = std::make_shared<CSceneCharaDataOutput>();
  result->page = m_selected;
  result->back = back ? 1 : 0;
  m_output = result;
}

// The pointer stays null until MakeOutput has run.
void CSceneCharaDataImpl::GetOutput(std::shared_ptr<CSceneOutputBase>& output) { output = m_output; }

void CSceneCharaDataImpl::Update() {
  if (!m_application) return;
  // The right button is handled first and returns, so a click in the same update cannot also
  // choose an entry.
  if (IsRightPressed()) {
    MakeOutput(true);
    Finish(kSoundCancel);
    return;
  }
  m_controls.Update();
}

void CSceneCharaDataImpl::Draw(ZelSDK::CRenderDevice* device) {
  if (!m_application) return;
  DrawScreenPicture(device, m_background);
  m_controls.Draw(device);
}

void CSceneCharaDataImpl::OnGuiEvent(int id, int event) {
  if (event == ZelSDK::kGUIEventSelectionChanged && id == kTabGroupId) {
    const int tab = m_tabs.GetSelected();
    if (tab != 0 && tab != 1) return;
    // The sound is played only when the tab really changes; ShowTab runs either way and sets the
    // entries again.
    if (tab != m_tab) PlaySound(kSoundDecide);
    ShowTab(tab);
    return;
  }
  if (event != ZelSDK::kGUIEventClick) return;
  if (id == 0) {
    MakeOutput(true);
    Finish(kSoundCancel);
  } else if (id >= kFirstListId && id < kFirstListId + kCharaCount) {
    m_selected = id - kFirstListId;
    MakeOutput(false);
    Finish(kSoundDecide);
  }
}

// --- pages

namespace {

// Every piece is 40 by 40, taken from right to left out of one strip, so the hot spot of 20, 20
// used in Init is its middle.
const CMenuStateButtonListener::Looks kArrowLooks[2] = {
    {{120, 200, 160, 240}, {80, 200, 120, 240}, {40, 200, 80, 240}, {0, 200, 40, 240}},      // previous
    {{280, 200, 320, 240}, {240, 200, 280, 240}, {200, 200, 240, 240}, {160, 200, 200, 240}},  // next
};
// The arrows stand on either side of the page indicator, whose pieces cover x 512 to 559 in Draw.
constexpr ZelSDK::GUIPoint kArrowPositions[2] = {{505, 148}, {565, 148}};
// The strip has cells for 1 to 9 and none for 0.
constexpr int kDigitCells = 9;

}  // namespace

int CSceneCharaData2Impl::Init(CGameApplication* application, CSceneBase* wrapper,
                               const std::shared_ptr<CSceneInputBase>& input) {
  if (!Attach(application, wrapper)) return 1;
  m_parts.Load(kParts1);
  BindControls(m_controls);
  BuildButtons<CharaDataList2_ButtonListener>(m_controls, m_back, CSceneCharaDataImpl::kBackRow, kParts1);
  for (int i = 0; i < 2; ++i) {
    auto look = std::make_shared<CharaDataList2_ButtonListener2>();
    // Drawn about their position or from it; the hit area stays around the position either way.
    const ZelSDK::GUIPoint hot = ZelSDK::Edition().charaArrowsCentred ? ZelSDK::GUIPoint{20, 20} : ZelSDK::GUIPoint{0, 0};
    look->SetUp(kParts1, kArrowLooks[i], hot, {-9, -9, 9, 9});
    m_arrows[i].SetListener(look);
    m_arrows[i].SetPosition(kArrowPositions[i].x, kArrowPositions[i].y);
    // Ids kPrevious and kNext follow each other, so the array index is the id minus kPrevious;
    // GetArrow relies on this.
    m_controls.Add(kPrevious + i, &m_arrows[i]);
  }
  const auto* in = dynamic_cast<const CSceneCharaData2Input*>(input.get());
  // In the input and output records, page is the character number. m_page is the zero-based page
  // within that character. The first page is opened directly; the unlock test applies to moves
  // made from it.
  m_character = in ? in->page : 0;
  m_page = 0;
  LoadPage();
  UpdatePageButtons();
  // A character outside the table has no pages: no arrows and no indicator.
  m_severalPages = GetCharaPageCount(m_character) > 1;
  return 0;
}

// The edition's format must take two integers in this order: the character, counted from 0, and
// the page, counted from 1. A name longer than 63 characters would be cut.
void CSceneCharaData2Impl::LoadPage() {
  char name[64];
  std::snprintf(name, sizeof name, ZelSDK::Edition().charaPageFormat, m_character, m_page + 1);
  m_pagePicture.Load(name);
}

// Steps over locked pages: with three pages of which the middle one is locked, a search forward
// from page 0 returns 2. The direction must be 1 or -1, because with 0 the loop would not advance.
int CSceneCharaData2Impl::FindPage(int direction) const {
  const int count = GetCharaPageCount(m_character);
  const CSystemData& data = m_application->GetSystemData();
  for (int p = m_page + direction; p >= 0 && p < count; p += direction)
    if (data.IsCharaPageUnlocked(m_character, p)) return p;
  return -1;
}

// An arrow is hidden when there is no page on its side, and shown but disabled when pages exist
// there and all are locked. With a page count of 0 both are hidden.
void CSceneCharaData2Impl::UpdatePageButtons() {
  const int count = GetCharaPageCount(m_character);
  if (m_page == 0)
    m_arrows[0].SetState(false, false);
  else
    m_arrows[0].SetState(FindPage(-1) >= 0, true);
  if (m_page + 1 >= count)
    m_arrows[1].SetState(false, false);
  else
    m_arrows[1].SetState(FindPage(1) >= 0, true);
  m_controls.Invalidate();
}

void CSceneCharaData2Impl::GetOutput(std::shared_ptr<CSceneOutputBase>& output) {
  // Returns the character and not the page being viewed, so the list can reopen on the right tab.
  auto result = std::make_shared<CSceneCharaData2Output>();
  result->page = m_character;
  output = result;
}

void CSceneCharaData2Impl::Update() {
  if (!m_application) return;
  if (IsRightPressed()) {
    Finish(kSoundCancel);
    return;
  }
  m_controls.Update();
}

void CSceneCharaData2Impl::Draw(ZelSDK::CRenderDevice* device) {
  if (!m_application) return;
  DrawScreenPicture(device, m_pagePicture);
  m_controls.Draw(device);
  if (!m_severalPages) return;
  const int count = GetCharaPageCount(m_character);
  // The value 3 gives cell 2 and the piece from x 175 to 200. A value outside 1 to 9 draws
  // nothing.
  const auto digit = [&](int x, int value) {
    const int cell = value - 1;
    if (cell >= 0 && cell < kDigitCells) DrawPiece(device, m_parts, x, 136, 125 + 25 * cell, 150, 150 + 25 * cell, 175);
  };
  digit(512, m_page + 1);
  DrawPiece(device, m_parts, 523, 136, 100, 150, 125, 175);
  digit(534, count);
}

void CSceneCharaData2Impl::OnGuiEvent(int id, int event) {
  if (event != ZelSDK::kGUIEventClick) return;
  if (id == kBack) {
    Finish(kSoundCancel);
    return;
  }
  if (id != kPrevious && id != kNext) return;
  // The search is repeated at the click, so a click with no unlocked page on that side changes
  // nothing.
  const int page = FindPage(id == kPrevious ? -1 : 1);
  if (page < 0) return;
  // m_page must change first, because both the arrows and the picture's file name are worked out
  // from it.
  m_page = page;
  UpdatePageButtons();
  LoadPage();
  PlaySound(kSoundDecide);
}

}  // namespace ZelGame
