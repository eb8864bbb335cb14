#pragma once
// The game's own mouse cursor over the per-frame mouse state: a sprite file whose animations are the
// cursor's kinds, a current kind (-1 for none) with a stack so that a scene can switch the cursor and
// later return to the previous one, and the system cursor hidden exactly while the pointer is over the
// logical screen. Drawn last in every frame, at the pointer, over everything else.
#include <deque>
#include <string>

#include "Graphic/ZelSpriteFile.h"
#include "Input/ZelMouse.h"

namespace ZelSDK {

class CRenderDevice;

class CMouseCursor : public CMouse {
 public:
  CMouseCursor() = default;
  ~CMouseCursor() override = default;

  // Empties the kind stack, then loads the cursor's sprite file: 0 success, 1 failure (logged; the game
  // goes on with the system cursor in place of the sprite).
  int LoadCursorFile(const std::string& fileName);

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
  // Without a loaded sprite file the system cursor stays shown: the player keeps a pointer.
  void Update();
  // The sprite cursor is drawn at (GetX(), GetY()) exactly while this holds.
  bool IsCursorDrawn() const { return m_kind != -1 && IsInside(); }
  // The current frame of the sprite at the pointer, centre on the pointer's pixel, fully opaque; nothing
  // while IsCursorDrawn does not hold. A device-less call (no render device yet) draws nothing.
  void Draw(CRenderDevice* device);

  const CSpriteFile& GetSprite() const { return m_sprite; }

 private:
  CSpriteFile m_sprite;
  int m_kind = -1;
  std::deque<int> m_stack;
};

}  // namespace ZelSDK
