/*
 * Implements the Win32 top-level window calls on SDL windows. RegisterClassExA stores a procedure
 * under a class name, CreateWindowExA copies it into a new WindowObject, and calls that act on a
 * window first look its handle up in the list of living windows, so a null or destroyed handle
 * makes them fail. Callers give outer rectangles while SDL works with client areas; FrameOf
 * supplies the difference. ShowWindow and full-screen switches in SetWindowPos pump events before
 * returning, so the window procedure can be entered from inside them. The class and window lists
 * have no lock; only the video flag and the point mapper are atomic.
 */
#include "platform/win32/Window.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <map>
#include <thread>
#include <vector>

#include "platform/base/Text.h"
#include "platform/win32/WindowHandle.h"
#include "platform/win32/WindowInternal.h"

namespace plat {

// Has no content: only the address of the one instance matters, as a non-null handle.
struct InstanceObject {};

namespace {

struct ClassInfo {
  WNDPROC proc;
  UINT style;
};

std::map<std::string, ClassInfo>& Classes() {
  static std::map<std::string, ClassInfo> classes;
  return classes;
}
// Living windows in creation order. Being in this list is what makes a handle valid.
std::vector<WindowObject*>& Windows() {
  static std::vector<WindowObject*> windows;
  return windows;
}
std::atomic<bool> g_video{false};  // read by posting threads
std::atomic<ClientPointMapper> g_mapper{nullptr};  // set by the graphics device, read by input

// Registration and lookup both pass through here, which makes class names case-insensitive. Null
// becomes the empty name.
std::string Lower(const char* s) {
  std::string out(s ? s : "");
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Runs on demand and does its work once; after a failure the flag stays false, so the next call
// tries again. The hints are set before SDL starts.
bool StartVideo() {
  if (g_video) return true;
  // The close box must only ask (WM_CLOSE); quitting is the program's decision. SIGINT and SIGTERM
  // reach us through SDL's quit event, which becomes the quit message.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  // Otherwise SDL may minimize a full-screen window when it loses the focus.
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "video: %s\n", SDL_GetError());
    return false;
  }
  g_video = true;
  return true;
}

struct Frame {
  int left, top, right, bottom;
};

// The frame a style adds around the client area. The desktop draws the real frame; these fixed sizes
// keep outer-rectangle arithmetic (centring, AdjustWindowRect, SetWindowPos) consistent in both ways.
Frame FrameOf(DWORD style) {
  // WS_CAPTION consists of two style bits, so it is compared as a whole; one bit alone is only a
  // border.
  if ((style & WS_POPUP) && (style & WS_CAPTION) != WS_CAPTION) return {0, 0, 0, 0};
  const int border = (style & WS_THICKFRAME) ? 4 : ((style & WS_CAPTION) ? 3 : 0);
  const int caption = (style & WS_CAPTION) == WS_CAPTION ? 19 : 0;
  // A captioned window without a thick frame gets {3, 22, 3, 3}: a 640x480 client area needs an
  // outer size of 646x505.
  return {border, border + caption, border, border};
}

void ApplyStyle(WindowObject* w) {
  const bool popup = (w->style & WS_POPUP) && (w->style & WS_CAPTION) != WS_CAPTION;
  SDL_SetWindowBordered(w->sdl, popup ? SDL_FALSE : SDL_TRUE);
  SDL_SetWindowResizable(w->sdl, (w->style & WS_THICKFRAME) ? SDL_TRUE : SDL_FALSE);
}

// On failure the outputs are left untouched, so callers set them to 0 beforehand.
bool DesktopSize(int& width, int& height) {
  if (!StartVideo()) return false;
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return false;
  width = mode.w;
  height = mode.h;
  return true;
}

using detail::InFullScreen;

// What the desktop reports about a change we just made (focus moving with a full-screen switch, the
// activation of a window being shown) reaches the procedure before the call returns, while the caller
// still knows it is in the middle of the change.
void DrainSynchronously() {
  // A count rather than a flag: a procedure entered from the pump may show or switch a window
  // itself, and the end of that inner drain must not end the outer one.
  ++detail::g_synchronousDrain;
  detail::PumpSdlEvents();
  --detail::g_synchronousDrain;
}

}  // namespace

namespace detail {

// Full screen as SDL knows it, so that another platform module may switch it too.
bool InFullScreen(const WindowObject* w) {
  // The desktop flag includes SDL's plain full-screen bit, so testing for any common bit would
  // also match exclusive full screen.
  return (SDL_GetWindowFlags(w->sdl) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

bool VideoStarted() { return g_video; }

// Compares addresses without following the handle, so a pointer to a deleted window can be passed
// in.
WindowObject* FindWindow(HWND window) {
  if (!window) return nullptr;
  for (WindowObject* w : Windows())
    if (w == window) return w;
  return nullptr;
}

WindowObject* FindWindowBySdlId(uint32_t id) {
  for (WindowObject* w : Windows())
    if (w->sdlId == id) return w;
  return nullptr;
}

WindowObject* FirstWindow() { return Windows().empty() ? nullptr : Windows().front(); }

}  // namespace detail

HINSTANCE GetModuleHandleA(const char*) {
  static InstanceObject instance;
  return &instance;
}

ATOM RegisterClassExA(const WNDCLASSEXA* windowClass) {
  if (!windowClass || !windowClass->lpszClassName || !windowClass->lpfnWndProc) return 0;
  if (!StartVideo()) return 0;
  auto& classes = Classes();
  // Registering a name again replaces its entry, but existing windows keep the procedure they
  // copied at creation.
  classes[Lower(windowClass->lpszClassName)] = ClassInfo{windowClass->lpfnWndProc, windowClass->style};
  // At least 1 here, so it works as a success value; windows are created by class name, not by
  // this number.
  return static_cast<ATOM>(classes.size());
}

HWND CreateWindowExA(DWORD, const char* className, const char* titleSjis, DWORD style, int x, int y,
                     int width, int height, HWND, void*, HINSTANCE, void*) {
  auto it = Classes().find(Lower(className));
  if (it == Classes().end() || !StartVideo()) return nullptr;
  const Frame f = FrameOf(style);
  // Width and height are outer sizes. At least one pixel remains when the frame is larger than the
  // request.
  const int clientW = std::max(1, width - f.left - f.right);
  const int clientH = std::max(1, height - f.top - f.bottom);
  const std::string title = SjisToUtf8(titleSjis ? titleSjis : "");
  // Created hidden, so that the procedure handles WM_CREATE before anything appears.
  Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL;
  if ((style & WS_POPUP) && (style & WS_CAPTION) != WS_CAPTION) flags |= SDL_WINDOW_BORDERLESS;
  if (style & WS_THICKFRAME) flags |= SDL_WINDOW_RESIZABLE;
  // SDL places the client area, so the position moves inward by the frame: a captioned window at
  // (100, 100) has its client area at (103, 122).
  SDL_Window* sdl = SDL_CreateWindow(title.c_str(), x + f.left, y + f.top, clientW, clientH, flags);
  if (!sdl) sdl = SDL_CreateWindow(title.c_str(), x + f.left, y + f.top, clientW, clientH,
                                   flags & ~SDL_WINDOW_OPENGL);  // a video driver without OpenGL
  if (!sdl) {
    std::fprintf(stderr, "window: %s\n", SDL_GetError());
    return nullptr;
  }
  auto* w = new WindowObject;
  w->sdl = sdl;
  w->sdlId = SDL_GetWindowID(sdl);
  w->proc = it->second.proc;
  w->style = style;
  // Listed before WM_CREATE is sent, because the procedure may already call functions that look
  // the handle up. An answer of -1 refuses the window, which then also receives WM_DESTROY.
  Windows().push_back(w);
  if (w->proc(w, WM_CREATE, 0, 0) == -1) {
    DestroyWindow(w);
    return nullptr;
  }
  if (style & WS_VISIBLE) ShowWindow(w, SW_SHOW);
  return w;
}

BOOL DestroyWindow(HWND window) {
  WindowObject* w = detail::FindWindow(window);
  if (!w) return 0;
  // The window is still listed and its SDL window still exists, so the procedure can use the
  // handle while cleaning up.
  w->proc(w, WM_DESTROY, 0, 0);
  if (!detail::FindWindow(window)) return 1;  // destroyed from inside WM_DESTROY
  auto& windows = Windows();
  // Searched for only now, since the procedure may have added or removed other windows.
  windows.erase(std::find(windows.begin(), windows.end(), w));
  detail::ForgetWindowMessages(w);
  SDL_DestroyWindow(w->sdl);
  delete w;
  return 1;
}

BOOL IsWindow(HWND window) { return detail::FindWindow(window) ? 1 : 0; }

BOOL ShowWindow(HWND window, int command) {
  WindowObject* w = detail::FindWindow(window);
  if (!w) return 0;
  // The result is the earlier visibility, not success: 0 is also the normal answer when a hidden
  // window is shown.
  const BOOL wasVisible = w->visible ? 1 : 0;
  switch (command) {
    case SW_HIDE:
      SDL_HideWindow(w->sdl);
      w->visible = false;
      return wasVisible;
    case SW_MINIMIZE:
      SDL_MinimizeWindow(w->sdl);
      // 0 is normal, 1 minimized and 2 maximized; IsIconic and IsZoomed read this.
      w->state = 1;
      break;
    case SW_MAXIMIZE:
      SDL_MaximizeWindow(w->sdl);
      w->state = 2;
      break;
    case SW_RESTORE:
      SDL_RestoreWindow(w->sdl);
      w->state = 0;
      break;
    default:
      break;
  }
  // Commands other than SW_HIDE also reveal a hidden window. One that is already visible skips the
  // activation.
  if (!w->visible) {
    SDL_ShowWindow(w->sdl);
    // Set before the activation, so the procedure finds the window visible if it asks.
    w->visible = true;
    // Showing a window activates it, and the activation reaches the procedure before ShowWindow
    // returns, as it does on Windows.
    ++detail::g_synchronousDrain;
    detail::SetApplicationActive(w, true);
    --detail::g_synchronousDrain;
    DrainSynchronously();
  }
  return wasVisible;
}

BOOL IsWindowVisible(HWND window) {
  WindowObject* w = detail::FindWindow(window);
  return w && w->visible ? 1 : 0;
}
BOOL IsIconic(HWND window) {
  WindowObject* w = detail::FindWindow(window);
  return w && w->state == 1 ? 1 : 0;
}
BOOL IsZoomed(HWND window) {
  WindowObject* w = detail::FindWindow(window);
  return w && w->state == 2 ? 1 : 0;
}

int32_t SetWindowLongA(HWND window, int index, int32_t value) {
  WindowObject* w = detail::FindWindow(window);
  if (!w || index != GWL_STYLE) return 0;
  const int32_t previous = static_cast<int32_t>(w->style);
  w->style = static_cast<DWORD>(value);
  // In full screen the style is only recorded; SetWindowPos applies it when it leaves full screen.
  if (!InFullScreen(w)) ApplyStyle(w);
  return previous;
}

int32_t GetWindowLongA(HWND window, int index) {
  WindowObject* w = detail::FindWindow(window);
  if (!w || index != GWL_STYLE) return 0;
  // Visibility comes from the window's own flag, since ShowWindow does not update the stored
  // style.
  return static_cast<int32_t>(w->style | (w->visible ? WS_VISIBLE : 0));
}

BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width, int height, UINT flags) {
  WindowObject* w = detail::FindWindow(window);
  if (!w) return 0;
  int deskW = 0, deskH = 0;
  DesktopSize(deskW, deskH);
  const bool popup = (w->style & WS_POPUP) && (w->style & WS_CAPTION) != WS_CAPTION;
  // On a 1920x1080 desktop, only a call that both moves and sizes to 0, 0, 1920, 1080 counts as
  // covering it.
  const bool coversDesktop = !(flags & SWP_NOMOVE) && !(flags & SWP_NOSIZE) && x == 0 && y == 0 &&
                             width == deskW && height == deskH;
  // Full screen is inferred from a topmost popup covering the desktop. Any other call takes the
  // window out of full screen, even one that only changes the order.
  if (popup && insertAfter == HWND_TOPMOST && !(flags & SWP_NOZORDER) && coversDesktop) {
    if (!InFullScreen(w)) {
      // Linux never changes the display mode: full screen is the desktop's own mode, and the device
      // scales its back buffer into it.
      if (SDL_SetWindowFullscreen(w->sdl, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) return 0;
      DrainSynchronously();
    }
  } else {
    if (InFullScreen(w)) {
      SDL_SetWindowFullscreen(w->sdl, 0);
      // Catches up with style changes recorded during full screen, before the new size and
      // position are set.
      ApplyStyle(w);
      DrainSynchronously();
    }
    const Frame f = FrameOf(w->style);
    // The size given is the outer one and the frame is taken off; the position below shifts inward
    // in the same way.
    if (!(flags & SWP_NOSIZE))
      SDL_SetWindowSize(w->sdl, std::max(1, width - f.left - f.right), std::max(1, height - f.top - f.bottom));
    if (!(flags & SWP_NOMOVE)) SDL_SetWindowPosition(w->sdl, x + f.left, y + f.top);
    // Only these two special handles have an effect; placing the window behind another given
    // window is not carried out.
    if (!(flags & SWP_NOZORDER) && (insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST))
      SDL_SetWindowAlwaysOnTop(w->sdl, insertAfter == HWND_TOPMOST ? SDL_TRUE : SDL_FALSE);
  }
  if (flags & SWP_SHOWWINDOW) ShowWindow(w, SW_SHOW);
  return 1;
}

BOOL GetWindowRect(HWND window, RECT* rect) {
  WindowObject* w = detail::FindWindow(window);
  if (!w || !rect) return 0;
  // Full screen has no frame, so the desktop rectangle is returned whatever the style says.
  if (InFullScreen(w)) {
    int deskW = 0, deskH = 0;
    DesktopSize(deskW, deskH);
    *rect = RECT{0, 0, deskW, deskH};
    return 1;
  }
  int x = 0, y = 0, cw = 0, ch = 0;
  SDL_GetWindowPosition(w->sdl, &x, &y);
  SDL_GetWindowSize(w->sdl, &cw, &ch);
  // Reverses the arithmetic of CreateWindowExA: a captioned 640x480 client area at (103, 122)
  // gives {100, 100, 746, 605}.
  const Frame f = FrameOf(w->style);
  *rect = RECT{x - f.left, y - f.top, x + cw + f.right, y + ch + f.bottom};
  return 1;
}

BOOL GetClientRect(HWND window, RECT* rect) {
  WindowObject* w = detail::FindWindow(window);
  if (!w || !rect) return 0;
  int cw = 0, ch = 0;
  SDL_GetWindowSize(w->sdl, &cw, &ch);
  *rect = RECT{0, 0, cw, ch};
  return 1;
}

BOOL AdjustWindowRect(RECT* rect, DWORD style, BOOL) {
  if (!rect) return 0;
  // With a plain caption style, {0, 0, 640, 480} becomes {-3, -22, 643, 483}.
  const Frame f = FrameOf(style);
  rect->left -= f.left;
  rect->top -= f.top;
  rect->right += f.right;
  rect->bottom += f.bottom;
  return 1;
}

BOOL SetWindowTextA(HWND window, const char* titleSjis) {
  WindowObject* w = detail::FindWindow(window);
  if (!w) return 0;
  SDL_SetWindowTitle(w->sdl, SjisToUtf8(titleSjis ? titleSjis : "").c_str());
  return 1;
}

std::string GetWindowTitleUtf8(HWND window) {
  WindowObject* w = detail::FindWindow(window);
  return w ? std::string(SDL_GetWindowTitle(w->sdl)) : std::string();
}

BOOL IsFullScreen(HWND window) {
  WindowObject* w = detail::FindWindow(window);
  return w && InFullScreen(w) ? 1 : 0;
}

int GetSystemMetrics(int index) {
  int deskW = 0, deskH = 0;
  // Without video, both screen sizes read as 0.
  if (!DesktopSize(deskW, deskH)) return 0;
  if (index == SM_CXSCREEN) return deskW;
  if (index == SM_CYSCREEN) return deskH;
  return 0;
}

// There is no device context to return, so the result is null even on success. The whole client
// area is reported as needing paint; for an unknown window the rectangle stays zero.
void* BeginPaint(HWND window, PAINTSTRUCT* paint) {
  if (!paint) return nullptr;
  *paint = PAINTSTRUCT{};
  GetClientRect(window, &paint->rcPaint);
  return nullptr;
}

BOOL EndPaint(HWND, const PAINTSTRUCT*) { return 1; }

void SetClientPointMapper(ClientPointMapper mapper) { g_mapper = mapper; }

POINT ClientPointFromWindow(HWND window, int x, int y) {
  // Loaded once, so the pointer tested is the one called even if another thread changes the
  // mapper. Without a mapper the point passes through unscaled.
  if (ClientPointMapper mapper = g_mapper.load()) return mapper(window, x, y);
  return POINT{x, y};
}

// The SDL window still belongs to the WindowObject and ends with DestroyWindow, so callers must
// not destroy it.
SDL_Window* SdlWindowOf(HWND window) {
  WindowObject* w = detail::FindWindow(window);
  return w ? w->sdl : nullptr;
}

}  // namespace plat
