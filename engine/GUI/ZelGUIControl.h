#pragma once
// The base of the GUI controls. A control never draws or hit-tests itself: its slots hand that to a
// delegate (listener) object of the scene. The manager reaches the slots only through the gates below,
// which skip a disabled control (an invisible one is not drawn) and make positions relative to the
// control's own position. Events go out as (control id, event number) through the event function.
#include <functional>
#include <string>

namespace ZelSDK {

class CRenderDevice;
class CGUIControlManager;

struct GUIPoint {
  int x = 0;
  int y = 0;
};
inline GUIPoint operator+(GUIPoint a, GUIPoint b) { return GUIPoint{a.x + b.x, a.y + b.y}; }
inline GUIPoint operator-(GUIPoint a, GUIPoint b) { return GUIPoint{a.x - b.x, a.y - b.y}; }

using GUIEventFunction = std::function<void(int id, int event)>;

// Event numbers.
enum GUIEvent {
  kGUIEventLeave = 0,
  kGUIEventEnter = 1,
  kGUIEventPress = 2,
  kGUIEventRelease = 3,
  kGUIEventClick = 100,
  kGUIEventValueChanged = 200,
  kGUIEventItemClicked = 300,
  kGUIEventSelectionChanged = 400,
};

class CGUIControl {
 public:
  CGUIControl() = default;
  // A copy takes the id, the position and the enabled and visible flags; not the event function, the
  // manager or the focus.
  CGUIControl(const CGUIControl& other);
  CGUIControl& operator=(const CGUIControl& other);
  // Leaves its manager.
  virtual ~CGUIControl();

  // --- gates
  void Update();
  void Draw(GUIPoint origin, CRenderDevice* device);
  bool HitTest(GUIPoint pos);
  void OnPress(GUIPoint pos);
  void OnRelease(GUIPoint pos);
  void OnMouseMove(GUIPoint pos);
  void OnKey(int key);
  void OnText(const std::string& text);
  void SetFocus(bool focused);

  void SetId(int id) { m_id = id; }
  int GetId() const { return m_id; }
  void SetPosition(int x, int y) { m_position = GUIPoint{x, y}; }
  GUIPoint GetPosition() const { return m_position; }
  void SetState(bool enabled, bool visible);
  void SetEnabled(bool enabled) { SetState(enabled, m_visible); }
  bool IsEnabled() const { return m_enabled; }
  bool IsVisible() const { return m_visible; }
  bool IsFocused() const { return m_focused; }
  void SetEventFunction(GUIEventFunction function) { m_event = std::move(function); }
  CGUIControlManager* GetManager() const { return m_manager; }

 protected:
  // --- slots
  virtual void UpdateSlot() = 0;
  virtual void DrawSlot(GUIPoint pos, CRenderDevice* device) = 0;
  virtual bool HitTestSlot(GUIPoint pos) = 0;
  virtual void OnPressSlot(GUIPoint pos) = 0;
  virtual void OnReleaseSlot(GUIPoint pos) = 0;
  virtual void OnMouseMoveSlot(GUIPoint pos) = 0;
  virtual void OnKeySlot(int key) = 0;
  virtual void OnTextSlot(const std::string& text) = 0;
  virtual void OnStateSlot(bool enabled, bool visible) = 0;
  virtual void OnFocusSlot(bool) {}

  // Calls the event function with this control's id (nothing when none is set).
  void Fire(int event) const {
    if (m_event) m_event(m_id, event);
  }

 private:
  friend class CGUIControlManager;

  GUIEventFunction m_event;
  int m_id = -1;
  CGUIControlManager* m_manager = nullptr;
  GUIPoint m_position;
  bool m_enabled = true;
  bool m_visible = true;
  bool m_focused = false;
};

}  // namespace ZelSDK
