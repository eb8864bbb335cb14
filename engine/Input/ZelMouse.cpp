/*
 * Samples the mouse driver once per Update and keeps the previous sample, so movement is the
 * difference of the two. After Init the previous position is 0, so the first movement equals the
 * position itself.
 */
#include "Input/ZelMouse.h"

namespace ZelSDK {

CMouse::~CMouse() {
  if (m_driver) m_driver->Release();
  m_driver.reset();
}

int CMouse::Init(std::shared_ptr<IInputDriver> input) {
  if (!input) return 1;
  m_driver = input->CreateMouseDriver();
  if (!m_driver || m_driver->Init() != 0) return 1;
  const int axes = m_driver->GetAxisCount();
  const int buttons = m_driver->GetButtonCount();
  m_current.assign(axes > 0 ? static_cast<size_t>(axes) : 0, 0);
  m_previous.assign(m_current.size(), 0);
  m_buttons.assign(buttons > 0 ? static_cast<size_t>(buttons) : 0, InputButtonState{});
  m_input = std::move(input);
  return 0;
}

void CMouse::Update() {
  m_previous = m_current;
  if (m_driver) m_driver->GetState(m_current, m_bits);
  // A driver that answers fewer axes than it promised reads 0 for the rest.
  if (m_current.size() < m_previous.size()) m_current.resize(m_previous.size(), 0);
  // Relies on the driver writing fresh client positions each time: client x 100 with origin 80
  // becomes 20. The origin cancels out of the movement unless SetHotspot changed it between two
  // updates.
  if (m_current.size() > 0) m_current[0] -= m_originX;
  if (m_current.size() > 1) m_current[1] -= m_originY;
  StepButtons(m_buttons, m_bits);
}

bool CMouse::IsInside() const {
  const int x = GetX(), y = GetY();
  return m_left <= x && x < m_right && m_top <= y && y < m_bottom;
}

const InputButtonState& CMouse::Button(size_t i) const {
  static const InputButtonState up;
  // A button the driver did not announce reads as up.
  return i < m_buttons.size() ? m_buttons[i] : up;
}

}  // namespace ZelSDK
