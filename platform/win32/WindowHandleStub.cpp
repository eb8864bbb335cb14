// Placeholder until the window layer exists: no handle has an SDL window yet.
#include "platform/win32/WindowHandle.h"

namespace plat {

SDL_Window* SdlWindowOf(HWND) { return nullptr; }

}  // namespace plat
