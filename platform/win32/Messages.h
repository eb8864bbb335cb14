#pragma once
// The window-message queue of the program, with the Win32 message ids that the engine's handlers use.
// The queue is fed by translating SDL events (keys, typed text, mouse, wheel, activation, close, paint,
// system commands) and by PostMessageA, so tests can inject messages with no SDL at all.
#include "platform/win32/Types.h"

namespace plat {

// --- message ids
constexpr UINT WM_NULL = 0x0000;
constexpr UINT WM_CREATE = 0x0001;
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_QUIT = 0x0012;
constexpr UINT WM_ACTIVATEAPP = 0x001C;
constexpr UINT WM_NCLBUTTONDBLCLK = 0x00A3;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_CHAR = 0x0102;
constexpr UINT WM_SYSKEYDOWN = 0x0104;
constexpr UINT WM_SYSKEYUP = 0x0105;
constexpr UINT WM_SYSCOMMAND = 0x0112;
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_RBUTTONDOWN = 0x0204;
constexpr UINT WM_RBUTTONUP = 0x0205;
constexpr UINT WM_MBUTTONDOWN = 0x0207;
constexpr UINT WM_MBUTTONUP = 0x0208;
constexpr UINT WM_MOUSEWHEEL = 0x020A;
constexpr UINT WM_USER = 0x0400;
constexpr UINT WM_APP = 0x8000;

// --- system commands (wParam of WM_SYSCOMMAND, compared after masking with 0xFFF0)
constexpr WPARAM SC_MINIMIZE = 0xF020;
constexpr WPARAM SC_MAXIMIZE = 0xF030;
constexpr WPARAM SC_CLOSE = 0xF060;
constexpr WPARAM SC_RESTORE = 0xF120;

// --- hit-test code of the title bar (wParam of WM_NCLBUTTONDBLCLK)
constexpr WPARAM HTCAPTION = 2;

// --- mouse key flags (wParam of the mouse messages)
constexpr WPARAM MK_LBUTTON = 0x0001;
constexpr WPARAM MK_RBUTTON = 0x0002;
constexpr WPARAM MK_SHIFT = 0x0004;
constexpr WPARAM MK_CONTROL = 0x0008;
constexpr WPARAM MK_MBUTTON = 0x0010;
constexpr int WHEEL_DELTA = 120;

// --- virtual-key codes (wParam of WM_KEYDOWN / WM_KEYUP)
constexpr WPARAM VK_BACK = 0x08;
constexpr WPARAM VK_TAB = 0x09;
constexpr WPARAM VK_RETURN = 0x0D;
constexpr WPARAM VK_SHIFT = 0x10;
constexpr WPARAM VK_CONTROL = 0x11;
constexpr WPARAM VK_MENU = 0x12;
constexpr WPARAM VK_PAUSE = 0x13;
constexpr WPARAM VK_CAPITAL = 0x14;
constexpr WPARAM VK_ESCAPE = 0x1B;
constexpr WPARAM VK_SPACE = 0x20;
constexpr WPARAM VK_PRIOR = 0x21;
constexpr WPARAM VK_NEXT = 0x22;
constexpr WPARAM VK_END = 0x23;
constexpr WPARAM VK_HOME = 0x24;
constexpr WPARAM VK_LEFT = 0x25;
constexpr WPARAM VK_UP = 0x26;
constexpr WPARAM VK_RIGHT = 0x27;
constexpr WPARAM VK_DOWN = 0x28;
constexpr WPARAM VK_SNAPSHOT = 0x2C;
constexpr WPARAM VK_INSERT = 0x2D;
constexpr WPARAM VK_DELETE = 0x2E;
constexpr WPARAM VK_NUMPAD0 = 0x60;
constexpr WPARAM VK_MULTIPLY = 0x6A;
constexpr WPARAM VK_ADD = 0x6B;
constexpr WPARAM VK_SUBTRACT = 0x6D;
constexpr WPARAM VK_DECIMAL = 0x6E;
constexpr WPARAM VK_DIVIDE = 0x6F;
constexpr WPARAM VK_F1 = 0x70;
constexpr WPARAM VK_F10 = 0x79;
constexpr WPARAM VK_F12 = 0x7B;
constexpr WPARAM VK_NUMLOCK = 0x90;
constexpr WPARAM VK_SCROLL = 0x91;
constexpr WPARAM VK_PROCESSKEY = 0xE5;

// One queued message. `flags` is the layer's own: kMsgAfterTheFact marks a system command that the
// desktop has already carried out; when no default processing accepts it, the layer undoes it.
constexpr DWORD kMsgAfterTheFact = 1;
struct MSG {
  HWND hwnd = nullptr;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  DWORD time = 0;
  POINT pt{0, 0};
  DWORD flags = 0;
};

constexpr UINT PM_NOREMOVE = 0;
constexpr UINT PM_REMOVE = 1;

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

// Takes (PM_REMOVE) or looks at the first message for the window (null: any) whose id lies in
// [filterMin, filterMax] (both 0: any). SDL events waiting are translated first. Any thread may post;
// only the main thread takes.
BOOL PeekMessageA(MSG* msg, HWND window, UINT filterMin, UINT filterMax, UINT removeFlags);
// Key-downs of Backspace, Tab, Enter and Escape give the WM_CHAR 8, 9, 13 and 27 that the next
// PeekMessageA takes (typed text arrives as WM_CHAR bytes of its own). Returns true when it added one.
BOOL TranslateMessage(const MSG* msg);
// Hands the message to its window's procedure; system commands reported after the fact that the
// procedure refuses (no default processing) are undone here.
LRESULT DispatchMessageA(const MSG* msg);
// Blocks until a message is waiting, without taking it.
BOOL WaitMessage();
// Queues the quit message with the exit code.
void PostQuitMessage(int exitCode);
// Queues a message (window null: a thread message). From any thread.
BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Calls the window's procedure at once.
LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The default processing: WM_CLOSE destroys the window; WM_SYSCOMMAND carries out (or accepts) the
// command; a title-bar double click asks to maximise or restore; everything else answers 0.
LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Drops every queued message (tests start from an empty queue).
void DiscardQueuedMessages();

inline LPARAM MakeLParam(int lo, int hi) {
  return static_cast<LPARAM>((static_cast<uint32_t>(static_cast<uint16_t>(hi)) << 16) |
                             static_cast<uint16_t>(lo));
}
inline int LoWordSigned(uint32_t v) { return static_cast<int16_t>(v & 0xFFFF); }
inline int HiWordSigned(uint32_t v) { return static_cast<int16_t>((v >> 16) & 0xFFFF); }

}  // namespace plat
