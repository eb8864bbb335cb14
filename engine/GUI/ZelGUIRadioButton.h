#pragma once
// A radio group: items of which one is selected. Each item is a control of its own (id = its index,
// position relative to the group) around an inner button; its hit area and look belong to an item
// listener, the group's look to a group listener. The scene hears 0 to 3 and 400 (selection changed)
// with the group's id.
#include <memory>
#include <vector>

#include "GUI/ZelGUIButton.h"
#include "Graphic/ZelTextuerImage.h"
#include "Graphic/ZelVideoCardDriver.h"

namespace ZelSDK {

class RadioButtonItem;

// The delegate of one item.
class RadioButtonItemListener {
 public:
  virtual ~RadioButtonItemListener() = default;
  virtual bool HitTest(GUIPoint pos, bool checked) = 0;
  virtual void OnEnter(bool) {}
  virtual void OnLeave(bool) {}
  virtual void OnPress(bool) {}
  virtual void OnRelease(bool) {}
  virtual void OnClick(bool) {}
  virtual void Update(bool) {}
  virtual void Draw(GUIPoint, CRenderDevice*, bool) {}

  RadioButtonItem* GetOwner() const { return m_owner; }

 private:
  friend class RadioButtonItem;
  RadioButtonItem* m_owner = nullptr;
};

// The inner button's listener: its hit area is the item listener's.
class ButtonListener : public CGUIButton::Listener {
 public:
  explicit ButtonListener(RadioButtonItem* owner) : m_item(owner) {}
  bool HitTest(GUIPoint pos) override;

 private:
  RadioButtonItem* m_item;
};

class RadioButtonItem : public CGUIControl {
 public:
  RadioButtonItem();
  RadioButtonItem(const RadioButtonItem&) = delete;
  RadioButtonItem& operator=(const RadioButtonItem&) = delete;

  void SetListener(std::shared_ptr<RadioButtonItemListener> listener);
  RadioButtonItemListener* GetListener() const { return m_listener.get(); }
  bool IsChecked() const { return m_checked; }
  void SetChecked(bool checked) { m_checked = checked; }

 protected:
  void UpdateSlot() override;
  void DrawSlot(GUIPoint pos, CRenderDevice* device) override;
  bool HitTestSlot(GUIPoint pos) override;
  void OnPressSlot(GUIPoint pos) override { m_button.OnPress(pos); }
  void OnReleaseSlot(GUIPoint pos) override { m_button.OnRelease(pos); }
  void OnMouseMoveSlot(GUIPoint pos) override { m_button.OnMouseMove(pos); }
  void OnKeySlot(int) override {}
  void OnTextSlot(const std::string&) override {}
  void OnStateSlot(bool, bool) override {}

 private:
  void OnButtonEvent(int id, int event);

  CGUIButton m_button;
  std::shared_ptr<RadioButtonItemListener> m_listener;
  bool m_checked = false;
};

class CGUIRadioButton : public CGUIControl {
 public:
  // The group's delegate.
  class Listener {
   public:
    virtual ~Listener() = default;
    virtual void OnEnter(int) {}
    virtual void OnLeave(int) {}
    virtual void OnPress(int) {}
    virtual void OnRelease(int) {}
    virtual void OnSelect(int) {}
    virtual void Update(int) {}
    virtual void Draw(GUIPoint, CRenderDevice*, int) {}

    CGUIRadioButton* GetOwner() const { return m_owner; }

   private:
    friend class CGUIRadioButton;
    CGUIRadioButton* m_owner = nullptr;
  };

  CGUIRadioButton();
  // The items' events are bound to this object.
  CGUIRadioButton(const CGUIRadioButton&) = delete;
  CGUIRadioButton& operator=(const CGUIRadioButton&) = delete;

  void SetItemCount(int n);
  int GetCount() const { return static_cast<int>(m_items.size()); }
  int GetSelected() const { return m_selected; }
  int GetHover() const { return m_hover; }
  // Checks item `index` alone (-1: none). No event. An index outside the items changes nothing.
  void Select(int index);
  // Indices outside the items are ignored (null for GetItemListener).
  void SetItemListener(int i, std::shared_ptr<RadioButtonItemListener> listener);
  RadioButtonItemListener* GetItemListener(int i) const;
  void SetItemPosition(int i, int x, int y);
  void SetItemState(int i, bool enabled, bool visible);
  RadioButtonItem* GetItem(int i) const;
  void SetListener(std::shared_ptr<Listener> listener);

 protected:
  void UpdateSlot() override;
  void DrawSlot(GUIPoint pos, CRenderDevice* device) override;
  bool HitTestSlot(GUIPoint pos) override;
  void OnPressSlot(GUIPoint pos) override;
  void OnReleaseSlot(GUIPoint pos) override;
  void OnMouseMoveSlot(GUIPoint pos) override;
  void OnKeySlot(int) override {}
  void OnTextSlot(const std::string&) override {}
  void OnStateSlot(bool enabled, bool visible) override;

 private:
  void OnItemEvent(int index, int event);
  bool InRange(int i) const { return i >= 0 && i < GetCount(); }
  // The hover item's gate alone, or every item's when none is under the pointer.
  template <typename F>
  void ToItems(F&& f);

  std::vector<std::unique_ptr<RadioButtonItem>> m_items;
  std::shared_ptr<Listener> m_listener;
  int m_selected = -1;
  int m_hover = -1;
};

// The group delegate whose handlers all do nothing.
class DefaultRadioListener : public CGUIRadioButton::Listener {};

// An item drawn from one picture: a rectangle of it for each look (normal, hovered, checked; checked
// wins over hovered), placed with its top-left corner at the item. The item is hit inside the shown
// rectangle's size, or inside a hit rectangle of its own (relative to the item) when one is set.
class RadioButtonItemImage : public RadioButtonItemListener {
 public:
  // Stores the three rectangles, clears the hover and the hit rectangle, full alpha, and loads the
  // picture: 0 success, 1 the picture could not be loaded (logged; the item then draws nothing).
  int Setup(const std::string& pictureName, const Rect& normal, const Rect& hover, const Rect& checked);
  void SetAlpha(uint8_t alpha) { m_alpha = alpha; }
  // A rectangle with no width or no height means none: the shown rectangle's size is hit.
  void SetHitRect(const Rect& hit) { m_hit = hit; }

  bool HitTest(GUIPoint pos, bool checked) override;
  void OnEnter(bool) override { m_hover = true; }
  void OnLeave(bool) override { m_hover = false; }
  void Draw(GUIPoint pos, CRenderDevice* device, bool checked) override;

  // The rectangle shown for the state.
  const Rect& CurrentRect(bool checked) const { return checked ? m_checked : m_hover ? m_hoverRect : m_normal; }
  bool IsHover() const { return m_hover; }
  const CTextuerImage& GetImage() const { return m_image; }

  static bool PointInRect(int x, int y, const Rect& rect) {
    return rect.left <= x && x < rect.right && rect.top <= y && y < rect.bottom;
  }

 private:
  CTextuerImage m_image;
  Rect m_normal{0, 0, 0, 0};
  Rect m_checked{0, 0, 0, 0};
  Rect m_hoverRect{0, 0, 0, 0};
  uint8_t m_alpha = 255;
  bool m_hover = false;
  Rect m_hit{0, 0, 0, 0};
};

}  // namespace ZelSDK
