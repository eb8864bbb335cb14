#pragma once
// The input-method calls the engine's IME driver makes, over SDL2's text editing. Each window has one
// input context holding the open flag, the composition being edited (Shift-JIS), its cursor and the last
// result. SDL2 reports the composition text and its cursor only: it cannot switch the user's input method
// on or off, and gives no clause boundaries and no candidate list, so the open status is our own flag
// (text input stays on either way), the clause data is empty and the candidate list has no entries.
#include "platform/win32/Types.h"

namespace plat {

struct ImeContextObject;
using HIMC = ImeContextObject*;
using LONG = int32_t;

// --- messages
constexpr UINT WM_IME_STARTCOMPOSITION = 0x010D;
constexpr UINT WM_IME_ENDCOMPOSITION = 0x010E;
constexpr UINT WM_IME_COMPOSITION = 0x010F;
constexpr UINT WM_IME_SETCONTEXT = 0x0281;
constexpr UINT WM_IME_NOTIFY = 0x0282;
constexpr UINT WM_IME_CONTROL = 0x0283;
constexpr UINT WM_IME_CHAR = 0x0286;

// --- WM_IME_CONTROL commands
constexpr WPARAM IMC_CLOSESTATUSWINDOW = 0x0021;
constexpr WPARAM IMC_OPENSTATUSWINDOW = 0x0022;

// --- WM_IME_NOTIFY commands
constexpr WPARAM IMN_CHANGECANDIDATE = 0x0003;
constexpr WPARAM IMN_CLOSECANDIDATE = 0x0004;
constexpr WPARAM IMN_OPENCANDIDATE = 0x0005;

// --- composition string parts (lParam of WM_IME_COMPOSITION, index of ImmGetCompositionStringA)
constexpr DWORD GCS_COMPSTR = 0x0008;
constexpr DWORD GCS_COMPCLAUSE = 0x0020;
constexpr DWORD GCS_CURSORPOS = 0x0080;
constexpr DWORD GCS_RESULTSTR = 0x0800;

struct CANDIDATELIST {
  DWORD dwSize;
  DWORD dwStyle;
  DWORD dwCount;
  DWORD dwSelection;
  DWORD dwPageStart;
  DWORD dwPageSize;
  DWORD dwOffset[1];
};

// The window's input context (made on first use; the same one each time). Starts SDL's text input when
// the video runs. Null for a null window.
HIMC ImmGetContext(HWND window);
BOOL ImmReleaseContext(HWND window, HIMC context);
// The window's default IME window: a handle that only SendImeWindowMessage understands.
HWND ImmGetDefaultIMEWnd(HWND window);
// SendMessageA for a default IME window. WM_IME_CONTROL with IMC_CLOSESTATUSWINDOW or
// IMC_OPENSTATUSWINDOW hides or shows its status window (the desktop's input method shows its own, so
// this is bookkeeping); WM_CLOSE closes the IME window. Answers 0.
LRESULT SendImeWindowMessage(HWND imeWindow, UINT message, WPARAM wParam, LPARAM lParam);

BOOL ImmSetOpenStatus(HIMC context, BOOL open);
BOOL ImmGetOpenStatus(HIMC context);
// GCS_COMPSTR and GCS_RESULTSTR: with length 0 the byte length of the string, otherwise copies up to
// `length` bytes (no terminator) and returns the count. GCS_CURSORPOS: the cursor's byte offset in the
// composition string. GCS_COMPCLAUSE: 0 (no clause data). Other indices: 0.
LONG ImmGetCompositionStringA(HIMC context, DWORD index, void* buffer, DWORD length);
// Always 0: no candidate list is known.
DWORD ImmGetCandidateListA(HIMC context, DWORD index, CANDIDATELIST* list, DWORD length);

// What the default IME window of a window was last told (for tests and diagnostics).
struct ImeWindowState {
  bool statusWindowOpen = true;
  int closeCount = 0;     // WM_CLOSE received
  int controlCount = 0;   // WM_IME_CONTROL received
};
ImeWindowState GetImeWindowState(HWND window);

// Forgets every input context and IME window state (tests start from nothing).
void ResetImeState();

}  // namespace plat
