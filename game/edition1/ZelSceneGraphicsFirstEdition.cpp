/*
 * Implements three gallery pages: a choice of character, that character's thumbnails, and a
 * viewer. Each Init opens the shared page base first and returns 1 if that fails, then loads its
 * pictures and adds its controls. GUI events then change the selection or finish the page, and
 * GetOutput hands back what was picked. On the thumbnail page the two tab groups hold the current
 * character and page, and SelectCharacter and BuildPage keep the pictures in step with them.
 */
#include "edition1/ZelSceneGraphicsFirstEdition.h"

#include <cstdio>

#include "Graphic/ZelRenderDevice.h"
#include "edition1/ZelSceneRecordsFirstEdition.h"
#include "shell/ZelGameApplication.h"

namespace ZelGame {
namespace {

constexpr const char* kChoiceParts = "system\\Graphics1\\parts01.png";
constexpr const char* kThumbParts = "system\\Graphics2\\parts01.png";
constexpr const char* kViewerParts = "system\\Graphics3\\parts01.png";
constexpr const char* kViewerPicture = "adv\\bg\\bg001a.bmp";
constexpr int kNumberAlignLeft = 0;   // the digits run rightwards from the position
constexpr int kNumberAlignRight = 1;  // the last digit ends at the position

// The tabs stand 70 apart but their looks are 75 wide, so neighbours overlap by 5. The narrower
// hit rectangle keeps the pointer on one tab at a time: the first is hit up to x 271 and the
// second from 277.
constexpr PageTabRow kCharacterTabs[CSceneGraphics2Impl::kCharacterCount] = {
    {200, 50, {0, 150, 75, 180}, {75, 150, 150, 180}, {150, 150, 225, 180}},
    {270, 50, {0, 200, 75, 230}, {75, 200, 150, 230}, {150, 200, 225, 230}},
    {340, 50, {0, 250, 75, 280}, {75, 250, 150, 280}, {150, 250, 225, 280}},
    {410, 50, {0, 300, 75, 330}, {75, 300, 150, 330}, {150, 300, 225, 330}},
    {480, 50, {0, 350, 75, 380}, {75, 350, 150, 380}, {150, 350, 225, 380}},
    {550, 50, {0, 400, 75, 430}, {75, 400, 150, 430}, {150, 400, 225, 430}},
};
// The character tabs are hit 6 < x < 71 and 5 < y < 26 inside the item.
constexpr ZelSDK::Rect kCharacterTabHit{7, 6, 71, 26};
// Row i is the tab of page i. All five tabs are always built, and SelectCharacter switches off
// those the character has no page for.
constexpr PageTabRow kPageTabs[CSceneGraphics2Impl::kMaxPages] = {
    {215, 400, {350, 250, 400, 300}, {400, 250, 450, 300}, {450, 250, 500, 300}},
    {260, 400, {350, 300, 400, 350}, {400, 300, 450, 350}, {450, 300, 500, 350}},
    {305, 400, {350, 350, 400, 400}, {400, 350, 450, 400}, {450, 350, 500, 400}},
    {350, 400, {350, 400, 400, 450}, {400, 400, 450, 450}, {450, 400, 500, 450}},
    {395, 400, {350, 450, 400, 500}, {400, 450, 450, 500}, {450, 450, 500, 500}},
};

// The viewer's buttons: back, and the two steps this edition's placeholder only sounds.
struct ViewerButton {
  // The id is what OnGuiEvent receives, so these values have to agree with the ids it tests.
  int id, x, y;
  ZelSDK::Rect normal, hover;
};
constexpr ViewerButton kViewerButtons[3] = {
    {0, 500, 450, {50, 50, 100, 75}, {50, 75, 100, 100}},
    {1, 435, 450, {100, 50, 150, 75}, {100, 75, 150, 100}},
    {2, 565, 450, {0, 50, 50, 75}, {0, 75, 50, 100}},
};

void DrawValue(ZelSDK::CRenderDevice* device, int x, int y, int value, const ZelSDK::CSpriteFile& digits,
               int alignment) {
  // A null device draws nothing.
  if (device) device->DrawNumber({float(x), float(y)}, value, digits, 0, alignment, 0);
}

}  // namespace

// --- choice of character

const StandButtonRow CSceneGraphics1Impl::kRows[kCharacterCount] = {
    {0, -80, 0, {0, 145, 150, 400},
     {"system\\Graphics1\\Stand0101.png", "system\\Graphics1\\Stand0103.png", "system\\Graphics1\\Stand0102.png"},
     true},
    {1, 80, 0, {30, 145, 110, 400},
     {"system\\Graphics1\\Stand0201.png", "system\\Graphics1\\Stand0203.png", "system\\Graphics1\\Stand0202.png"},
     false},
    {2, 190, 0, {30, 145, 110, 400},
     {"system\\Graphics1\\Stand0301.png", "system\\Graphics1\\Stand0303.png", "system\\Graphics1\\Stand0302.png"},
     true},
    {3, 323, 0, {30, 145, 110, 400},
     {"system\\Graphics1\\Stand0401.png", "system\\Graphics1\\Stand0403.png", "system\\Graphics1\\Stand0402.png"},
     true},
    {4, 410, 0, {30, 145, 90, 400},
     {"system\\Graphics1\\Stand0501.png", "system\\Graphics1\\Stand0503.png", "system\\Graphics1\\Stand0502.png"},
     false},
    {5, 490, 0, {80, 145, 150, 400},
     {"system\\Graphics1\\Stand0601.png", "system\\Graphics1\\Stand0603.png", "system\\Graphics1\\Stand0602.png"},
     true},
};

int CSceneGraphics1Impl::Init(CGameApplication* application, CSceneBase* wrapper,
                              const std::shared_ptr<CSceneInputBase>& input) {
  (void)input;
  // OpenChoice adds the character buttons and the back button, so only the number sprite and the
  // results are left to set up here.
  if (!OpenChoice(application, wrapper, kChoiceParts, kRows)) return 1;
  m_numbers.Load("system\\Graphics1\\NumberSprite.txt");
  m_back = 0;
  m_number = 100;
  return 0;
}

void CSceneGraphics1Impl::GetOutput(std::shared_ptr<CSceneOutputBase>& output) {
  auto result = std::make_shared<CSceneGraphics1Output>();
  // After back this is the back button's id and not a character, so the back flag has to be looked
  // at first.
  result->character = m_result;
  result->back = m_back;
  output = result;
}

void CSceneGraphics1Impl::Draw(ZelSDK::CRenderDevice* device) {
  if (!m_application) return;
  DrawChoice(device);
  DrawValue(device, 520, 10, m_number, m_numbers, kNumberAlignLeft);
}

void CSceneGraphics1Impl::OnGuiEvent(int id, int event) {
  // Every event goes through ChoiceOf, since it also raises the hovered character; it gives -1 for
  // anything but a click on one of its buttons. By the time it returns an id it has already
  // finished the page with the matching sound.
  const int chosen = ChoiceOf(id, event);
  if (chosen < 0) return;
  m_result = chosen;
  if (chosen == kBackId) m_back = 1;
}

// --- thumbnails of one character

void Graphics2_ThumbnailListener::SetUp(const std::string& frame, const std::string& sheet, int index,
                                        bool unlocked) {
  m_frame.Load(frame);
  m_sheet.Load(sheet);
  m_index = index;
  m_unlocked = unlocked;
  // A new look starts without the hover frame, even if the pointer already rests on the cell.
  m_pointerOver = false;
}

bool Graphics2_ThumbnailListener::HitTest(ZelSDK::GUIPoint point) {
  // The same 92x70 as a drawn cell. With cells 97 and 76 apart, the pointer hits nothing in the
  // gaps between them.
  return point.x >= 0 && point.x < 92 && point.y >= 0 && point.y < 70;
}

void Graphics2_ThumbnailListener::Draw(ZelSDK::GUIPoint position, ZelSDK::CRenderDevice* device) {
  if (!device) return;
  const float x = float(position.x), y = float(position.y);
  // An unlocked cell comes from the page's sheet; a locked one shows the same fixed piece of the
  // parts picture at every index.
  if (m_unlocked)
    device->DrawTexture({x, y}, m_sheet, Cell(m_index), {0.0f, 0.0f}, 255);
  else
    device->DrawTexture({x, y}, m_frame, {250, 350, 342, 420}, {0.0f, 0.0f}, 255);
  // The hover frame is 100x80 and starts 5 pixels up and left, so it reaches past the 92x70 cell
  // by 5 at the left, top and bottom and by 3 at the right.
  if (m_pointerOver) device->DrawTexture({x - 5, y - 5}, m_frame, {250, 250, 350, 330}, {0.0f, 0.0f}, 255);
}

bool Graphics2_PageTabListener::HitTest(ZelSDK::GUIPoint pos, bool) {
  // The hit area is a circle about the centre of the 50x50 tab, with a radius of 16 that is itself
  // outside: x 40 at mid-height gives 225 and hits, x 41 gives 256 and misses. Tabs are 45 apart,
  // so the circles never meet.
  const int dx = pos.x - 25, dy = pos.y - 25;
  return dx * dx + dy * dy < 256;
}

// Indexed by character. A page is valid below its count, so character 0 has page 0 alone and
// character 2 has pages 0 to 2.
const int CSceneGraphics2Impl::kPageCounts[kCharacterCount] = {1, 2, 3, 3, 3, 2};

std::string CSceneGraphics2Impl::SheetName(int character, int page) {
  char name[64];
  // Both numbers count from 0: character 2, page 1 gives thumb21.png.
  std::snprintf(name, sizeof name, "system\\Graphics2\\thumb%d%d.png", character, page);
  return name;
}

int CSceneGraphics2Impl::Init(CGameApplication* application, CSceneBase* wrapper,
                              const std::shared_ptr<CSceneInputBase>& input) {
  if (!Open(application, wrapper, kBonusPageBackground, kThumbParts)) return 1;
  // No input (a direct start) reads as the first page of the first character; a character or page
  // outside the gallery's reads as 0, so that no table is read outside its rows.
  auto in = std::dynamic_pointer_cast<CSceneGraphics2Input>(input);
  int character = in ? in->character : 0;
  if (character < 0 || character >= kCharacterCount) character = 0;
  int page = in ? in->page : 0;
  if (page < 0 || page >= kPageCounts[character]) page = 0;

  BuildPageTabs(m_characterTabs, kCharacterTabs, kCharacterCount, kThumbParts, kCharacterTabHit);
  m_controls.Add(kCharactersId, &m_characterTabs);
  BuildPageTabs<Graphics2_PageTabListener>(m_pageTabs, kPageTabs, kMaxPages, kThumbParts);
  m_controls.Add(kPagesId, &m_pageTabs);
  for (int k = 0; k < kPageSize; ++k) {
    // Four cells to a row: cell 6 is column 2 of row 1 and stands at (414, 166).
    m_thumbs[k].SetPosition(220 + 97 * (k % 4), 90 + 76 * (k / 4));
    m_controls.Add(kFirstThumbId + k, &m_thumbs[k]);
  }
  BuildPageButton(m_controls, m_back, kBackId, 430, 400, kThumbParts, {250, 150, 446, 175}, {250, 200, 446, 225});
  // The character goes first, because BuildPage reads the selected character tab to choose the
  // sheet and the page limit.
  SelectCharacter(character);
  BuildPage(page);
  return 0;
}

void CSceneGraphics2Impl::SelectCharacter(int character) {
  if (character < 0 || character >= kCharacterCount) character = 0;
  char name[64];
  // Unlike the sheet names, this one counts from 1: character 0 loads Chara01.png.
  std::snprintf(name, sizeof name, "system\\Graphics2\\Chara%02d.png", character + 1);
  m_characterPicture.Load(name);
  m_characterTabs.Select(character);
  for (int i = 0; i < kMaxPages; ++i) {
    // Character 0 keeps the first page tab only; going to character 2 brings back the first three.
    const bool shown = i < kPageCounts[character];
    m_pageTabs.SetItemState(i, shown, shown);
  }
}

// This edition asks one question of the record for every cell: whether any of the first three pictures
// has been seen.
bool CSceneGraphics2Impl::AnyPictureSeen() const {
  const CSystemData& data = m_application->GetSystemData();
  return data.IsCGUnlocked(0) || data.IsCGUnlocked(1) || data.IsCGUnlocked(2);
}

void CSceneGraphics2Impl::BuildPage(int page) {
  // With no tab selected the index is negative and would miss the tables, so it falls back to
  // character 0.
  const int character = m_characterTabs.GetSelected() >= 0 ? m_characterTabs.GetSelected() : 0;
  if (page < 0 || page >= kPageCounts[character]) page = 0;
  const std::string sheet = SheetName(character, page);
  const bool unlocked = AnyPictureSeen();
  for (int k = 0; k < kPageSize; ++k) {
    // Each build gives the buttons new looks but keeps the buttons themselves, which the control
    // manager already holds by address.
    auto look = std::make_shared<Graphics2_ThumbnailListener>();
    look->SetUp(kThumbParts, sheet, k, unlocked);
    m_thumbs[k].SetListener(std::move(look));
    m_thumbs[k].SetState(unlocked, true);
  }
  m_pageTabs.Select(page);
}

// The output is made in OnGuiEvent by a click on back or on a thumbnail, the same two clicks that
// finish the page.
void CSceneGraphics2Impl::GetOutput(std::shared_ptr<CSceneOutputBase>& output) { output = m_output; }

void CSceneGraphics2Impl::Draw(ZelSDK::CRenderDevice* device) {
  if (!m_application) return;
  DrawScreenPicture(device, m_background);
  DrawPageCharacter(device, m_characterPicture);
  m_controls.Draw(device);
  // The strips come after the controls and so cover whatever reaches under them.
  DrawPageStrips(device, m_parts, 75, 124);
}

void CSceneGraphics2Impl::OnGuiEvent(int id, int event) {
  if (event == ZelSDK::kGUIEventSelectionChanged) {
    if (id == kCharactersId) {
      SelectCharacter(m_characterTabs.GetSelected());
      // The new character may have fewer pages than the one before, so the view starts again at
      // page 0; BuildPage moves the page tab along with it.
      BuildPage(0);
    } else if (id == kPagesId) {
      BuildPage(m_pageTabs.GetSelected());
    }
    return;
  }
  if (event != ZelSDK::kGUIEventClick) return;
  if (id == kBackId) {
    m_output = std::make_shared<CSceneGraphics2Output>();
    // Only the back flag is filled in here; the character, page and index keep their initial
    // values.
    m_output->back = 1;
    Finish(kSoundCancel);
  } else if (id >= kFirstThumbId && id < kFirstThumbId + kPageSize) {
    m_output = std::make_shared<CSceneGraphics2Output>();
    m_output->character = m_characterTabs.GetSelected();
    m_output->page = m_pageTabs.GetSelected();
    // The cell's place on its page, from 0; the page number travels separately.
    m_output->index = id - kFirstThumbId;
    m_output->back = 0;
    Finish(kSoundDecide);
  } else {
    // A click under any other id sounds but leaves the page open.
    PlaySound(kSoundDecide);
  }
}

// --- viewer

int CSceneGraphics3Impl::Init(CGameApplication* application, CSceneBase* wrapper,
                              const std::shared_ptr<CSceneInputBase>& input) {
  (void)input;  // this edition's viewer shows the same picture for every thumbnail
  // The null background name loads nothing; Draw fills the screen with m_picture instead.
  if (!Open(application, wrapper, nullptr, kViewerParts)) return 1;
  m_numbers.Load("system\\Graphics3\\NumberSprite.txt");
  for (int i = 0; i < 3; ++i) {
    const ViewerButton& b = kViewerButtons[i];
    BuildPageButton(m_controls, m_buttons[i], b.id, b.x, b.y, kViewerParts, b.normal, b.hover);
  }
  m_pictureNumber = 0;
  m_picture.Load(kViewerPicture);
  m_shown[0] = m_shown[1] = 0;
  return 0;
}

void CSceneGraphics3Impl::GetOutput(std::shared_ptr<CSceneOutputBase>& output) {
  output = std::make_shared<CSceneGraphics3Output>();
}

void CSceneGraphics3Impl::Draw(ZelSDK::CRenderDevice* device) {
  if (!m_application) return;
  DrawScreenPicture(device, m_picture);
  DrawPiece(device, m_parts, 425, 450, 0, 0, 200, 25);
  m_controls.Draw(device);
  // The first number ends at x 585 and the second starts at 605, so both grow outwards from the
  // small piece drawn between them.
  DrawValue(device, 585, 15, m_shown[0], m_numbers, kNumberAlignRight);
  DrawPiece(device, m_parts, 583, 12, 200, 0, 225, 25);
  DrawValue(device, 605, 15, m_shown[1], m_numbers, kNumberAlignLeft);
}

void CSceneGraphics3Impl::OnGuiEvent(int id, int event) {
  if (event != ZelSDK::kGUIEventClick) return;
  if (id == kBackId)
    Finish(kSoundCancel);
  else if (id == 1 || id == 2)
    PlaySound(kSoundDecide);
}

}  // namespace ZelGame
