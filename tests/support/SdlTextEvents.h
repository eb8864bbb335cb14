#pragma once
// SDL text events as the input method hands them to the window: composition updates, committed text and
// key presses, for tests that feed them to the IME layer.
#include <SDL.h>

#include <cstring>

namespace zeltest {

// UTF-8 text as SDL hands it over.
inline const char* U8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

inline SDL_Event Editing(const char* utf8, int start) {
  SDL_Event e;
  std::memset(&e, 0, sizeof e);
  e.type = SDL_TEXTEDITING;
  std::strncpy(e.edit.text, utf8, sizeof e.edit.text - 1);
  e.edit.start = start;
  return e;
}
inline SDL_Event Editing(const char8_t* utf8, int start) { return Editing(U8(utf8), start); }

// The long form SDL uses for compositions that do not fit the short event; the translation frees the text.
inline SDL_Event EditingExt(const char* utf8, int start) {
  SDL_Event e;
  std::memset(&e, 0, sizeof e);
  e.type = SDL_TEXTEDITING_EXT;
  e.editExt.text = SDL_strdup(utf8);
  e.editExt.start = start;
  return e;
}

inline SDL_Event Text(const char* utf8) {
  SDL_Event e;
  std::memset(&e, 0, sizeof e);
  e.type = SDL_TEXTINPUT;
  std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
  return e;
}
inline SDL_Event Text(const char8_t* utf8) { return Text(U8(utf8)); }

inline SDL_Event KeyDown(SDL_Scancode code) {
  SDL_Event e;
  std::memset(&e, 0, sizeof e);
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = code;
  return e;
}

}  // namespace zeltest
