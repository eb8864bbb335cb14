#pragma once
// The keyboard's per-frame state, updated once per main-loop pass: frames held and the release flag of
// every key, and the characters typed during the frame (Shift-JIS bytes in the order they arrived).
#include <memory>
#include <string>
#include <vector>

#include "Input/ZelInputButton.h"
#include "Input/ZelInputDriver.h"

namespace ZelSDK {

class CKeyboard {
 public:
  CKeyboard() = default;
  ~CKeyboard();
  CKeyboard(const CKeyboard&) = delete;
  CKeyboard& operator=(const CKeyboard&) = delete;

  // 0 success, 1 the keyboard driver failed, 2 the character driver failed.
  int Init(std::shared_ptr<IInputDriver> input);
  void Update();

  // Keys are virtual-key codes, taken modulo 256.
  bool IsDown(int key) const { return Entry(key).held != 0; }
  bool IsPressed(int key) const { return Entry(key).held == 1; }
  bool IsReleased(int key) const { return Entry(key).released; }
  // True in the first frame of a hold and, from the `delay`-th frame held on, every `interval` frames.
  bool IsRepeat(int key, int interval, int delay) const;
  int GetHeldFrames(int key) const { return Entry(key).held; }

  // The characters typed between the previous two updates.
  const std::string& GetInputText() const { return m_text; }

 private:
  const InputButtonState& Entry(int key) const;

  std::vector<InputButtonState> m_keys;
  std::shared_ptr<IKeybordDriver> m_keyboard;
  std::shared_ptr<ICharCodeDriver> m_chars;
  std::shared_ptr<IInputDriver> m_input;
  std::string m_text;
  std::string m_pending;
  std::vector<bool> m_bits;
};

}  // namespace ZelSDK
