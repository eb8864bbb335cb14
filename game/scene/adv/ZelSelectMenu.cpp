/*
 * Holds the choices as plain items and turns them into buttons that the pointer or the keyboard
 * can pick. Items are added first, then Build makes one button for each; Update and Draw work on
 * those buttons, and the picked item's id ends up in m_result. The row index ties everything
 * together: it is the position in m_items and m_buttons and also the id under which the control
 * manager knows the button.
 */
#include "scene/adv/ZelSelectMenu.h"

#include <algorithm>

#include "Auxiliary/ZelDataFileParser.h"
#include "Auxiliary/ZelWarningLog.h"
#include "Input/ZelKeyboard.h"
#include "scene/adv/ZelAdvKeys.h"
#include "scene/adv/ZelSelectMenuButton.h"

namespace ZelGame {
namespace {

constexpr const char* kSource = ".\\scene\\adv\\ZelSelectMenu";
constexpr const char* kLockedCaption = "？？？";

}  // namespace

void CSelectMenu::Init(ZelSDK::CKeyboard* keyboard, ZelSDK::CMouse* mouse, std::shared_ptr<ZelSDK::IFont> font) {
  m_keyboard = keyboard;
  m_mouse = mouse;
  m_font = std::move(font);
  m_manager.SetInput(keyboard, mouse, nullptr);
  // The handler captures this, so the menu must stay at its address for as long as the manager may
  // call it.
  m_manager.SetEventHandler([this](int id, int event) { OnEvent(id, event); });
}

// The manager was given raw pointers to the controls, so they are taken out of it before m_buttons
// destroys them. m_result keeps its value until Build resets it.
void CSelectMenu::Clear() {
  for (size_t i = 0; i < m_buttons.size(); ++i) m_manager.Remove(static_cast<int>(i));
  m_buttons.clear();
  m_items.clear();
  m_selection = -1;
}

void CSelectMenu::Add(int id, const std::string& caption) {
  if (m_items.size() >= static_cast<size_t>(kMaxItems)) {
    ZelSDK::WarningLog(ZelSDK::SourceLocation(kSource, __LINE__), 0, "選択肢は%d個までです %s", kMaxItems,
                       caption.c_str());
    return;
  }
  m_items.push_back(SelectItem{id, caption});
}

void CSelectMenu::AddItem(int id, const std::string& caption) { Add(id, caption); }

void CSelectMenu::AddLockedItem() { Add(-1, kLockedCaption); }

// Rows are 60 apart and centred on y 240: three items stand at 180, 240 and 300, five run from 120
// to 360.
int CSelectMenu::RowY(int count, int index) { return 240 - 30 * (count - 1) + 60 * index; }

void CSelectMenu::Build() {
  for (size_t i = 0; i < m_buttons.size(); ++i) m_manager.Remove(static_cast<int>(i));
  m_buttons.clear();
  const int count = static_cast<int>(m_items.size());
  for (int i = 0; i < count; ++i) {
    Entry entry;
    entry.look = std::make_shared<CSelectMenuButton>(m_items[size_t(i)].caption, m_items[size_t(i)].id, m_font);
    entry.control = std::make_unique<ZelSDK::CGUIButton>();
    entry.control->SetListener(entry.look);
    entry.control->SetPosition(kButtonX, RowY(count, i));
    entry.control->SetState(m_items[size_t(i)].id != -1, true);
    // The manager's pointer stays good when the entry is moved into m_buttons or the vector grows,
    // because only the unique_ptr moves and not the button it owns.
    m_manager.Add(i, entry.control.get());
    m_buttons.push_back(std::move(entry));
  }
  m_manager.Invalidate();
  m_selection = -1;
  m_result = -1;
}

CSelectMenuButton* CSelectMenu::Button(int index) const {
  return index >= 0 && index < static_cast<int>(m_buttons.size()) ? m_buttons[size_t(index)].look.get() : nullptr;
}

ZelSDK::CGUIButton* CSelectMenu::Control(int index) const {
  return index >= 0 && index < static_cast<int>(m_buttons.size()) ? m_buttons[size_t(index)].control.get() : nullptr;
}

bool CSelectMenu::IsEnabled(int index) const {
  const ZelSDK::CGUIButton* control = Control(index);
  return control && control->IsEnabled();
}

// The old row is switched off before the new one is switched on, so selecting the same row again
// leaves it highlighted. Button returns null for -1, which covers the case of no old selection.
void CSelectMenu::Select(int index) {
  if (CSelectMenuButton* old = Button(m_selection)) old->SetHighlighted(false);
  m_selection = index;
  if (CSelectMenuButton* now = Button(index)) now->SetHighlighted(true);
}

void CSelectMenu::OnEvent(int id, int event) {
  if (id < 0 || id >= static_cast<int>(m_buttons.size())) return;
  switch (event) {
    case ZelSDK::kGUIEventEnter:
      Select(id);
      break;
    case ZelSDK::kGUIEventLeave:
      if (CSelectMenuButton* look = Button(id)) look->SetHighlighted(false);
      m_selection = -1;
      break;
    case ZelSDK::kGUIEventClick:
      // The result is the item's id and not its row: a click on row 1 holding id 205 gives 205.
      m_result = m_items[size_t(id)].id;
      break;
    default:
      break;
  }
}

void CSelectMenu::Update() {
  const int count = static_cast<int>(m_buttons.size());
  if (m_keyboard && count > 0) {
    if (m_keyboard->IsPressed(AdvKey::kUp)) {
      if (m_selection >= 0) {
        // Locked rows are stepped over, and the selection stays put when no enabled row lies
        // above; it does not wrap around.
        for (int i = m_selection - 1; i >= 0; --i)
          if (IsEnabled(i)) {
            Select(i);
            break;
          }
      } else {
        int first = 0;
        for (int i = 0; i < count; ++i)
          if (IsEnabled(i)) {
            first = i;
            break;
          }
        Select(first);
      }
    }
    if (m_keyboard->IsPressed(AdvKey::kDown)) {
      // With nothing selected this starts at row 0, so Down also finds the first enabled row.
      for (int i = m_selection + 1; i < count; ++i)
        if (IsEnabled(i)) {
          Select(i);
          break;
        }
    }
    if (m_keyboard->IsPressed(AdvKey::kReturn) && m_selection >= 0 && m_selection < count)
      m_result = m_items[size_t(m_selection)].id;
  }
  m_manager.Update();
}

void CSelectMenu::Draw(ZelSDK::CRenderDevice* device) { m_manager.Draw(device); }

void CSelectMenu::Save(ZelSDK::CDataTag& tag) const {
  tag.AddNumber(static_cast<int>(m_items.size()));
  for (const SelectItem& item : m_items) {
    tag.AddNumber(item.id);
    tag.AddString(item.caption);
  }
}

// Init has to come first, because Build hands m_font to the new buttons. A bad count is logged and
// cut down: a count of 4 with five values from firstIndex on restores (5 - 1) / 2 = 2 items, and a
// negative count leaves the menu empty.
void CSelectMenu::Load(const ZelSDK::CDataTag& tag, int firstIndex) {
  Clear();
  const int count = tag.GetNumber(firstIndex, 0);
  // No more items than the section holds values for (and the menu's five at most).
  const int available = std::max(0, (tag.GetValueCount() - firstIndex - 1) / 2);
  if (count < 0 || count > kMaxItems || count > available)
    ZelSDK::WarningLog(ZelSDK::SourceLocation(kSource, __LINE__), 0, "選択肢の数が不正です %d", count);
  for (int i = 0; i < count && i < kMaxItems && i < available; ++i) {
    const int id = tag.GetNumber(firstIndex + 1 + 2 * i, -1);
    std::string caption;
    tag.GetString(caption, firstIndex + 2 + 2 * i, "");
    // A locked item gets the fixed caption again, whatever caption the section holds.
    if (id == -1) {
      AddLockedItem();
    } else {
      AddItem(id, caption);
    }
  }
  Build();
}

}  // namespace ZelGame
