#pragma once
// The GUI controls of one screen: routes the pointer (hover, press, capture while held, release), the
// focus, repeated keys and the frame's typed text to the controls it holds. Controls are the scene's;
// they are added under unique ids and leave the manager when removed or destroyed.
#include <map>
#include <vector>

#include "GUI/ZelGUIControl.h"

namespace ZelSDK {

class CKeyboard;
class CMouse;
class IImeDriver;

class CGUIControlManager {
 public:
  CGUIControlManager() = default;
  // Lets go of the controls still added, so that none keeps a pointer to a dead manager.
  ~CGUIControlManager();
  CGUIControlManager(const CGUIControlManager&) = delete;
  CGUIControlManager& operator=(const CGUIControlManager&) = delete;

  // Any of the three may be null.
  void SetInput(CKeyboard* keyboard, CMouse* mouse, IImeDriver* ime);
  // Every control hears the pointer's position on the next update, moved or not.
  void Invalidate() { m_refresh = true; }
  void SetEventHandler(GUIEventFunction function);

  // The first control added takes the focus (without a notification). An id in use is given up by the
  // control that had it.
  void Add(int id, CGUIControl* control);
  void Remove(int id);
  // -1 takes the focus flag from the focused control (it stays the one that hears keys); an unknown id
  // does nothing.
  void SetFocus(int id);
  // Moves the control to the end of the draw list, so that it is drawn last.
  void BringToFront(int id);

  void Update();
  void Draw(CRenderDevice* device);

  void SetEnabled(bool enabled) { m_enabled = enabled; }
  void SetVisible(bool visible) { m_visible = visible; }
  void SetOrigin(int x, int y) { m_origin = GUIPoint{x, y}; }
  GUIPoint GetOrigin() const { return m_origin; }

  CGUIControl* GetControl(int id) const;
  CGUIControl* GetFocusedControl() const { return m_focus; }
  bool IsPointerCaptured() const { return m_pointerState == 1; }
  CKeyboard* GetKeyboard() const { return m_keyboard; }
  CMouse* GetMouse() const { return m_mouse; }
  IImeDriver* GetIme() const { return m_ime; }

 private:
  bool StillAdded(int id, const CGUIControl* control) const;
  // True when a press on the focused control ends the update.
  bool UpdatePointer();
  void UpdateKeys();

  std::map<int, CGUIControl*> m_controls;
  CGUIControl* m_focus = nullptr;
  std::vector<CGUIControl*> m_drawList;
  GUIEventFunction m_event;
  CMouse* m_mouse = nullptr;
  CKeyboard* m_keyboard = nullptr;
  IImeDriver* m_ime = nullptr;
  bool m_enabled = true;
  bool m_visible = true;
  GUIPoint m_origin;
  int m_pointerState = 0;  // 0 free, 1 captured by the focused control
  bool m_refresh = true;
};

}  // namespace ZelSDK
