/*
 * Kind changes go through SetCursorKind, and the stack holds only the kinds to return to. Draw
 * shows whatever position and animation frame the last Update left.
 */
#include "Input/ZelMouseCursor.h"

#include "Auxiliary/ZelWarningLog.h"
#include "Graphic/ZelRenderDevice.h"

namespace ZelSDK {

namespace {
const char* const kSource = ".\\Input\\ZelMouseCursor";
}  // namespace

int CMouseCursor::LoadCursorFile(const std::string& fileName) {
  m_stack.clear();
  const int result = m_sprite.Load(fileName);
  if (result != 0)
    WarningLog(SourceLocation(kSource, 14), 0, "マウスカーソルを読み込めませんでした %s", fileName.c_str());
  return result;
}

void CMouseCursor::SetCursorKind(int kind) {
  if (kind != -1) m_sprite.SetAnimation(kind);
  m_kind = kind;
}

void CMouseCursor::PushCursorKind(int kind) {
  // With kind 2 current, PushCursorKind(5) stores 2, and the matching pop makes 2 current again.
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
  m_sprite.Step();
  IMouseDriver* driver = Driver();
  if (!driver) return;
  // The kind plays no part here: with kind -1 and a loaded sprite, neither cursor is visible over
  // the logical screen.
  const bool hide = IsInside() && m_sprite.IsLoaded();
  if (hide && driver->IsCursorShown()) driver->HideCursor();
  else if (!hide && !driver->IsCursorShown()) driver->ShowCursor();
}

void CMouseCursor::Draw(CRenderDevice* device) {
  if (!device || !IsCursorDrawn()) return;
  device->DrawSpriteScreen(Vector2{float(GetX()), float(GetY())}, m_sprite.GetSprite(), 255);
}

}  // namespace ZelSDK
