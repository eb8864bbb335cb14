// The program's message queue and the translation of SDL events into window messages.
#include <SDL.h>

#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/base/Text.h"
#include "platform/win32/SdlEvents.h"
#include "platform/win32/Window.h"
#include "platform/win32/WindowInternal.h"

namespace plat {
namespace detail {

// While this is above 0, SendOrPost calls the window procedure at once instead of queueing the
// message.
int g_synchronousDrain = 0;

namespace {

// Guards g_queue. It is not recursive, so it must be released before anything that may enqueue,
// such as SDL event translation or a window procedure.
std::mutex g_lock;
std::condition_variable g_arrived;
std::deque<MSG> g_queue;
bool g_appActive = false;
// Taken during static initialisation, so it names the thread that starts the program. It decides
// who may pump SDL events and whose posts need no wake-up.
std::thread::id g_mainThread = std::this_thread::get_id();

// A message without a window, such as WM_QUIT, is passed over when the caller names a window, and
// it has to lie in the id range like any other message.
bool Matches(const MSG& m, HWND window, UINT lo, UINT hi) {
  if (window && m.hwnd != window) return false;
  if (lo == 0 && hi == 0) return true;
  return m.message >= lo && m.message <= hi;
}

void Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam, DWORD flags = 0) {
  MSG m;
  m.hwnd = window;
  m.message = message;
  m.wParam = wParam;
  m.lParam = lParam;
  m.time = SDL_WasInit(SDL_INIT_TIMER) ? SDL_GetTicks() : 0;
  m.flags = flags;
  Enqueue(m);
}

// Returns 0 for a key without a virtual-key code, and the caller then drops the event. On a French
// layout the key at the US keyboard's A position reports 'q' and so gives 'Q'.
WPARAM VirtualKeyOf(const SDL_Keysym& key) {
  // Letters and digits follow the keyboard layout, as virtual keys do; the rest follows the key's place.
  if (key.sym >= 'a' && key.sym <= 'z') return static_cast<WPARAM>(key.sym - 'a' + 'A');
  if (key.sym >= '0' && key.sym <= '9') return static_cast<WPARAM>(key.sym);
  const SDL_Scancode s = key.scancode;
  // Reached when the layout yields no Latin letter or digit, as with a Cyrillic layout or the
  // unshifted French digit row. SDL numbers 0 after 9, so 0 needs its own test here and on the
  // keypad.
  if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z) return 'A' + (s - SDL_SCANCODE_A);
  if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9) return '1' + (s - SDL_SCANCODE_1);
  if (s == SDL_SCANCODE_0) return '0';
  if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F12) return VK_F1 + (s - SDL_SCANCODE_F1);
  if (s >= SDL_SCANCODE_F13 && s <= SDL_SCANCODE_F24) return 0x7C + (s - SDL_SCANCODE_F13);
  if (s >= SDL_SCANCODE_KP_1 && s <= SDL_SCANCODE_KP_9) return VK_NUMPAD0 + 1 + (s - SDL_SCANCODE_KP_1);
  switch (s) {
    case SDL_SCANCODE_BACKSPACE: return VK_BACK;
    case SDL_SCANCODE_TAB: return VK_TAB;
    case SDL_SCANCODE_RETURN: case SDL_SCANCODE_KP_ENTER: case SDL_SCANCODE_RETURN2: return VK_RETURN;
    case SDL_SCANCODE_LSHIFT: case SDL_SCANCODE_RSHIFT: return VK_SHIFT;
    case SDL_SCANCODE_LCTRL: case SDL_SCANCODE_RCTRL: return VK_CONTROL;
    case SDL_SCANCODE_LALT: case SDL_SCANCODE_RALT: return VK_MENU;
    case SDL_SCANCODE_PAUSE: return VK_PAUSE;
    case SDL_SCANCODE_CAPSLOCK: return VK_CAPITAL;
    case SDL_SCANCODE_ESCAPE: return VK_ESCAPE;
    case SDL_SCANCODE_SPACE: return VK_SPACE;
    case SDL_SCANCODE_PAGEUP: return VK_PRIOR;
    case SDL_SCANCODE_PAGEDOWN: return VK_NEXT;
    case SDL_SCANCODE_END: return VK_END;
    case SDL_SCANCODE_HOME: return VK_HOME;
    case SDL_SCANCODE_LEFT: return VK_LEFT;
    case SDL_SCANCODE_UP: return VK_UP;
    case SDL_SCANCODE_RIGHT: return VK_RIGHT;
    case SDL_SCANCODE_DOWN: return VK_DOWN;
    case SDL_SCANCODE_PRINTSCREEN: return VK_SNAPSHOT;
    case SDL_SCANCODE_INSERT: return VK_INSERT;
    case SDL_SCANCODE_DELETE: return VK_DELETE;
    case SDL_SCANCODE_LGUI: return 0x5B;
    case SDL_SCANCODE_RGUI: return 0x5C;
    case SDL_SCANCODE_APPLICATION: return 0x5D;
    case SDL_SCANCODE_KP_0: return VK_NUMPAD0;
    case SDL_SCANCODE_KP_MULTIPLY: return VK_MULTIPLY;
    case SDL_SCANCODE_KP_PLUS: return VK_ADD;
    case SDL_SCANCODE_KP_MINUS: return VK_SUBTRACT;
    case SDL_SCANCODE_KP_PERIOD: return VK_DECIMAL;
    case SDL_SCANCODE_KP_DIVIDE: return VK_DIVIDE;
    case SDL_SCANCODE_NUMLOCKCLEAR: return VK_NUMLOCK;
    case SDL_SCANCODE_SCROLLLOCK: return VK_SCROLL;
    case SDL_SCANCODE_SEMICOLON: return 0xBA;
    case SDL_SCANCODE_EQUALS: return 0xBB;
    case SDL_SCANCODE_COMMA: return 0xBC;
    case SDL_SCANCODE_MINUS: return 0xBD;
    case SDL_SCANCODE_PERIOD: return 0xBE;
    case SDL_SCANCODE_SLASH: return 0xBF;
    case SDL_SCANCODE_GRAVE: return 0xC0;
    case SDL_SCANCODE_LEFTBRACKET: return 0xDB;
    case SDL_SCANCODE_BACKSLASH: case SDL_SCANCODE_INTERNATIONAL3: return 0xDC;
    case SDL_SCANCODE_RIGHTBRACKET: return 0xDD;
    case SDL_SCANCODE_APOSTROPHE: return 0xDE;
    case SDL_SCANCODE_INTERNATIONAL1: return 0xE2;
    default: return 0;
  }
}

// Button bits come from the window's own record, while Shift and Ctrl are read from SDL when the
// event is translated.
WPARAM KeyFlags(uint32_t buttons) {
  WPARAM flags = buttons;
  const SDL_Keymod mod = SDL_GetModState();
  if (mod & KMOD_SHIFT) flags |= MK_SHIFT;
  if (mod & KMOD_CTRL) flags |= MK_CONTROL;
  return flags;
}

uint32_t ButtonFlag(uint8_t button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return MK_LBUTTON;
    case SDL_BUTTON_RIGHT: return MK_RBUTTON;
    case SDL_BUTTON_MIDDLE: return MK_MBUTTON;
    default: return 0;
  }
}

// One UTF-8 character from the front of `text`; its length, or 0 at the end.
size_t NextUtf8Char(const char* text) {
  const unsigned char b = static_cast<unsigned char>(*text);
  if (!b) return 0;
  // The lead byte's top bits give the length: 0xE3 >> 4 is 14, so three bytes. A stray
  // continuation byte counts as one, which keeps the caller moving forward.
  size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
  // A sequence cut short by the terminator ends there, so the caller does not step past the end of
  // the string.
  for (size_t i = 1; i < n; ++i)
    if (!text[i]) return i;
  return n;
}

void PostText(HWND window, const char* utf8) {
  // Every character becomes its Shift-JIS bytes, one WM_CHAR per byte, lead byte first; characters
  // that Shift-JIS cannot hold are dropped.
  for (size_t n; (n = NextUtf8Char(utf8)) != 0; utf8 += n) {
    std::string sjis;
    if (!Utf8ToSjis(std::string(utf8, n), sjis)) continue;
    // The character あ becomes 0x82 and 0xA0 and is posted as two messages; the lParam of 1 is the
    // repeat count.
    for (unsigned char b : sjis) Post(window, WM_CHAR, b, 1);
  }
}

// The lock is released on return, before the caller's Post takes it again through Enqueue.
bool PaintQueued(HWND window) {
  std::lock_guard<std::mutex> lock(g_lock);
  for (const MSG& m : g_queue)
    if (m.hwnd == window && m.message == WM_PAINT) return true;
  return false;
}

std::vector<SdlEventHook>& Hooks() {
  static std::vector<SdlEventHook> hooks;
  return hooks;
}

void SendOrPost(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (g_synchronousDrain > 0) SendMessageA(window, message, wParam, lParam);
  else Post(window, message, wParam, lParam);
}

void WindowEvent(const SDL_WindowEvent& e) {
  WindowObject* w = FindWindowBySdlId(e.windowID);
  if (!w) return;
  WPARAM command = 0;
  // The state is 0 for restored, 1 for minimised and 2 for maximised.
  int newState = w->state;
  switch (e.event) {
    // Closing is only a request here: the window stays until its procedure lets DefWindowProcA
    // destroy it or destroys it itself.
    case SDL_WINDOWEVENT_CLOSE: Post(w, WM_CLOSE, 0, 0); return;
    case SDL_WINDOWEVENT_EXPOSED:
      if (!PaintQueued(w)) Post(w, WM_PAINT, 0, 0);  // one repaint is enough
      return;
    case SDL_WINDOWEVENT_FOCUS_GAINED: SetApplicationActive(w, true); return;
    case SDL_WINDOWEVENT_FOCUS_LOST: {
      // The focus moving to another window of ours leaves the application active.
      WindowObject* focus = nullptr;
      if (SDL_Window* now = SDL_GetKeyboardFocus()) focus = FindWindowBySdlId(SDL_GetWindowID(now));
      if (!focus || focus == w) SetApplicationActive(w, false);
      return;
    }
    case SDL_WINDOWEVENT_MINIMIZED: command = SC_MINIMIZE; newState = 1; break;
    case SDL_WINDOWEVENT_MAXIMIZED: command = SC_MAXIMIZE; newState = 2; break;
    case SDL_WINDOWEVENT_RESTORED: command = SC_RESTORE; newState = 0; break;
    default: return;
  }
  // Only a real change is a command: what our own ShowWindow did (carrying out or undoing a command)
  // is already in the state when the desktop reports it.
  if (newState == w->state) return;
  // Some desktops mark a full-screen window maximised and restore it on the way out: their own
  // bookkeeping, not a command of the player's.
  if (command != SC_MINIMIZE && w->state != 1 && InFullScreen(w)) {
    w->state = newState;
    return;
  }
  // The old state is saved before it is overwritten, because UndoSystemCommand needs it if the
  // procedure refuses a restore.
  w->stateBeforeCommand = w->state;
  w->state = newState;
  Post(w, WM_SYSCOMMAND, command, 0, kMsgAfterTheFact);
}

}  // namespace

void SetApplicationActive(HWND window, bool active) {
  if (active == g_appActive) return;  // only real changes are reported
  // Updated before the message goes out, since a synchronous send may run a procedure that leads
  // back here.
  g_appActive = active;
  SendOrPost(window, WM_ACTIVATEAPP, active ? 1 : 0, 0);
}

// Adds at the back, or at the front for a message that must be taken next. The lock covers only
// the insertion, so a woken thread can take it straight away.
void Enqueue(const MSG& msg, bool front) {
  {
    std::lock_guard<std::mutex> lock(g_lock);
    if (front) g_queue.push_front(msg);
    else g_queue.push_back(msg);
  }
  g_arrived.notify_all();
  // A main thread blocked in SDL_WaitEvent does not see the condition variable, so another
  // thread's post also pushes an SDL event. If no hook takes that event, translation ignores it;
  // its only job is to end the wait.
  if (std::this_thread::get_id() != g_mainThread && VideoStarted()) {
    SDL_Event wake;
    std::memset(&wake, 0, sizeof wake);
    wake.type = SDL_USEREVENT;
    SDL_PushEvent(&wake);  // ends a WaitMessage blocked in SDL
  }
}

// Handles are compared by address, so messages left behind could reach a later window created at
// the same address.
void ForgetWindowMessages(HWND window) {
  std::lock_guard<std::mutex> lock(g_lock);
  for (auto it = g_queue.begin(); it != g_queue.end();)
    it = it->hwnd == window ? g_queue.erase(it) : it + 1;
}

// Refused minimise and maximise commands both end in SW_RESTORE. A refused restore goes back to
// the saved state: 1 minimises again and 2 maximises again.
void UndoSystemCommand(WindowObject* w, WPARAM command) {
  if (command == SC_MAXIMIZE || command == SC_MINIMIZE) {
    ShowWindow(w, SW_RESTORE);
  } else if (command == SC_RESTORE && w->stateBeforeCommand != 0) {
    ShowWindow(w, w->stateBeforeCommand == 1 ? SW_MINIMIZE : SW_MAXIMIZE);
  }
}

// Turns one SDL event that no hook has claimed into queued messages or a state change. Mouse
// events for an unknown window are dropped, whereas key and text events fall back to the first
// window.
void TranslateSdlEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      PostQuitMessage(0);
      return;
    case SDL_WINDOWEVENT:
      WindowEvent(e.window);
      return;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      WindowObject* w = FindWindowBySdlId(e.key.windowID);
      if (!w) w = FirstWindow();
      if (!w) return;
      const WPARAM vk = VirtualKeyOf(e.key.keysym);
      if (!vk) return;
      const bool down = e.type == SDL_KEYDOWN;
      const bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
      // Alt combinations, Alt itself and F10 go out as system keys. TranslateMessage accepts only
      // WM_KEYDOWN, so Alt+Enter produces no WM_CHAR.
      const bool system = alt || vk == VK_MENU || vk == VK_F10;
      // The low word is a repeat count of 1 and bits 16 to 23 hold SDL's scancode. Bit 29 means
      // Alt, bit 30 that the key was already down and bit 31 a release. For the A key, scancode 4,
      // a first press gives 0x00040001 and the release 0xC0040001.
      uint32_t lParam = 1 | (static_cast<uint32_t>(e.key.keysym.scancode & 0xFF) << 16);
      if (alt) lParam |= 1u << 29;
      if (down) {
        if (e.key.repeat) lParam |= 1u << 30;  // the key was already down
      } else {
        lParam |= (1u << 30) | (1u << 31);
      }
      const UINT message = system ? (down ? WM_SYSKEYDOWN : WM_SYSKEYUP) : (down ? WM_KEYDOWN : WM_KEYUP);
      Post(w, message, vk, static_cast<LPARAM>(lParam));
      return;
    }
    case SDL_TEXTINPUT: {
      WindowObject* w = FindWindowBySdlId(e.text.windowID);
      if (!w) w = FirstWindow();
      if (w) PostText(w, e.text.text);
      return;
    }
    case SDL_MOUSEMOTION: {
      WindowObject* w = FindWindowBySdlId(e.motion.windowID);
      if (!w) return;
      const POINT p = ClientPointFromWindow(w, e.motion.x, e.motion.y);
      Post(w, WM_MOUSEMOVE, KeyFlags(w->buttons), MakeLParam(p.x, p.y));
      return;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      WindowObject* w = FindWindowBySdlId(e.button.windowID);
      const uint32_t flag = ButtonFlag(e.button.button);
      if (!w || !flag) return;
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      // The record changes before KeyFlags reads it, so a press message includes its own button
      // and a release message does not.
      if (down) w->buttons |= flag;
      else w->buttons &= ~flag;
      UINT message = 0;
      if (flag == MK_LBUTTON) message = down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
      else if (flag == MK_RBUTTON) message = down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
      else message = down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
      const POINT p = ClientPointFromWindow(w, e.button.x, e.button.y);
      Post(w, message, KeyFlags(w->buttons), MakeLParam(p.x, p.y));
      return;
    }
    case SDL_MOUSEWHEEL: {
      WindowObject* w = FindWindowBySdlId(e.wheel.windowID);
      if (!w) return;
      double notches = e.wheel.preciseY;
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
      // Fractions of a step are carried to the next event. Three events of 0.004 notch add 0.48
      // each: the first two send nothing, the third reaches 1.44, sends 1 and leaves 0.44. The
      // cast truncates towards zero, so both directions behave alike.
      w->wheelRemainder += notches * WHEEL_DELTA;
      const int delta = static_cast<int>(w->wheelRemainder);
      if (delta == 0) return;
      w->wheelRemainder -= delta;
      int x = 0, y = 0;
      SDL_GetGlobalMouseState(&x, &y);
      // The high word holds the signed delta, so -120 is stored as 0xFF88 and HiWordSigned
      // recovers it. The position is in desktop coordinates, unlike that of the other mouse
      // messages.
      Post(w, WM_MOUSEWHEEL, (static_cast<uint32_t>(static_cast<uint16_t>(delta)) << 16) | KeyFlags(w->buttons),
           MakeLParam(x, y));
      return;
    }
    default:
      return;
  }
}

// Hooks run in the order they were added, and the first to return true keeps the event from being
// translated. The loop walks the live list, so a hook must not add or remove hooks while it runs.
void PumpSdlEvents() {
  if (!VideoStarted()) return;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    bool handled = false;
    for (SdlEventHook hook : Hooks())
      if (hook(e)) {
        handled = true;
        break;
      }
    if (!handled) TranslateSdlEvent(e);
  }
}

}  // namespace detail

void AddSdlEventHook(SdlEventHook hook) {
  if (hook) detail::Hooks().push_back(hook);
}

// Removes every copy of the hook; one that was added twice runs twice per event until then.
void RemoveSdlEventHook(SdlEventHook hook) {
  auto& hooks = detail::Hooks();
  for (auto it = hooks.begin(); it != hooks.end();) it = *it == hook ? hooks.erase(it) : it + 1;
}

BOOL PeekMessageA(MSG* msg, HWND window, UINT filterMin, UINT filterMax, UINT removeFlags) {
  // Pumping comes before the lock because translation enqueues messages and would deadlock on it.
  // Other threads see only what is already queued.
  if (std::this_thread::get_id() == detail::g_mainThread) detail::PumpSdlEvents();
  std::lock_guard<std::mutex> lock(detail::g_lock);
  for (auto it = detail::g_queue.begin(); it != detail::g_queue.end(); ++it) {
    if (!detail::Matches(*it, window, filterMin, filterMax)) continue;
    if (msg) *msg = *it;
    // Without PM_REMOVE the message stays in place, and the same call finds it again next time.
    if (removeFlags & PM_REMOVE) detail::g_queue.erase(it);
    return 1;
  }
  return 0;
}

BOOL TranslateMessage(const MSG* msg) {
  if (!msg || msg->message != WM_KEYDOWN) return 0;
  switch (msg->wParam) {
    case VK_BACK: case VK_TAB: case VK_RETURN: case VK_ESCAPE: {
      MSG c = *msg;
      c.message = WM_CHAR;
      c.wParam = msg->wParam;  // the control characters 8, 9, 13 and 27 equal their keys' codes
      c.flags = 0;
      // Placed at the front so that the character comes before input already queued behind its
      // key-down.
      detail::Enqueue(c, true);
      return 1;
    }
    default:
      return 0;
  }
}

LRESULT DispatchMessageA(const MSG* msg) {
  if (!msg) return 0;
  WindowObject* w = detail::FindWindow(msg->hwnd);
  if (!w) return 0;
  if (msg->message == WM_SYSCOMMAND && (msg->flags & kMsgAfterTheFact)) {
    const WPARAM command = msg->wParam & 0xFFF0;
    // This field is a handshake with DefWindowProcA, which clears it on accepting the command. If
    // it is still set after the call, the procedure kept the command to itself, and the desktop's
    // change is undone.
    w->pendingSysCommand = command;
    const LRESULT r = w->proc(w, msg->message, msg->wParam, msg->lParam);
    // Looked up again because the procedure may have destroyed the window.
    w = detail::FindWindow(msg->hwnd);
    if (w && w->pendingSysCommand == command) detail::UndoSystemCommand(w, command);
    if (w) w->pendingSysCommand = 0;
    return r;
  }
  return w->proc(w, msg->message, msg->wParam, msg->lParam);
}

BOOL WaitMessage() {
  if (std::this_thread::get_id() == detail::g_mainThread && detail::VideoStarted()) {
    for (;;) {
      {
        // The queue is checked before blocking, since messages already in it need not have an SDL
        // event to end the wait. A post from another thread after this check leaves its wake event
        // in SDL's queue, so the wait below still returns.
        std::lock_guard<std::mutex> lock(detail::g_lock);
        if (!detail::g_queue.empty()) return 1;
      }
      // The waiting event may translate to no message at all, so callers must be ready for
      // PeekMessageA to find nothing.
      if (SDL_WaitEvent(nullptr)) return 1;  // an event is waiting; it is not taken
    }
  }
  std::unique_lock<std::mutex> lock(detail::g_lock);
  detail::g_arrived.wait(lock, [] { return !detail::g_queue.empty(); });
  return 1;
}

// The quit message has no window and goes to the back, so messages queued earlier are taken first
// by an unfiltered loop.
void PostQuitMessage(int exitCode) {
  MSG m;
  m.message = WM_QUIT;
  m.wParam = static_cast<WPARAM>(exitCode);
  detail::Enqueue(m);
}

BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  MSG m;
  m.hwnd = window;
  m.message = message;
  m.wParam = wParam;
  m.lParam = lParam;
  detail::Enqueue(m);
  return 1;
}

// Runs the procedure on the calling thread and bypasses the queue; an unknown window gives 0.
LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowObject* w = detail::FindWindow(window);
  return w ? w->proc(w, message, wParam, lParam) : 0;
}

LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM) {
  WindowObject* w = detail::FindWindow(window);
  if (!w) return 0;
  switch (message) {
    case WM_CLOSE:
      DestroyWindow(window);
      return 0;
    case WM_SYSCOMMAND: {
      // The low four bits are not part of the command: 0xF032 is treated as 0xF030, SC_MAXIMIZE.
      const WPARAM command = wParam & 0xFFF0;
      if (w->pendingSysCommand == command) {  // already carried out by the desktop: accepted
        w->pendingSysCommand = 0;
        return 0;
      }
      if (command == SC_MINIMIZE) ShowWindow(window, SW_MINIMIZE);
      else if (command == SC_MAXIMIZE) ShowWindow(window, SW_MAXIMIZE);
      else if (command == SC_RESTORE) ShowWindow(window, SW_RESTORE);
      else if (command == SC_CLOSE) SendMessageA(window, WM_CLOSE, 0, 0);
      return 0;
    }
    case WM_NCLBUTTONDBLCLK:
      // The double click is sent on as a system command, so the window's procedure can still
      // refuse it before anything changes.
      if (wParam == HTCAPTION && (w->style & WS_MAXIMIZEBOX))
        SendMessageA(window, WM_SYSCOMMAND, IsZoomed(window) ? SC_RESTORE : SC_MAXIMIZE, 0);
      return 0;
    default:
      return 0;
  }
}

// A pending WM_QUIT goes too, but events still waiting in SDL are untouched and can fill the queue
// at the next pump.
void DiscardQueuedMessages() {
  std::lock_guard<std::mutex> lock(detail::g_lock);
  detail::g_queue.clear();
}

}  // namespace plat
