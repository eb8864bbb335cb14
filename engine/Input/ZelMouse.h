#pragma once
// The mouse's per-frame state, updated once per main-loop pass: position and movement in logical-screen
// pixels (the driver's client position minus the origin offset), the wheel's movement, and frames held
// and the release flag of the left, right and middle buttons.
#include <memory>
#include <vector>

#include "Input/ZelInputButton.h"
#include "Input/ZelInputDriver.h"

namespace ZelSDK {

class CMouse {
 public:
  CMouse() = default;
  virtual ~CMouse();
  CMouse(const CMouse&) = delete;
  CMouse& operator=(const CMouse&) = delete;

  // 0 success, 1 the mouse driver failed.
  int Init(std::shared_ptr<IInputDriver> input);
  void Update();

  int GetX() const { return Axis(m_current, 0); }
  int GetY() const { return Axis(m_current, 1); }
  int GetDeltaX() const { return Axis(m_current, 0) - Axis(m_previous, 0); }
  int GetDeltaY() const { return Axis(m_current, 1) - Axis(m_previous, 1); }
  int GetWheelDelta() const { return Axis(m_current, 2) - Axis(m_previous, 2); }

  bool IsLeftPressed() const { return Button(0).held == 1; }
  bool IsRightPressed() const { return Button(1).held == 1; }
  bool IsLeftReleased() const { return Button(0).released; }
  bool IsLeftDown() const { return Button(0).held != 0; }
  bool IsRightDown() const { return Button(1).held != 0; }
  bool IsMiddleDown() const { return Button(2).held != 0; }
  bool IsMiddlePressed() const { return Button(2).held == 1; }

  // Inside the bounds (the 640x480 logical screen): left <= x < right and top <= y < bottom.
  bool IsInside() const;
  // The client position of the logical screen's top-left corner; positions are read relative to it.
  void SetHotspot(int x, int y) {
    m_originX = x;
    m_originY = y;
  }

 protected:
  IMouseDriver* Driver() const { return m_driver.get(); }

 private:
  static int Axis(const std::vector<int32_t>& axes, size_t i) { return i < axes.size() ? axes[i] : 0; }
  const InputButtonState& Button(size_t i) const;

  std::vector<int32_t> m_previous;
  std::vector<int32_t> m_current;
  std::vector<InputButtonState> m_buttons;
  std::shared_ptr<IMouseDriver> m_driver;
  int m_left = 0, m_top = 0, m_right = 640, m_bottom = 480;
  int m_originX = 0, m_originY = 0;
  std::shared_ptr<IInputDriver> m_input;
  std::vector<bool> m_bits;
};

}  // namespace ZelSDK
