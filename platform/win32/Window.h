#pragma once
// Top-level windows over SDL2: a window class carries the window procedure; windows are created with a
// Win32 style (caption and no sizing border, overlapped with sizing border, or pop-up), a Shift-JIS
// title and a position, and can be shown, moved, restyled and placed full screen.
#include <string>

#include "platform/win32/Messages.h"
#include "platform/win32/Types.h"

namespace plat {

// --- window styles
constexpr DWORD WS_OVERLAPPED = 0x00000000;
constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_CAPTION = 0x00C00000;
constexpr DWORD WS_VSCROLL = 0x00200000;
constexpr DWORD WS_SYSMENU = 0x00080000;
constexpr DWORD WS_THICKFRAME = 0x00040000;
constexpr DWORD WS_MINIMIZEBOX = 0x00020000;
constexpr DWORD WS_MAXIMIZEBOX = 0x00010000;
constexpr DWORD WS_OVERLAPPEDWINDOW = 0x00CF0000;

constexpr UINT CS_VREDRAW = 0x0001;
constexpr UINT CS_HREDRAW = 0x0002;

constexpr int GWL_STYLE = -16;

constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_MAXIMIZE = 3;
constexpr int SW_SHOW = 5;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_RESTORE = 9;

constexpr UINT SWP_NOSIZE = 0x0001;
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOZORDER = 0x0004;
constexpr UINT SWP_FRAMECHANGED = 0x0020;
constexpr UINT SWP_SHOWWINDOW = 0x0040;
inline const HWND HWND_TOPMOST = reinterpret_cast<HWND>(static_cast<intptr_t>(-1));
inline const HWND HWND_NOTOPMOST = reinterpret_cast<HWND>(static_cast<intptr_t>(-2));

constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;

using ATOM = uint16_t;

struct WNDCLASSEXA {
  UINT style = 0;
  WNDPROC lpfnWndProc = nullptr;
  HINSTANCE hInstance = nullptr;
  const char* lpszClassName = nullptr;
};

// The program instance handed to WinMain.
HINSTANCE GetModuleHandleA(const char* moduleName);

// Registers a window class; starts SDL's video the first time. Returns 0 when SDL's video cannot start
// (no display) or the class has no name or procedure.
ATOM RegisterClassExA(const WNDCLASSEXA* windowClass);

// Creates a hidden window (shown with ShowWindow, or at once with WS_VISIBLE) whose outer rectangle is
// (x, y, width, height). The procedure receives WM_CREATE before the call returns. Null when the class is
// unknown (only classes registered here exist), the style has no stand-in, or SDL fails.
HWND CreateWindowExA(DWORD exStyle, const char* className, const char* titleSjis, DWORD style, int x, int y,
                     int width, int height, HWND parent, void* menu, HINSTANCE instance, void* param);
// Sends WM_DESTROY and destroys the window; false for a handle that is not a window.
BOOL DestroyWindow(HWND window);
BOOL IsWindow(HWND window);
BOOL ShowWindow(HWND window, int command);
BOOL IsWindowVisible(HWND window);
BOOL IsIconic(HWND window);
BOOL IsZoomed(HWND window);
// GWL_STYLE only: takes the new style (bordered, resizable, pop-up) and returns the previous one.
int32_t SetWindowLongA(HWND window, int index, int32_t value);
int32_t GetWindowLongA(HWND window, int index);
// Moves and sizes by the outer rectangle. A pop-up placed topmost at (0, 0) with the desktop size is
// made desktop full screen; any other placement leaves full screen first.
BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width, int height, UINT flags);
BOOL GetWindowRect(HWND window, RECT* rect);
BOOL GetClientRect(HWND window, RECT* rect);
// Grows a client rectangle by the frame of the style (the same frame SetWindowPos takes off again).
BOOL AdjustWindowRect(RECT* rect, DWORD style, BOOL menu);
BOOL SetWindowTextA(HWND window, const char* titleSjis);
// The title as the desktop shows it (UTF-8).
std::string GetWindowTitleUtf8(HWND window);
BOOL IsFullScreen(HWND window);
// The desktop size; 0 when the video cannot start.
int GetSystemMetrics(int index);

// Painting: the whole client area is invalid whenever the desktop asks for a repaint.
struct PAINTSTRUCT {
  void* hdc = nullptr;
  BOOL fErase = 0;
  RECT rcPaint{0, 0, 0, 0};
};
void* BeginPaint(HWND window, PAINTSTRUCT* paint);
BOOL EndPaint(HWND window, const PAINTSTRUCT* paint);

// Maps a point in the window's own coordinates (SDL's) to client pixels. The graphics device replaces it
// when it presents a back buffer scaled into the window, so that mouse positions are back-buffer pixels.
using ClientPointMapper = POINT (*)(HWND window, int x, int y);
void SetClientPointMapper(ClientPointMapper mapper);
POINT ClientPointFromWindow(HWND window, int x, int y);

}  // namespace plat
