/*
 * Each indexed read or write tests the index before it touches the array, so a flag number taken
 * from a script cannot reach past the table.
 */
#include "scene/adv/ZelAdvFlagTable.h"

#include "Auxiliary/ZelWarningLog.h"

namespace ZelGame {
namespace {

constexpr const char* kSource = ".\\scene\\adv\\ZelAdvFlagTable";

// The function-local static outlives the call, so Get can return a reference to it; out-of-range
// reads share this one empty object.
const ZelSDK::CDataValue& EmptyValue() {
  static const ZelSDK::CDataValue empty;
  return empty;
}

}  // namespace

void CAdvFlagTable::Clear() { m_values.fill(ZelSDK::CDataValue()); }

const ZelSDK::CDataValue& CAdvFlagTable::Get(int index) const {
  if (!IsValid(index)) {
    ZelSDK::WarningLog(ZelSDK::SourceLocation(kSource, __LINE__), 0, "フラグ番号が範囲外です %d", index);
    return EmptyValue();
  }
  return m_values[index];
}

int CAdvFlagTable::GetNumber(int index) const {
  // A string entry logs the string-as-number warning and reads 0.
  int number = 0;
  // In the else branch Get is called only for its log; the number stays 0.
  if (IsValid(index)) m_values[index].GetNumber(number);
  else Get(index);
  return number;
}

void CAdvFlagTable::SetNumber(int index, int value) { Set(index, ZelSDK::CDataValue(value)); }

void CAdvFlagTable::Set(int index, const ZelSDK::CDataValue& value) {
  if (!IsValid(index)) {
    ZelSDK::WarningLog(ZelSDK::SourceLocation(kSource, __LINE__), 0, "フラグ番号が範囲外です %d", index);
    return;
  }
  m_values[index] = value;
}

}  // namespace ZelGame
