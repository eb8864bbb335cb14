#pragma once
// Message boxes with an OK button, through a hook that tests replace. The default writes the text to
// stderr and shows it in a dialog drawn with the program's own fonts (without a display, only stderr).
#include <functional>
#include <string>

#include "platform/win32/Types.h"

namespace plat {

constexpr UINT MB_OK = 0;
constexpr int IDOK = 1;

// Text and caption are Shift-JIS; a null caption is the system's default ("エラー").
int MessageBoxA(HWND owner, const char* textSjis, const char* captionSjis, UINT type);

// Receives what MessageBoxA was given (Shift-JIS, caption null when none); returns the button id.
using MessageBoxHook = std::function<int(HWND owner, const char* textSjis, const char* captionSjis, UINT type)>;
// Installs a hook (empty restores the default).
void SetMessageBoxHook(MessageBoxHook hook);

}  // namespace plat
