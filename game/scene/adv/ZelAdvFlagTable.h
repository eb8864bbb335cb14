#pragma once
// The adventure scene's 500 script flags. Each entry is a data value, number or string; every entry starts
// as an empty string. Numbers outside 0..499 name no flag: reading one gives nothing, writing one is
// ignored, and both are logged, so that a script can never reach past the table.
#include <array>
#include <string>

#include "Auxiliary/ZelDataFileParser.h"

namespace ZelGame {

class CAdvFlagTable {
 public:
  static constexpr int kCount = 500;

  static bool IsValid(int index) { return index >= 0 && index < kCount; }
  // Every entry back to the empty string.
  void Clear();
  // The entry; an empty string value for an index outside the table (logged).
  const ZelSDK::CDataValue& Get(int index) const;
  // The entry's number; a string entry reads 0 after the string-as-number warning.
  int GetNumber(int index) const;
  void SetNumber(int index, int value);
  void Set(int index, const ZelSDK::CDataValue& value);

 private:
  std::array<ZelSDK::CDataValue, kCount> m_values;
};

}  // namespace ZelGame
