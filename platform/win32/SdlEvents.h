#pragma once
// For other platform modules (the IME, the graphics device): a look at every SDL event before the window
// layer translates it. A hook that returns true has handled the event itself and it is not translated.
#include <SDL.h>

namespace plat {

using SdlEventHook = bool (*)(const SDL_Event& event);
// Hooks are asked in the order they were added, on the main thread, while messages are taken.
void AddSdlEventHook(SdlEventHook hook);
void RemoveSdlEventHook(SdlEventHook hook);

}  // namespace plat
