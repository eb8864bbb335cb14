#pragma once
// Writing and reading the values of the adventure scene's resume sections. Floats are "%f" strings and
// tweens their start, end, duration and elapsed count. The reader checks what it takes from the file
// (the player's, possibly damaged or made by hand): each value it rejects is logged once with the name of
// its section and replaced by its default.
#include <string>

#include "Auxiliary/ZelTween.h"

namespace ZelSDK {
class CDataTag;
}

namespace ZelGame {

void AddSaveFloat(ZelSDK::CDataTag& tag, float value);
void AddSaveTween(ZelSDK::CDataTag& tag, const ZelSDK::CTweenFloat& tween);
void AddSaveTween(ZelSDK::CDataTag& tag, const ZelSDK::CTweenInt& tween);
// A float truncated to an int, kept inside the int range.
int TruncateToInt(float value);

class CSaveSectionReader {
 public:
  CSaveSectionReader(const ZelSDK::CDataTag& tag, const char* section) : m_tag(tag), m_section(section) {}

  // Missing values read 0 (or the default) and "" without a log; a string where a number belongs is
  // logged by the record itself.
  int Number(int index, int defaultValue = 0) const;
  std::string String(int index) const;
  // The value's text read as a decimal number whatever the C library's locale; text that is no number,
  // or a number that is not finite, reads 0 (logged).
  float Float(int index) const;
  // The number when it lies in [low, high]; else `fallback` (logged).
  int Checked(int index, int low, int high, int fallback, const char* what) const;
  // Start, end, duration, elapsed from `index` on; elapsed no later than the duration.
  void Tween(int index, ZelSDK::CTweenFloat& tween) const;
  void Tween(int index, ZelSDK::CTweenInt& tween) const;
  // Logs one rejected value of this section.
  void Reject(const char* what, const std::string& value) const;

  const ZelSDK::CDataTag& Tag() const { return m_tag; }

 private:
  const ZelSDK::CDataTag& m_tag;
  const char* m_section;
};

}  // namespace ZelGame
