#pragma once
// Helpers shared by the files of the DirectShow stand-in; not for other modules.
#include <string>

#include "platform/dshow/DirectShow.h"

namespace plat::dshow {

// Hands a notification to the installed window-message poster, if any.
void PostGraphMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// UTF-16 (NUL-terminated) to UTF-8; lone surrogates become U+FFFD.
std::string WideToUtf8(const char16_t* wide);

}  // namespace plat::dshow
