#include "Input/ZelMouseCursor.h"

namespace ZelSDK {

void CMouseCursor::SetCursorKind(int kind) {
  if (kind != -1) SetSpriteAnimation(kind);
  m_kind = kind;
}

void CMouseCursor::PushCursorKind(int kind) {
  m_stack.push_back(m_kind);
  SetCursorKind(kind);
}

void CMouseCursor::PopCursorKind() {
  if (m_stack.empty()) return;
  const int kind = m_stack.back();
  m_stack.pop_back();
  SetCursorKind(kind);
}

void CMouseCursor::Update() {
  CMouse::Update();
  StepSprite();
  IMouseDriver* driver = Driver();
  if (!driver) return;
  const bool inside = IsInside();
  if (inside && driver->IsCursorShown()) driver->HideCursor();
  else if (!inside && !driver->IsCursorShown()) driver->ShowCursor();
}

}  // namespace ZelSDK
