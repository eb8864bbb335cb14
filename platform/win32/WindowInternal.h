#pragma once
// Shared by the window and message-queue sources of platform/win32; not for other modules.
#include <SDL.h>

#include <string>

#include "platform/win32/Messages.h"

namespace plat {

struct WindowObject {
  SDL_Window* sdl = nullptr;
  uint32_t sdlId = 0;
  WNDPROC proc = nullptr;
  DWORD style = 0;
  bool visible = false;
  int state = 0;                // 0 normal, 1 minimised, 2 maximised (as the desktop last told us)
  int stateBeforeCommand = 0;   // the state before the last after-the-fact system command
  WPARAM pendingSysCommand = 0; // an after-the-fact system command being dispatched, until accepted
  uint32_t buttons = 0;         // MK_ flags of the mouse buttons held
  double wheelRemainder = 0;
};

namespace detail {

bool VideoStarted();
bool InFullScreen(const WindowObject* w);
WindowObject* FindWindow(HWND window);
WindowObject* FindWindowBySdlId(uint32_t id);
WindowObject* FirstWindow();
// Translates one SDL event into queued (or, during a synchronous drain, sent) messages.
void TranslateSdlEvent(const SDL_Event& event);
// Translates every SDL event waiting.
void PumpSdlEvents();
// Appends a message (main thread) or inserts it at the front.
void Enqueue(const MSG& msg, bool front = false);
// Removes queued messages of a destroyed window.
void ForgetWindowMessages(HWND window);
// Undoes a system command the desktop carried out and the window procedure refused.
void UndoSystemCommand(WindowObject* w, WPARAM command);
// Messages translated while this is above 0 are sent at once instead of queued (activation).
extern int g_synchronousDrain;
// Whether the application has the keyboard focus, as last reported with WM_ACTIVATEAPP.
void SetApplicationActive(HWND window, bool active);

}  // namespace detail
}  // namespace plat
