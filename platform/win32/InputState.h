#pragma once
// The live pointer and mouse-button state that the input drivers read once per frame (GetCursorPos,
// ScreenToClient, GetAsyncKeyState) and the system cursor's display count (ShowCursor). Positions are
// reported wherever the pointer is, inside the window or outside it, and are never clamped. Tests put
// their own state in place of the desktop's with SetLiveInputOverride.
#include "platform/win32/Types.h"

namespace plat {

constexpr int VK_LBUTTON = 0x01;
constexpr int VK_RBUTTON = 0x02;
constexpr int VK_MBUTTON = 0x04;

// The pointer in desktop coordinates. False when there is no desktop (no video).
BOOL GetCursorPos(POINT* point);
// Desktop coordinates to the window's client pixels: the window's client origin is taken off, then the
// client-point mapper (Window.h) applies, so that a window showing a scaled back buffer gives back-buffer
// pixels. Points outside the window come out outside the client area. False for an unknown window.
BOOL ScreenToClient(HWND window, POINT* point);
// High bit set while the mouse button (VK_LBUTTON, VK_RBUTTON, VK_MBUTTON) is held; 0 for other keys.
int16_t GetAsyncKeyState(int virtualKey);
// Adds one (show) or takes one (hide) from the display count and returns the new count; the system
// cursor is visible over our windows while the count is 0 or more. The count starts at 0.
int ShowCursor(BOOL show);

// A stand-in for the desktop's live state. While one is set, GetCursorPos reports `cursor`,
// ScreenToClient takes `clientOrigin` as every window's client origin (then maps as usual) and
// GetAsyncKeyState reports the three buttons.
struct LiveInput {
  POINT cursor{0, 0};
  POINT clientOrigin{0, 0};
  bool left = false;
  bool right = false;
  bool middle = false;
};
// Null puts the desktop back. The object must outlive its use.
void SetLiveInputOverride(const LiveInput* input);

}  // namespace plat
