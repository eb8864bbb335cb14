/*
 * Shows a gallery of thumbnails in tabs and pages, and a full picture view with its own buttons.
 * Choosing a tab rebuilds its page items and opens the first page, and choosing a page rebuilds
 * the thumbnails. Clicking a thumbnail goes through View and LoadEntry to the composed picture.
 * m_mode separates the two views, and m_controlsShown splits viewing into a state with buttons and
 * one where the mouse pans the picture. A picture is named by one key made of tab and picture
 * number, and the system data's unlock bits decide which pictures and variations can be reached.
 */
#include "scene/menu/ZelSceneCGMode.h"

#include <algorithm>
#include <cstdio>

#include "Graphic/ZelRenderDevice.h"
#include "shell/ZelGameApplication.h"

namespace ZelGame {
namespace {

constexpr const char* kPartsPicture = "system\\CGMode\\parts01.png";
constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

struct TabRow {
  int x, y;
  ZelSDK::Rect normal, hover, selected;
};
// The row index is the tab number, so the order has to match kCGModeTabs.
constexpr TabRow kTabRows[kCGModeTabCount] = {
    {15, 80, {0, 60, 200, 90}, {0, 0, 200, 30}, {0, 30, 200, 60}},
    {15, 112, {0, 150, 200, 180}, {0, 90, 200, 120}, {0, 120, 200, 150}},
    {15, 144, {0, 240, 200, 270}, {0, 180, 200, 210}, {0, 210, 200, 240}},
    {15, 176, {0, 330, 200, 360}, {0, 270, 200, 300}, {0, 300, 200, 330}},
    {15, 208, {200, 60, 400, 90}, {200, 0, 400, 30}, {200, 30, 400, 60}},
    {15, 240, {200, 150, 400, 180}, {200, 90, 400, 120}, {200, 120, 400, 150}},
};

}  // namespace

// Three characters' tabs, then two groups of other pictures.
const CGModeTab kCGModeTabs[kCGModeTabCount] = {
    {56, "sayo"}, {46, "yuki"}, {39, "kana"}, {44, "hina"}, {159, "event"}, {157, "other"},
};

// Other methods address these by index: 0 is back, which belongs to the thumbnails, and 1 to 3 are
// previous, close and next, which belong to the picture view. Reordering the rows would switch the
// wrong buttons on and off.
const MenuButtonRow CSceneCGModeImpl::kButtonRows[4] = {
    {kBack, 430, 400, 200, 300, 400, 330, 200, 270, 400, 300},
    {kPreviousVariation, 415, 440, 400, 275, 450, 300, 400, 300, 450, 325},
    {kClose, 475, 440, 400, 225, 450, 250, 400, 250, 450, 275},
    {kNextVariation, 537, 440, 400, 175, 450, 200, 400, 200, 450, 225},
};

// --- looks

void CGModeRadioButtonListener::Draw(ZelSDK::GUIPoint pos, ZelSDK::CRenderDevice* device, bool checked) {
  if (!device) return;
  // A look without an owner counts as enabled.
  const bool enabled = !GetOwner() || GetOwner()->IsEnabled();
  device->DrawTexture({float(pos.x), float(pos.y)}, GetImage(),
                      enabled ? CurrentRect(checked) : ZelSDK::Rect{200, 330, 400, 360}, {0.0f, 0.0f}, 255);
}

// The position is measured from the centre, since Draw puts the middle of the 40x40 piece there
// with its (20, 20) hot spot. Items stand 40 apart and the radius is 16, so two circles never
// overlap.
bool CGModeRadioButtonListener2::HitTest(ZelSDK::GUIPoint pos, bool) { return pos.x * pos.x + pos.y * pos.y < 256; }

void CGModeRadioButtonListener2::Draw(ZelSDK::GUIPoint pos, ZelSDK::CRenderDevice* device, bool checked) {
  if (device) device->DrawTexture({float(pos.x), float(pos.y)}, GetImage(), CurrentRect(checked), {20.0f, 20.0f}, 255);
}

void CGMode_ButtonListener2::SetUp(const std::string& sheet, const std::string& frame, const ZelSDK::Rect& cell) {
  m_sheet.Load(sheet);
  m_frame.Load(frame);
  m_cell = cell;
  m_hover = false;
}

bool CGMode_ButtonListener2::HitTest(ZelSDK::GUIPoint point) {
  // The cell is a place in the sheet, so only its width and height matter here: a 92x70 cell
  // accepts x 0 to 91 and y 0 to 69.
  return point.x >= 0 && point.y >= 0 && point.x < m_cell.right - m_cell.left && point.y < m_cell.bottom - m_cell.top;
}

void CGMode_ButtonListener2::Draw(ZelSDK::GUIPoint position, ZelSDK::CRenderDevice* device) {
  if (!device) return;
  const float x = float(position.x), y = float(position.y);
  // A disabled thumbnail shows just this piece of the parts picture, so a locked picture is not
  // revealed.
  if (GetOwner() && !GetOwner()->IsEnabled()) {
    device->DrawTexture({x - 4, y - 3}, m_frame, {400, 0, 500, 75}, {0.0f, 0.0f}, 255);
    return;
  }
  // The hover frame is larger than the thumbnail and goes first, leaving only its border visible
  // around the picture.
  if (m_hover) device->DrawTexture({x - 4, y - 4}, m_frame, {400, 75, 500, 154}, {0.0f, 0.0f}, 255);
  device->DrawTexture({x, y}, m_sheet, m_cell, {0.0f, 0.0f}, 255);
  // The thin cover drawn last is white under the pointer and black otherwise, so the thumbnail
  // brightens on hover and is slightly darkened at rest.
  const uint8_t level = m_hover ? 255 : 0;
  const ZelSDK::Color shade{level, level, level, 64};
  device->FillRect({x, y}, {float(m_cell.right - m_cell.left), float(m_cell.bottom - m_cell.top)}, shade, shade, shade,
                   shade);
}

// --- gallery numbering

int CSceneCGModeImpl::PageCount(int tab) {
  if (tab < 0 || tab >= kCGModeTabCount) return 0;
  // Rounds up, so a partly filled last page still counts and an exact multiple adds no empty one.
  return (kCGModeTabs[tab].count + kPageSize - 1) / kPageSize;
}

int CSceneCGModeImpl::ThumbnailsOnPage(int tab, int page) {
  // A bad tab is caught here too: its page count is 0, so no page passes and the table is not
  // read.
  if (page < 0 || page >= PageCount(tab)) return 0;
  const int left = kCGModeTabs[tab].count - page * kPageSize;
  return std::min(left, kPageSize);
}

// One unlocked variation is enough to open the picture; View then looks for the first one that may
// be shown.
bool CSceneCGModeImpl::IsPictureUnlocked(int tab, int picture) const {
  const CSystemData& data = m_application->GetSystemData();
  for (int v = 0; v < CCGGalleryTable::kVariations; ++v)
    if (data.IsCGUnlocked(UnlockBit(tab, picture, v))) return true;
  return false;
}

// Searches from the given variation, itself included, in steps of direction (1 or -1), and returns
// -1 when none is unlocked. Callers who want a neighbour therefore start one past the current
// variation; a start outside the range also gives -1.
int CSceneCGModeImpl::FindVariation(int key, int from, int direction) const {
  const CSystemData& data = m_application->GetSystemData();
  // Reverses the key built in View, tab * kKeysPerTab + picture.
  const int tab = key / kKeysPerTab, picture = key % kKeysPerTab;
  for (int v = from; v >= 0 && v < CCGGalleryTable::kVariations; v += direction)
    if (data.IsCGUnlocked(UnlockBit(tab, picture, v))) return v;
  return -1;
}

// --- scene

int CSceneCGModeImpl::Init(CGameApplication* application, CSceneBase* wrapper,
                           const std::shared_ptr<CSceneInputBase>& input) {
  (void)input;
  if (!Attach(application, wrapper)) return 1;
  m_background.Load("system\\CGMode\\bg.bmp");
  m_table.Load("system\\CGMode\\thumb.txt");
  m_parts.Load(kPartsPicture);
  BindControls(m_controls);
  BuildButtons<CGMode_ButtonListener>(m_controls, m_buttons, kButtonRows, kPartsPicture);
  m_tabGroup.SetItemCount(kCGModeTabCount);
  for (int t = 0; t < kCGModeTabCount; ++t) {
    auto look = std::make_shared<CGModeRadioButtonListener>();
    look->Setup(kPartsPicture, kTabRows[t].normal, kTabRows[t].hover, kTabRows[t].selected);
    m_tabGroup.SetItemListener(t, look);
    m_tabGroup.SetItemPosition(t, kTabRows[t].x, kTabRows[t].y);
  }
  m_controls.Add(kTabs, &m_tabGroup);
  m_controls.Add(kPages, &m_pages);
  // ShowTab has to come first: it creates the thumbnails and their count, which ShowThumbnails
  // then goes through to set their states.
  ShowTab(0);
  ShowThumbnails();
  return 0;
}

void CSceneCGModeImpl::ShowTab(int tab) {
  if (tab < 0 || tab >= kCGModeTabCount) return;
  char name[64];
  // File numbers start at 1, so tab 0 loads face1.png.
  std::snprintf(name, sizeof name, "system\\CGMode\\face%d.png", tab + 1);
  m_face.Load(name);
  const int pages = PageCount(tab);
  m_pages.SetItemCount(pages);
  for (int k = 0; k < pages; ++k) {
    auto look = std::make_shared<CGModeRadioButtonListener2>();
    // The three looks of a page item share one column of the parts picture: item 2 uses x 80 to
    // 120 in each.
    look->Setup(kPartsPicture, {40 * k, 400, 40 * k + 40, 440}, {40 * k, 440, 40 * k + 40, 480},
                {40 * k, 360, 40 * k + 40, 400});
    m_pages.SetItemListener(k, look);
    m_pages.SetItemPosition(k, 250 + 40 * k, 70);
  }
  // ShowPage reads m_tab for the count and the sheet name, so it must be set before that call.
  m_tab = tab;
  m_tabGroup.Select(tab);
  ShowPage(0);
}

void CSceneCGModeImpl::ShowPage(int page) {
  const int count = ThumbnailsOnPage(m_tab, page);
  char sheet[64];
  std::snprintf(sheet, sizeof sheet, "system\\CGMode\\thumb%s_%02d.png", kCGModeTabs[m_tab].word, page + 1);
  // Every slot is removed, not just the ones about to be filled, because the last page may have
  // held more thumbnails than this one.
  for (int i = 0; i < kPageSize; ++i) m_controls.Remove(kFirstThumbId + i);
  for (int i = 0; i < count; ++i) {
    auto look = std::make_shared<CGMode_ButtonListener2>();
    const int col = i % 4, row = i / 4;
    // Cells lie 100 apart in the sheet, but thumbnails stand 97 by 77 apart on the screen. For i =
    // 6, column 2 and row 1, the cell starts at (200, 100) and the button at (414, 166).
    look->SetUp(sheet, kPartsPicture, {100 * col, 100 * row, 100 * col + 92, 100 * row + 70});
    m_thumbs[i].SetListener(look);
    m_thumbs[i].SetPosition(220 + 97 * col, 89 + 77 * row);
    // Locked pictures stay visible but cannot be clicked.
    m_thumbs[i].SetState(IsPictureUnlocked(m_tab, page * kPageSize + i), true);
    m_controls.Add(kFirstThumbId + i, &m_thumbs[i]);
  }
  // Later state changes and the click range test depend on this count, so slots beyond it are left
  // out.
  m_thumbCount = count;
  m_page = page;
  m_pages.Select(page);
}

void CSceneCGModeImpl::SetBrowsingControls(bool on) {
  m_tabGroup.SetState(on, on);
  m_pages.SetState(on, on);
  m_buttons[0].SetState(on, on);
  for (int i = 0; i < m_thumbCount; ++i)
    m_thumbs[i].SetState(on && IsPictureUnlocked(m_tab, m_page * kPageSize + i), on);
}

void CSceneCGModeImpl::ShowThumbnails() {
  SetBrowsingControls(true);
  // The viewing buttons are disabled as well as hidden while the gallery is shown.
  for (int i = 1; i < 4; ++i) m_buttons[i].SetState(false, false);
  m_controls.Invalidate();
  m_mode = kThumbnails;
}

void CSceneCGModeImpl::View(int tab, int picture) {
  SetBrowsingControls(false);
  for (int i = 1; i < 4; ++i) m_buttons[i].SetState(m_buttons[i].IsEnabled(), true);
  const int key = tab * kKeysPerTab + picture;
  // A thumbnail is enabled only if some variation is unlocked, so the search from 0 finds one for
  // a clicked picture.
  LoadEntry(key, FindVariation(key, 0, 1));
  // LoadEntry resets the offset only when the size changes; a new picture of the same size would
  // otherwise open where the last one was scrolled.
  m_ox = m_oy = 0;
  ShowControls();
  m_mode = kViewing;
}

void CSceneCGModeImpl::LoadEntry(int key, int variation) {
  // The old size must be read before Load replaces the picture. Variations of equal size keep the
  // scroll position, so they can be compared in place.
  const int64_t width = m_composed.GetWidth(), height = m_composed.GetHeight();
  m_composed.Load(m_table.Find(key, variation));
  if (m_composed.GetWidth() != width || m_composed.GetHeight() != height) m_ox = m_oy = 0;
  m_key = key;
  m_variation = variation;
  SetViewButtons();
}

// Offers next and previous only where a further unlocked variation exists. With no variation (-1)
// both are off, and at variation 0 there is nothing earlier to search.
void CSceneCGModeImpl::SetViewButtons() {
  const bool later = m_variation >= 0 && FindVariation(m_key, m_variation + 1, 1) >= 0;
  const bool earlier = m_variation > 0 && FindVariation(m_key, m_variation - 1, -1) >= 0;
  m_buttons[3].SetState(later, later);
  m_buttons[1].SetState(earlier, earlier);
}

void CSceneCGModeImpl::ShowControls() {
  m_application->GetMouse().SetCursorKind(0);
  m_buttons[2].SetState(true, true);
  SetViewButtons();
  m_controlsShown = true;
}

// Leaves the picture alone on the screen. From here on Update pans with the mouse until
// ShowControls is called.
void CSceneCGModeImpl::HideControls() {
  m_application->GetMouse().SetCursorKind(-1);
  for (int i = 1; i < 4; ++i) m_buttons[i].SetState(false, false);
  m_controlsShown = false;
}

void CSceneCGModeImpl::Update() {
  if (!m_application) return;
  ZelSDK::CMouseCursor& mouse = m_application->GetMouse();
  if (m_mode == kThumbnails) {
    if (IsRightPressed()) {
      Finish(kSoundCancel);
      return;
    }
  } else if (m_controlsShown) {
    const int x = mouse.GetX(), y = mouse.GetY();
    // A click inside x 410 to 594, y 440 to 469 is left to the buttons of the strip; one elsewhere
    // hides them. The early return keeps the controls from handling the same update.
    if (mouse.IsLeftPressed() && (x < 410 || x > 594 || y < 440 || y > 469)) {
      HideControls();
      PlaySound(kSoundDecide);
      return;
    }
    if (IsRightPressed()) {
      m_composed.Release();
      ShowThumbnails();
      PlaySound(kSoundCancel);
      return;
    }
  } else {
    // This press only brings the buttons back; it does not also close the picture, because the
    // method returns.
    if (IsKeyPressed(kKeySpace) || IsRightPressed() || mouse.IsLeftPressed()) {
      ShowControls();
      PlaySound(kSoundDecide);
      return;
    }
    const int64_t px = std::clamp(mouse.GetX(), 0, kScreenWidth), py = std::clamp(mouse.GetY(), 0, kScreenHeight);
    // Maps the cursor's place on the screen to the part of the picture that does not fit. At width
    // 1280 and x 320 the offset is -(320 * 640) / 640 = -320, and x 640 gives -640, the right
    // edge. A picture 640 wide does not move.
    m_ox = -(px * (m_composed.GetWidth() - kScreenWidth)) / kScreenWidth;
    m_oy = -(py * (m_composed.GetHeight() - kScreenHeight)) / kScreenHeight;
  }
  m_controls.Update();
}

void CSceneCGModeImpl::Draw(ZelSDK::CRenderDevice* device) {
  if (!m_application || !device) return;
  if (m_mode == kThumbnails) {
    DrawScreenPicture(device, m_background);
    device->DrawTexture({40.0f, 295.0f}, m_face, {0, 0, m_face.GetWidth(), m_face.GetHeight()}, {0.0f, 0.0f}, 255);
  } else {
    m_composed.Draw(device, m_ox, m_oy);
    // The strip behind the viewing buttons has to be drawn before the controls, which lie on top
    // of it.
    if (m_controlsShown) DrawPiece(device, m_parts, 400, 440, 0, 480, 200, 510);
  }
  m_controls.Draw(device);
}

void CSceneCGModeImpl::OnGuiEvent(int id, int event) {
  if (event == ZelSDK::kGUIEventSelectionChanged) {
    if (id == kTabs) {
      ShowTab(m_tabGroup.GetSelected());
    } else if (id == kPages) {
      // An empty page selection ends here, without a page change or a sound.
      if (m_pages.GetSelected() < 0) return;
      ShowPage(m_pages.GetSelected());
    } else {
      return;
    }
    PlaySound(kSoundDecide);
    return;
  }
  if (event != ZelSDK::kGUIEventClick) return;
  if (id == kBack) {
    Finish(kSoundCancel);
    return;
  }
  if (id == kClose) {
    m_composed.Release();
    ShowThumbnails();
    PlaySound(kSoundCancel);
    return;
  }
  // Ids past the thumbnails of the present page are not accepted, so the picture number stays
  // within the tab.
  if (id >= kFirstThumbId && id < kFirstThumbId + m_thumbCount) {
    View(m_tab, m_page * kPageSize + id - kFirstThumbId);
  } else if (id == kNextVariation) {
    // The button is enabled only when this same search succeeds, so a click leads to an unlocked
    // variation.
    LoadEntry(m_key, FindVariation(m_key, m_variation + 1, 1));
  } else if (id == kPreviousVariation) {
    LoadEntry(m_key, FindVariation(m_key, m_variation - 1, -1));
  } else {
    return;
  }
  // Reached by opening a picture or changing its variation; the other branches have returned by
  // now.
  PlaySound(kSoundDecide);
}

}  // namespace ZelGame
