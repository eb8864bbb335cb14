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
// The first edition's integer forms of a float: the value x factor truncated to an int (factor 1 for
// places, 1000 for fractions), alone or as a tween's start and end.
int ToScaledInt(float value, float factor);
void AddSaveScaledTween(ZelSDK::CDataTag& tag, const ZelSDK::CTweenFloat& tween, float factor);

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
  // An integer form read back: the number x step (1 for places, 0.001 for thousandths).
  float Scaled(int index, float step) const { return float(Number(index)) * step; }
  void ScaledTween(int index, ZelSDK::CTweenFloat& tween, float step) const;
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
