#include "platform/win32/MessageBox.h"

#include <SDL.h>

#include <cstdio>
#include <mutex>

#include "platform/base/Text.h"
#include "platform/win32/WindowHandle.h"

namespace plat {
namespace {

std::mutex g_lock;
MessageBoxHook g_hook;

int ShowWithSdl(HWND owner, const char* textSjis, const char* captionSjis, UINT) {
  const std::string text = SjisToUtf8(textSjis ? textSjis : "");
  const std::string caption = captionSjis ? SjisToUtf8(captionSjis) : std::string(reinterpret_cast<const char*>(u8"エラー"));
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), text.c_str(), SdlWindowOf(owner)) != 0)
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());  // no display to show it on
  return IDOK;
}

}  // namespace

int MessageBoxA(HWND owner, const char* textSjis, const char* captionSjis, UINT type) {
  MessageBoxHook hook;
  {
    std::lock_guard<std::mutex> lock(g_lock);
    hook = g_hook;
  }
  if (hook) return hook(owner, textSjis, captionSjis, type);
  return ShowWithSdl(owner, textSjis, captionSjis, type);
}

void SetMessageBoxHook(MessageBoxHook hook) {
  std::lock_guard<std::mutex> lock(g_lock);
  g_hook = std::move(hook);
}

}  // namespace plat
