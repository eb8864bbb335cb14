/*
 * Pointer input goes down from the group to its items and on to each item's inner button, and the
 * button's events come back up as callbacks. On the way up an item tells its own listener first
 * and then fires to the group, which updates m_hover or m_selected before it tells the group
 * listener and fires its own event. A click toggles the item's checked flag, and Select then
 * settles it so that the clicked item ends up checked and the previous one does not. While an item
 * is hovered, it alone receives pointer input.
 */
#include "GUI/ZelGUIRadioButton.h"

#include "Graphic/ZelRenderDevice.h"

namespace ZelSDK {

bool ButtonListener::HitTest(GUIPoint pos) {
  // The listener is looked up on each test, so the button follows SetListener at once. Without a
  // listener the button is not hit.
  RadioButtonItemListener* listener = m_item->GetListener();
  return listener && listener->HitTest(pos, m_item->IsChecked());
}

RadioButtonItem::RadioButtonItem() {
  m_button.SetId(0);
  // The button's listener and callback both keep this object's address. The group therefore holds
  // its items by unique_ptr: growing the vector moves the pointers, not the items.
  m_button.SetListener(std::make_shared<ButtonListener>(this));
  m_button.SetEventFunction([this](int id, int event) { OnButtonEvent(id, event); });
}

void RadioButtonItem::SetListener(std::shared_ptr<RadioButtonItemListener> listener) {
  m_listener = std::move(listener);
  if (m_listener) m_listener->m_owner = this;
}

void RadioButtonItem::UpdateSlot() {
  if (m_listener) m_listener->Update(m_checked);
}

void RadioButtonItem::DrawSlot(GUIPoint pos, CRenderDevice* device) {
  if (m_listener) m_listener->Draw(pos, device, m_checked);
}

bool RadioButtonItem::HitTestSlot(GUIPoint pos) { return m_listener && m_listener->HitTest(pos, m_checked); }

void RadioButtonItem::OnButtonEvent(int id, int event) {
  if (id != 0) return;
  RadioButtonItemListener* l = m_listener.get();
  switch (event) {
    case kGUIEventLeave:
      if (l) l->OnLeave(m_checked);
      break;
    case kGUIEventEnter:
      if (l) l->OnEnter(m_checked);
      break;
    case kGUIEventPress:
      if (l) l->OnPress(m_checked);
      break;
    case kGUIEventRelease:
      if (l) l->OnRelease(m_checked);
      break;
    case kGUIEventClick:
      if (l) {
        // Both calls get the state from before the click, since the toggle comes after them.
        l->OnClick(m_checked);
        l->OnEnter(m_checked);
      }
      // For the item already selected this gives false, and the group's Select, reached through
      // Fire, sets it back to true, so a second click does not clear the selection.
      m_checked = !m_checked;
      Fire(kGUIEventItemClicked);
      return;
    default:
      return;
  }
  Fire(event);
}

CGUIRadioButton::CGUIRadioButton() : m_listener(std::make_shared<DefaultRadioListener>()) {
  m_listener->m_owner = this;
}

void CGUIRadioButton::SetItemCount(int n) {
  // A negative count is taken as 0. Items are dropped and added at the end, so those that stay
  // keep their listeners and checked state. Going from 5 to 3 with item 4 selected leaves no
  // selection.
  const size_t count = n > 0 ? static_cast<size_t>(n) : 0;
  while (m_items.size() > count) m_items.pop_back();
  while (m_items.size() < count) m_items.push_back(std::make_unique<RadioButtonItem>());
  for (size_t i = 0; i < m_items.size(); ++i) {
    m_items[i]->SetId(static_cast<int>(i));
    m_items[i]->SetEventFunction([this](int index, int event) { OnItemEvent(index, event); });
  }
  if (!InRange(m_hover)) m_hover = -1;
  if (!InRange(m_selected)) m_selected = -1;
}

void CGUIRadioButton::Select(int index) {
  if (index != -1 && !InRange(index)) return;
  // Unchecking comes before checking because both can be the same item: in the other order,
  // Select(2) with 2 already selected would leave it unchecked.
  if (InRange(m_selected)) m_items[m_selected]->SetChecked(false);
  if (index != -1) m_items[index]->SetChecked(true);
  m_selected = index;
}

void CGUIRadioButton::SetItemListener(int i, std::shared_ptr<RadioButtonItemListener> listener) {
  if (InRange(i)) m_items[i]->SetListener(std::move(listener));
}

RadioButtonItemListener* CGUIRadioButton::GetItemListener(int i) const {
  return InRange(i) ? m_items[i]->GetListener() : nullptr;
}

void CGUIRadioButton::SetItemPosition(int i, int x, int y) {
  if (InRange(i)) m_items[i]->SetPosition(x, y);
}

void CGUIRadioButton::SetItemState(int i, bool enabled, bool visible) {
  if (InRange(i)) m_items[i]->SetState(enabled, visible);
}

RadioButtonItem* CGUIRadioButton::GetItem(int i) const { return InRange(i) ? m_items[i].get() : nullptr; }

void CGUIRadioButton::SetListener(std::shared_ptr<Listener> listener) {
  // Null is replaced by the do-nothing listener, so m_listener is never null and the other methods
  // call it without a check.
  m_listener = listener ? std::move(listener) : std::make_shared<DefaultRadioListener>();
  m_listener->m_owner = this;
}

void CGUIRadioButton::UpdateSlot() {
  m_listener->Update(m_selected);
  for (auto& item : m_items) item->Update();
}

void CGUIRadioButton::DrawSlot(GUIPoint pos, CRenderDevice* device) {
  // The group is drawn first so that the items come out on top of it.
  m_listener->Draw(pos, device, m_selected);
  for (auto& item : m_items) item->Draw(pos, device);
}

bool CGUIRadioButton::HitTestSlot(GUIPoint pos) {
  // The hovered item answers alone, even when pos lies over another one, until its Leave event
  // clears m_hover.
  if (InRange(m_hover)) return m_items[m_hover]->HitTest(pos);
  for (auto& item : m_items)
    if (item->HitTest(pos)) return true;
  return false;
}

template <typename F>
void CGUIRadioButton::ToItems(F&& f) {
  if (InRange(m_hover)) {
    f(*m_items[m_hover]);
    return;
  }
  for (size_t i = 0; i < m_items.size(); ++i) f(*m_items[i]);
}

void CGUIRadioButton::OnPressSlot(GUIPoint pos) {
  ToItems([&](RadioButtonItem& item) { item.OnPress(pos); });
}

void CGUIRadioButton::OnReleaseSlot(GUIPoint pos) {
  ToItems([&](RadioButtonItem& item) { item.OnRelease(pos); });
}

void CGUIRadioButton::OnMouseMoveSlot(GUIPoint pos) {
  ToItems([&](RadioButtonItem& item) { item.OnMouseMove(pos); });
}

void CGUIRadioButton::OnStateSlot(bool enabled, bool visible) {
  // This overwrites the state of each item, so states given singly with SetItemState have to be
  // set again afterwards.
  for (auto& item : m_items) item->SetState(enabled, visible);
}

void CGUIRadioButton::OnItemEvent(int index, int event) {
  switch (event) {
    case kGUIEventLeave:
      // Changed before the listener call, so GetHover already gives the new state there. With -1,
      // ToItems offers input to all items again.
      m_hover = -1;
      m_listener->OnLeave(index);
      break;
    case kGUIEventEnter:
      m_hover = index;
      m_listener->OnEnter(index);
      break;
    case kGUIEventPress:
      m_listener->OnPress(index);
      break;
    case kGUIEventRelease:
      m_listener->OnRelease(index);
      break;
    case kGUIEventItemClicked:
      // Select runs first so that OnSelect and the handler of the fired event read the new index
      // from GetSelected.
      Select(index);
      m_listener->OnSelect(index);
      Fire(kGUIEventSelectionChanged);
      return;
    default:
      return;
  }
  Fire(event);
}

// --- item picture

int RadioButtonItemImage::Setup(const std::string& pictureName, const Rect& normal, const Rect& hover,
                                const Rect& checked) {
  m_normal = normal;
  m_hoverRect = hover;
  m_checked = checked;
  m_hover = false;
  m_alpha = 255;
  m_hit = Rect{0, 0, 0, 0};
  return m_image.Load(pictureName) == 0 ? 0 : 1;
}

bool RadioButtonItemImage::HitTest(GUIPoint pos, bool checked) {
  if (m_hit.right - m_hit.left == 0 || m_hit.bottom - m_hit.top == 0) {
    const Rect& r = CurrentRect(checked);
    // The shown rectangle is a place in the picture, so only its size counts: {10, 20, 42, 36} is
    // hit for x 0 to 31 and y 0 to 15.
    return PointInRect(pos.x, pos.y, Rect{0, 0, r.right - r.left, r.bottom - r.top});
  }
  return PointInRect(pos.x, pos.y, m_hit);
}

void RadioButtonItemImage::Draw(GUIPoint pos, CRenderDevice* device, bool checked) {
  if (!device) return;
  device->DrawTexture(Vector2{float(pos.x), float(pos.y)}, m_image, CurrentRect(checked), Vector2{0, 0}, m_alpha);
}

}  // namespace ZelSDK
