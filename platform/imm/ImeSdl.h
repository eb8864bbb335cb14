#pragma once
// The SDL side of the input contexts: SDL's text-editing and text-input events become the window's IME
// messages, in the order Windows sends them:
//   - the first non-empty editing text starts a composition: WM_IME_STARTCOMPOSITION, then
//     WM_IME_COMPOSITION (GCS_COMPSTR | GCS_CURSORPOS) for it and for every later change;
//   - typed text while composing is the result: WM_IME_COMPOSITION (GCS_RESULTSTR), then
//     WM_IME_ENDCOMPOSITION; the window layer then posts the text as WM_CHAR bytes, as the default
//     processing of the result does on Windows;
//   - an empty editing text while composing cancels: WM_IME_COMPOSITION (0), WM_IME_ENDCOMPOSITION;
//   - a key pressed while composing belongs to the input method and arrives as WM_KEYDOWN with
//     VK_PROCESSKEY, so that the Enter confirming a conversion does not also act in the game.
// Editing events of windows without an input context are dropped; their other events are left alone.
#include <SDL.h>

namespace plat {

// Added as an SDL event hook of the window layer by the first ImmGetContext.
// Returns true when the event was handled here and must not be translated by the window layer.
// Frees the text of SDL_TEXTEDITING_EXT events.
bool ImeTranslateSdlEvent(const SDL_Event& event);

}  // namespace plat
