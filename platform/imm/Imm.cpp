/*
 * Keeps per-window input-method state and turns SDL text and key events into posted IME messages.
 * The first ImmGetContext call registers ImeTranslateSdlEvent as a hook; each event then finds its
 * context by SDL window id and goes through Editing or Result, which update the context before
 * posting. The messages carry only flags, so the receiver fetches the text with
 * ImmGetCompositionStringA. Default IME windows live in a separate table and only record what they
 * were told. Both tables last until ResetImeState.
 */
#include "platform/imm/Imm.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "platform/base/Text.h"
#include "platform/imm/ImeSdl.h"
#include "platform/win32/Messages.h"
#include "platform/win32/SdlEvents.h"
#include "platform/win32/WindowHandle.h"

namespace plat {

// While `composing` is false, `composition` is empty and `cursor` is 0; `result` outlives the
// composition and stays until the next commit replaces it.
struct ImeContextObject {
  HWND window = nullptr;
  bool open = false;
  bool composing = false;
  std::string composition;  // Shift-JIS
  LONG cursor = 0;          // byte offset into the composition
  std::string result;       // Shift-JIS, the last committed text
};

namespace {

struct ImeWindowObject {
  HWND owner = nullptr;
  ImeWindowState state;
};

// The objects are held by pointer, so the address handed out as an HIMC stays the same while other
// windows are added.
std::map<HWND, std::unique_ptr<ImeContextObject>>& Contexts() {
  static std::map<HWND, std::unique_ptr<ImeContextObject>> contexts;
  return contexts;
}
std::map<HWND, std::unique_ptr<ImeWindowObject>>& ImeWindows() {
  static std::map<HWND, std::unique_ptr<ImeWindowObject>> windows;
  return windows;
}

uint32_t SdlIdOf(HWND window) {
  SDL_Window* sdl = SdlWindowOf(window);
  return sdl ? SDL_GetWindowID(sdl) : 0;
}

ImeContextObject* ContextForSdlWindow(uint32_t id) {
  for (auto& [window, context] : Contexts())
    if (SdlIdOf(window) == id) return context.get();
  return nullptr;
}

// One UTF-8 character from the front of `text` (its byte length, 0 at the end).
size_t Utf8CharLength(const char* text) {
  const unsigned char b = static_cast<unsigned char>(*text);
  if (!b) return 0;
  // The lead byte gives the length: 0xE3 >> 4 is 14, so 3 bytes. A byte that can't lead a
  // character counts as 1, so a scan over malformed text still advances.
  const size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
  // A character cut off by the terminator ends there, which keeps the caller's pointer inside the
  // string.
  for (size_t i = 1; i < n; ++i)
    if (!text[i]) return i;
  return n;
}

// The Shift-JIS byte offset of the first `characters` characters of a UTF-8 text.
LONG SjisOffsetOf(const char* utf8, int characters) {
  // SDL counts the cursor in characters, the engine in Shift-JIS bytes, so the prefix is converted
  // and measured. For "かな" with 2 characters, p advances 6 UTF-8 bytes and the result is 4.
  const char* p = utf8;
  for (int i = 0; i < characters; ++i) {
    const size_t n = Utf8CharLength(p);
    if (!n) break;
    p += n;
  }
  std::string sjis;
  Utf8ToSjis(std::string(utf8, static_cast<size_t>(p - utf8)), sjis);
  return static_cast<LONG>(sjis.size());
}

void Editing(ImeContextObject* c, const char* text, int start) {
  if (!text || !*text) {
    // Empty editing text with no composition under way posts nothing, so an end message is never
    // sent without a start.
    if (!c->composing) return;
    // The composition was cancelled (or emptied) without a result.
    c->composing = false;
    c->composition.clear();
    c->cursor = 0;
    PostMessageA(c->window, WM_IME_COMPOSITION, 0, 0);
    PostMessageA(c->window, WM_IME_ENDCOMPOSITION, 0, 0);
    return;
  }
  if (!c->composing) {
    c->composing = true;
    PostMessageA(c->window, WM_IME_STARTCOMPOSITION, 0, 0);
  }
  c->composition.clear();
  Utf8ToSjis(text, c->composition);
  c->cursor = std::clamp<LONG>(SjisOffsetOf(text, std::max(start, 0)), 0,
                               static_cast<LONG>(c->composition.size()));
  PostMessageA(c->window, WM_IME_COMPOSITION, 0, static_cast<LPARAM>(GCS_COMPSTR | GCS_CURSORPOS));
}

void Result(ImeContextObject* c, const char* text) {
  c->result.clear();
  Utf8ToSjis(text, c->result);
  c->composing = false;
  c->composition.clear();
  c->cursor = 0;
  PostMessageA(c->window, WM_IME_COMPOSITION, 0, static_cast<LPARAM>(GCS_RESULTSTR));
  PostMessageA(c->window, WM_IME_ENDCOMPOSITION, 0, 0);
}

LONG CopyString(const std::string& s, void* buffer, DWORD length) {
  // A null buffer is treated as a size query too, whatever the length.
  if (length == 0 || !buffer) return static_cast<LONG>(s.size());
  // The cut is by bytes: 6 bytes into a 4-byte buffer copies 4, with no regard to double-byte
  // boundaries.
  const size_t n = std::min<size_t>(s.size(), length);
  std::memcpy(buffer, s.data(), n);
  return static_cast<LONG>(n);
}

bool g_hooked = false;

}  // namespace

HIMC ImmGetContext(HWND window) {
  if (!window) return nullptr;
  if (!g_hooked) {
    // From the first context on, SDL's editing events become the window's IME messages.
    AddSdlEventHook(&ImeTranslateSdlEvent);
    g_hooked = true;
  }
  auto& slot = Contexts()[window];
  if (!slot) {
    slot = std::make_unique<ImeContextObject>();
    slot->window = window;
  }
  // Typed text (plain keys included) depends on SDL's text input; it stays on for the program's life.
  if (SDL_WasInit(SDL_INIT_VIDEO) && !SDL_IsTextInputActive()) SDL_StartTextInput();
  return slot.get();
}

// Frees nothing; it only reports whether the context belongs to the window, and the context
// remains usable.
BOOL ImmReleaseContext(HWND window, HIMC context) {
  auto it = Contexts().find(window);
  return it != Contexts().end() && it->second.get() == context ? 1 : 0;
}

HWND ImmGetDefaultIMEWnd(HWND window) {
  if (!window) return nullptr;
  auto& slot = ImeWindows()[window];
  if (!slot) {
    slot = std::make_unique<ImeWindowObject>();
    slot->owner = window;
  }
  // This is the address of a table entry, not a real window; SendImeWindowMessage recognises it by
  // comparing addresses without dereferencing it.
  return reinterpret_cast<HWND>(slot.get());
}

LRESULT SendImeWindowMessage(HWND imeWindow, UINT message, WPARAM wParam, LPARAM) {
  for (auto& [owner, object] : ImeWindows()) {
    if (reinterpret_cast<HWND>(object.get()) != imeWindow) continue;
    if (message == WM_IME_CONTROL) {
      ++object->state.controlCount;
      if (wParam == IMC_CLOSESTATUSWINDOW) object->state.statusWindowOpen = false;
      else if (wParam == IMC_OPENSTATUSWINDOW) object->state.statusWindowOpen = true;
    } else if (message == WM_CLOSE) {
      ++object->state.closeCount;
    }
    return 0;
  }
  return 0;
}

ImeWindowState GetImeWindowState(HWND window) {
  // Looks up without inserting, so asking about an unknown window returns the defaults and creates
  // no entry.
  auto it = ImeWindows().find(window);
  return it == ImeWindows().end() ? ImeWindowState{} : it->second->state;
}

BOOL ImmSetOpenStatus(HIMC context, BOOL open) {
  if (!context) return 0;
  context->open = open != 0;
  return 1;
}

BOOL ImmGetOpenStatus(HIMC context) { return context && context->open ? 1 : 0; }

LONG ImmGetCompositionStringA(HIMC context, DWORD index, void* buffer, DWORD length) {
  if (!context) return 0;
  switch (index) {
    case GCS_COMPSTR: return CopyString(context->composition, buffer, length);
    case GCS_RESULTSTR: return CopyString(context->result, buffer, length);
    case GCS_CURSORPOS: return context->cursor;
    default: return 0;
  }
}

DWORD ImmGetCandidateListA(HIMC, DWORD, CANDIDATELIST*, DWORD) { return 0; }

// Every HIMC and IME window handle given out earlier is invalid after this. The flag is cleared
// along with the hook so that the next ImmGetContext registers it again.
void ResetImeState() {
  RemoveSdlEventHook(&ImeTranslateSdlEvent);
  g_hooked = false;
  Contexts().clear();
  ImeWindows().clear();
}

bool ImeTranslateSdlEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_TEXTEDITING: {
      if (ImeContextObject* c = ContextForSdlWindow(event.edit.windowID)) Editing(c, event.edit.text, event.edit.start);
      return true;
    }
    case SDL_TEXTEDITING_EXT: {
      if (ImeContextObject* c = ContextForSdlWindow(event.editExt.windowID))
        Editing(c, event.editExt.text, event.editExt.start);
      // SDL leaves the extended event's text to its receiver, so it is freed even when no context
      // matched, and only after Editing has converted it.
      SDL_free(event.editExt.text);
      return true;
    }
    case SDL_TEXTINPUT: {
      ImeContextObject* c = ContextForSdlWindow(event.text.windowID);
      // Text typed outside a composition leaves the last result untouched.
      if (c && c->composing) Result(c, event.text.text);
      return false;  // the window layer posts the characters
    }
    case SDL_KEYDOWN: {
      ImeContextObject* c = ContextForSdlWindow(event.key.windowID);
      if (!c || !c->composing) return false;
      // Laid out as WM_KEYDOWN expects: repeat count 1 in the low word, scancode in bits 16 to 23,
      // bit 30 for a key already down. SDL scancode 40 (Return) gives 0x00280001, or 0x40280001
      // when repeating.
      const uint32_t lParam = 1 | (static_cast<uint32_t>(event.key.keysym.scancode & 0xFF) << 16) |
                              (event.key.repeat ? 1u << 30 : 0u);
      PostMessageA(c->window, WM_KEYDOWN, VK_PROCESSKEY, static_cast<LPARAM>(lParam));
      return true;
    }
    default:
      return false;
  }
}

}  // namespace plat
