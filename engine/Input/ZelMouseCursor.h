#pragma once
// The game's own mouse cursor over the per-frame mouse state: a current cursor kind (an animation of
// the cursor's sprite file, -1 for none) with a stack so that a scene can switch the cursor and later
// return to the previous one, and the system cursor hidden exactly while the pointer is over the logical
// screen. The sprite's animation is reached through the two sprite operations below, which the sprite
// player fills in; drawing happens where IsCursorDrawn says so.
#include <deque>

#include "Input/ZelMouse.h"

namespace ZelSDK {

class CMouseCursor : public CMouse {
 public:
  CMouseCursor() = default;
  ~CMouseCursor() override = default;

  // Starts that animation (unless -1) and makes it the current kind.
  void SetCursorKind(int kind);
  // Remembers the current kind, then sets the new one.
  void PushCursorKind(int kind);
  // Back to the last remembered kind (a remembered -1 hides the cursor and leaves the animation as it
  // was); nothing when none is remembered.
  void PopCursorKind();
  void ClearCursorStack() { m_stack.clear(); }
  int GetCursorKind() const { return m_kind; }

  // Once per main-loop pass: the mouse state, one animation frame, and the system cursor hidden while
  // the pointer is inside the logical screen and shown while it is outside (each only on a change).
  void Update();
  // The sprite cursor is drawn at (GetX(), GetY()) exactly while this holds.
  bool IsCursorDrawn() const { return m_kind != -1 && IsInside(); }

 protected:
  // --- sprite operations
  virtual void SetSpriteAnimation(int) {}
  virtual void StepSprite() {}

 private:
  int m_kind = -1;
  std::deque<int> m_stack;
};

}  // namespace ZelSDK
