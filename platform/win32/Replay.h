#pragma once
// Scripted input for end-to-end runs of the real program. When the environment variable ZEL_REPLAY names
// a file, the main loop's ReplayFrame posts, at the start of each pass, the messages that the file gives
// for that pass (passes count from 0). Nothing happens without the variable.
//
// One event per line: "<pass> <event> [arguments]"; blank lines and lines starting with '#' are skipped;
// numbers are decimal or 0x hexadecimal. Events:
//   keydown <vk> / keyup <vk>            the key's WM_KEYDOWN (first press) / WM_KEYUP
//   char <byte>                          one WM_CHAR byte
//   move <x> <y>                         WM_MOUSEMOVE at client (back-buffer) pixels
//   ldown|lup|rdown|rup <x> <y>          button messages at the point
//   wheel <delta>                        WM_MOUSEWHEEL
//   activate <0|1>                       WM_ACTIVATEAPP
//   close                                WM_CLOSE, as the window's close box sends it
//   message <id> <wParam> <lParam>       any message
//   screenshot <path>                    hands the path to the screenshot hook (the graphics device
//                                        writes the back buffer there)
//   quit                                 the quit message
// A line that cannot be read is reported on stderr and skipped.
//
// The game reads the pointer and the mouse buttons live, not from the messages: while a replay drives
// the live input (always under ZEL_REPLAY), the mouse events also set that state (InputState.h): the
// pointer at the event's point (client pixels: the back buffer's in a window that shows it unscaled), a button
// held from its down event to its up event, and the pointer outside the window until the first event
// with a point.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/win32/Types.h"

namespace plat {

struct ReplayEvent {
  uint32_t pass = 0;
  enum Kind { kMessage, kScreenshot, kQuit } kind = kMessage;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  std::string path;
};

// Reads a replay text; bad lines go to `errors` (one text per line) and are skipped. Events keep the
// file's order and are sorted by pass.
std::vector<ReplayEvent> ParseReplay(const std::string& text, std::vector<std::string>* errors);

// Writes the back buffer as a picture file; true when written.
using ScreenshotHook = bool (*)(const std::string& path);
void SetScreenshotHook(ScreenshotHook hook);

// Posts this pass's events to the window; loads the file named by ZEL_REPLAY on the first call.
void ReplayFrame(HWND window);
// Forgets the loaded replay and the pass count (tests), and uses `text` as the replay when not empty;
// with driveLiveInput its mouse events also set the live input, as a ZEL_REPLAY file's do. A reset
// gives the live input back to the desktop first.
void ResetReplay(const std::string& text = std::string(), bool driveLiveInput = false);

}  // namespace plat
