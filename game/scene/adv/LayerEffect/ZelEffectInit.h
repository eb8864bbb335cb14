#pragma once
// The values the factory hands to an effect's Init: the script arguments of the layer's "<Effect>"
// converted by the factory's table (see ZelEffectForms.h), in the order of the effect's Init.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ZelGame {

// Six script arguments in order, the set-up box of the emitter effects.
struct EffectArgBox {
  int32_t v[6] = {};
};

struct EffectValue {
  bool isFloat = false;
  int32_t i = 0;
  float f = 0.0f;

  static EffectValue Int(int32_t v) { return {false, v, 0.0f}; }
  static EffectValue Float(float v) { return {true, 0, v}; }
  bool operator==(const EffectValue&) const = default;
};

struct EffectInit {
  // Which of the effect's Init forms the values are for; the number of script arguments that selects the
  // form where an effect has several (034: 1 or 15; 061 and 071: 1, 12 or 13), else 0.
  int form = 0;
  std::vector<EffectValue> values;

  size_t Count() const { return values.size(); }
  // Value i as an integer (a float value truncated), 0 beyond the list.
  int32_t Int(size_t i) const;
  // Value i as a float, 0 beyond the list.
  float Float(size_t i) const;
  // Values first .. first + 5 as a box.
  EffectArgBox Box(size_t first) const;
  bool operator==(const EffectInit&) const = default;
};

}  // namespace ZelGame
