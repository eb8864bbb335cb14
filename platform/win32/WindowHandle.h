#pragma once
// The bridge from our window handles to the SDL window behind them, for the other platform modules
// (the graphics device renders into it, the IME places its candidate window over it).
#include "platform/win32/Types.h"

struct SDL_Window;

namespace plat {

// The SDL window of a handle; null for a null or unknown handle.
SDL_Window* SdlWindowOf(HWND window);

}  // namespace plat
