#pragma once
// The per-frame state of one key or button, shared by CKeyboard and CMouse.
#include <cstdint>
#include <vector>

namespace ZelSDK {

struct InputButtonState {
  int32_t held = 0;       // 0 up; 1 in the frame it went down, then counting up while it stays down
  bool released = false;  // true only in the frame it came up after being held
};

// One frame's step from the driver's bits: a held entry counts up (its released flag is left as it was);
// an entry that is up records whether it was held until now.
inline void StepButtons(std::vector<InputButtonState>& entries, const std::vector<bool>& bits) {
  for (size_t i = 0; i < entries.size(); ++i) {
    InputButtonState& e = entries[i];
    if (i < bits.size() && bits[i]) {
      if (e.held < INT32_MAX) ++e.held;
    } else {
      e.released = e.held != 0;
      e.held = 0;
    }
  }
}

}  // namespace ZelSDK
