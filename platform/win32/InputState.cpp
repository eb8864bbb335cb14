/*
 * Answers pointer, button and cursor-count queries from SDL or from an installed override. The
 * position and button queries look at the override first and ask SDL nothing themselves while one
 * is set, whereas ShowCursor ignores it and keeps its own count. ScreenToClient rewrites in place
 * the desktop point that GetCursorPos fills in.
 */
#include "platform/win32/InputState.h"

#include <SDL.h>

#include "platform/win32/Window.h"
#include "platform/win32/WindowHandle.h"

namespace plat {
namespace {

const LiveInput* g_override = nullptr;
int g_displayCount = 0;

bool VideoUp() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

void SetLiveInputOverride(const LiveInput* input) { g_override = input; }

BOOL GetCursorPos(POINT* point) {
  if (!point) return 0;
  if (g_override) {
    *point = g_override->cursor;
    return 1;
  }
  if (!VideoUp()) return 0;
  int x = 0, y = 0;
  SDL_GetGlobalMouseState(&x, &y);
  *point = POINT{x, y};
  return 1;
}

BOOL ScreenToClient(HWND window, POINT* point) {
  if (!point) return 0;
  POINT origin{0, 0};
  // With the origin at (100, 50), a desktop point of (130, 45) becomes (30, -5) before the mapper
  // runs; negative values are passed on as they are.
  if (g_override) {
    origin = g_override->clientOrigin;
  } else {
    SDL_Window* sdl = SdlWindowOf(window);
    if (!sdl) return 0;
    int x = 0, y = 0;
    SDL_GetWindowPosition(sdl, &x, &y);  // the client area's top-left on the desktop
    origin = POINT{x, y};
  }
  *point = ClientPointFromWindow(window, point->x - origin.x, point->y - origin.y);
  return 1;
}

int16_t GetAsyncKeyState(int virtualKey) {
  bool down = false;
  if (g_override) {
    down = (virtualKey == VK_LBUTTON && g_override->left) || (virtualKey == VK_RBUTTON && g_override->right) ||
           (virtualKey == VK_MBUTTON && g_override->middle);
  } else if (VideoUp()) {
    // The desktop's button state, not only while the pointer is over our window.
    const uint32_t buttons = SDL_GetGlobalMouseState(nullptr, nullptr);
    down = (virtualKey == VK_LBUTTON && (buttons & SDL_BUTTON_LMASK)) ||
           (virtualKey == VK_RBUTTON && (buttons & SDL_BUTTON_RMASK)) ||
           (virtualKey == VK_MBUTTON && (buttons & SDL_BUTTON_MMASK));
  }
  return down ? static_cast<int16_t>(0x8000) : 0;
}

int ShowCursor(BOOL show) {
  // The count moves even without video, and only its sign reaches SDL: two hides from 0 give -2,
  // so two shows are needed to bring the cursor back.
  g_displayCount += show ? 1 : -1;
  if (VideoUp()) SDL_ShowCursor(g_displayCount >= 0 ? SDL_ENABLE : SDL_DISABLE);
  return g_displayCount;
}

}  // namespace plat
