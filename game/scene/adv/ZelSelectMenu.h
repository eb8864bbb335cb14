#pragma once
// The choice menu: a column of up to five buttons centred on the screen, picked with the pointer or with
// Up, Down and Return. Its result is the chosen item's id (-1 while nothing is chosen); a locked item
// (id -1, caption "？？？") is shown but cannot be picked.
#include <memory>
#include <string>
#include <vector>

#include "GUI/ZelGUIButton.h"
#include "GUI/ZelGUIControlManager.h"

namespace ZelSDK {
class CDataTag;
class CKeyboard;
class CMouse;
class CRenderDevice;
class IFont;
}  // namespace ZelSDK

namespace ZelGame {

class CSelectMenuButton;

class CSelectMenu {
 public:
  struct SelectItem {
    int id = -1;
    std::string caption;
  };
  static constexpr int kMaxItems = 5;
  static constexpr int kButtonX = 320;

  CSelectMenu() = default;
  CSelectMenu(const CSelectMenu&) = delete;
  CSelectMenu& operator=(const CSelectMenu&) = delete;

  void Init(ZelSDK::CKeyboard* keyboard, ZelSDK::CMouse* mouse, std::shared_ptr<ZelSDK::IFont> font);
  void Clear();
  // Items beyond the fifth have no row on the screen: they are refused and logged.
  void AddItem(int id, const std::string& caption);
  void AddLockedItem();
  void Build();
  void Update();
  void Draw(ZelSDK::CRenderDevice* device);
  int GetResult() const { return m_result; }
  int GetSelection() const { return m_selection; }

  // The items, as the save data holds them: the count, then each item's id and caption.
  void Save(ZelSDK::CDataTag& tag) const;
  // Rebuilds the menu from the values of the tag from firstIndex on.
  void Load(const ZelSDK::CDataTag& tag, int firstIndex);

  const std::vector<SelectItem>& Items() const { return m_items; }
  CSelectMenuButton* Button(int index) const;
  ZelSDK::CGUIButton* Control(int index) const;
  // The y of each button's centre for a menu of count items (1 to 5).
  static int RowY(int count, int index);

 private:
  void OnEvent(int id, int event);
  void Select(int index);
  bool IsEnabled(int index) const;
  void Add(int id, const std::string& caption);

  struct Entry {
    std::unique_ptr<ZelSDK::CGUIButton> control;
    std::shared_ptr<CSelectMenuButton> look;
  };

  std::vector<SelectItem> m_items;
  std::vector<Entry> m_buttons;
  ZelSDK::CGUIControlManager m_manager;
  int m_selection = -1;
  int m_result = -1;
  std::shared_ptr<ZelSDK::IFont> m_font;
  ZelSDK::CKeyboard* m_keyboard = nullptr;
  ZelSDK::CMouse* m_mouse = nullptr;
};

}  // namespace ZelGame
