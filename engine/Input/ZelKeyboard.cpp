/*
 * Turns the driver's key bits and typed bytes into a view that holds still for one frame. Bytes
 * gather in m_pending as messages arrive, and Update publishes them as m_text, so text typed after
 * an Update shows up at the next one.
 */
#include "Input/ZelKeyboard.h"

namespace ZelSDK {

CKeyboard::~CKeyboard() {
  if (m_keyboard) m_keyboard->Release();
  m_chars.reset();
  m_keyboard.reset();
}

int CKeyboard::Init(std::shared_ptr<IInputDriver> input) {
  if (!input) return 1;
  m_keyboard = input->CreateKeyboardDriver();
  m_chars = input->CreateCharCodeDriver();
  if (!m_keyboard || m_keyboard->Init() != 0) return 1;
  if (!m_chars || m_chars->Init() != 0) return 2;
  // The callback captures this, so the object must stay at its address while the character driver
  // can call it.
  m_chars->SetCallback([this](unsigned int c) { m_pending.push_back(static_cast<char>(c & 0xFF)); });
  const int count = m_keyboard->GetKeyCount();
  m_keys.assign(count > 0 ? static_cast<size_t>(count) : 0, InputButtonState{});
  m_input = std::move(input);
  return 0;
}

void CKeyboard::Update() {
  if (m_keyboard) m_keyboard->GetState(m_bits);
  StepButtons(m_keys, m_bits);
  m_text.swap(m_pending);
  m_pending.clear();
}

const InputButtonState& CKeyboard::Entry(int key) const {
  static const InputButtonState up;
  // The unsigned cast keeps the index in range for negative keys too: -1 becomes 255.
  const size_t index = static_cast<unsigned int>(key) % 256u;
  return index < m_keys.size() ? m_keys[index] : up;
}

bool CKeyboard::IsRepeat(int key, int interval, int delay) const {
  // A key that is not held never repeats, whatever the delay; an interval of 0 repeats only at the delay.
  const uint32_t h = static_cast<uint32_t>(Entry(key).held);
  if (h == 0) return false;
  const uint32_t d = static_cast<uint32_t>(delay);
  // With delay 20 and interval 5 the answer is true at held frames 1, 20, 25, 30 and so on.
  if (h < d) return h == 1;
  const uint32_t since = h - d;
  if (interval <= 0) return since == 0;
  return since % static_cast<uint32_t>(interval) == 0;
}

}  // namespace ZelSDK
