#include "platform/win32/MessageBox.h"

#include <SDL.h>

#include <cstdio>
#include <mutex>

#include "platform/base/Text.h"
#include "platform/dialog/Dialog.h"
#include "platform/dialog/MessageBoxModel.h"

namespace plat {
namespace {

std::mutex g_lock;
MessageBoxHook g_hook;

// Notes an SDL_QUIT (SIGTERM, SIGINT, the desktop logging out) that arrives while a box is up.
int NoteQuit(void* seen, SDL_Event* e) {
  if (e->type == SDL_QUIT) *static_cast<bool*>(seen) = true;
  return 1;
}

// The text goes to stderr as well (UTF-8), for a player who started the program from a terminal and for a
// desktop without a display. The box itself is drawn as every dialog of the program is, with its fonts,
// so Japanese text reads as it should. A quit request while it is up ends the box and stays queued, so
// that the program ends as it would have without the box.
int ShowBox(HWND, const char* textSjis, const char* captionSjis, UINT) {
  const std::string text = SjisToUtf8(textSjis ? textSjis : "");
  const std::string caption = captionSjis ? SjisToUtf8(captionSjis) : std::string(reinterpret_cast<const char*>(u8"エラー"));
  std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
  MessageBoxModel model(captionSjis ? captionSjis : Utf8ToSjis(caption), textSjis ? textSjis : "");
  DialogView view(model);
  if (!view.Open()) return IDOK;  // no display to show it on
  bool quit = false;
  SDL_AddEventWatch(&NoteQuit, &quit);
  while (view.Pump(100) && !quit) {
  }
  SDL_DelEventWatch(&NoteQuit, &quit);
  view.Close();
  if (quit) {
    SDL_Event again{};
    again.type = SDL_QUIT;
    SDL_PushEvent(&again);
  }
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
  return ShowBox(owner, textSjis, captionSjis, type);
}

void SetMessageBoxHook(MessageBoxHook hook) {
  std::lock_guard<std::mutex> lock(g_lock);
  g_hook = std::move(hook);
}

}  // namespace plat
