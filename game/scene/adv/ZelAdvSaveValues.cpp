/*
 * Appends floats and tweens to a tag as consecutive values and reads them back by position. A
 * tween takes four places, so the value after one read at index starts at index + 4. The scaled
 * forms store floats as integers and need matching factors on both sides: written with 1000, read
 * with 0.001.
 */
#include "scene/adv/ZelAdvSaveValues.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

#include "Auxiliary/ZelDataFileParser.h"
#include "Auxiliary/ZelWarningLog.h"
#include "scene/adv/ZelAdvCamera.h"

namespace ZelGame {
namespace {

const char* const kSource = ".\\scene\\adv\\ZelAdvSaveValues";

}  // namespace

void AddSaveFloat(ZelSDK::CDataTag& tag, float value) { tag.AddString(CAdvCamera::FormatFloat(value)); }

void AddSaveTween(ZelSDK::CDataTag& tag, const ZelSDK::CTweenFloat& tween) {
  AddSaveFloat(tag, tween.start);
  AddSaveFloat(tag, tween.end);
  tag.AddNumber(tween.duration);
  tag.AddNumber(tween.elapsed);
}

void AddSaveTween(ZelSDK::CDataTag& tag, const ZelSDK::CTweenInt& tween) {
  tag.AddNumber(tween.start);
  tag.AddNumber(tween.end);
  tag.AddNumber(tween.duration);
  tag.AddNumber(tween.elapsed);
}

int TruncateToInt(float value) {
  // NaN would pass through the clamp unchanged, and casting it to int is undefined, so it and the
  // infinities become 0 first.
  if (!std::isfinite(value)) return 0;
  const double t = std::trunc(double(value));
  // The clamp works in double because a float cannot hold INT_MAX exactly; it would round up to a
  // value outside the int range.
  return static_cast<int>(std::clamp(t, double(INT_MIN), double(INT_MAX)));
}

// With factor 1000, 0.75 becomes 750 and 1.2345 becomes 1234; digits beyond the third decimal are
// lost.
int ToScaledInt(float value, float factor) { return TruncateToInt(value * factor); }

void AddSaveScaledTween(ZelSDK::CDataTag& tag, const ZelSDK::CTweenFloat& tween, float factor) {
  tag.AddNumber(ToScaledInt(tween.start, factor));
  tag.AddNumber(ToScaledInt(tween.end, factor));
  tag.AddNumber(tween.duration);
  tag.AddNumber(tween.elapsed);
}

void CSaveSectionReader::Reject(const char* what, const std::string& value) const {
  ZelSDK::WarningLog(ZelSDK::SourceLocation(kSource, __LINE__), 0, "再開データの値が不正です %s %s %s", m_section,
                     what, value.c_str());
}

int CSaveSectionReader::Number(int index, int defaultValue) const { return m_tag.GetNumber(index, defaultValue); }

std::string CSaveSectionReader::String(int index) const {
  // Only the upper end is tested here, so the index must be 0 or more.
  if (index >= m_tag.GetValueCount()) return std::string();
  return m_tag.GetValue(index).GetText();
}

float CSaveSectionReader::Float(int index) const {
  if (index >= m_tag.GetValueCount()) return 0.0f;
  const std::string& text = m_tag.GetValue(index).GetText();
  const char* begin = text.data();
  const char* end = begin + text.size();
  while (begin < end && (*begin == ' ' || *begin == '+')) ++begin;
  double value = 0.0;
  // from_chars takes neither leading blanks nor a plus sign, hence the skip before it. It stops at
  // the first character that does not fit, so "1.5abc" reads 1.5 without a log.
  const auto r = std::from_chars(begin, end, value);
  // A float beyond the float range is not finite either once narrowed.
  if (r.ec != std::errc() || !std::isfinite(value) || !std::isfinite(float(value))) {
    Reject("float", text);
    return 0.0f;
  }
  return float(value);
}

// A missing value becomes the fallback before the range test, so it stays silent only if the
// fallback itself lies in the range. With 0..3 and fallback 0, a stored 7 is logged and returns 0.
int CSaveSectionReader::Checked(int index, int low, int high, int fallback, const char* what) const {
  const int value = Number(index, fallback);
  if (value >= low && value <= high) return value;
  Reject(what, std::to_string(value));
  return fallback;
}

void CSaveSectionReader::Tween(int index, ZelSDK::CTweenFloat& tween) const {
  tween.start = Float(index);
  tween.end = Float(index + 1);
  tween.duration = Number(index + 2);
  // A stored elapsed of 45 with a duration of 30 reads as 30, a finished tween.
  tween.elapsed = std::min(Number(index + 3), tween.duration);
}

void CSaveSectionReader::ScaledTween(int index, ZelSDK::CTweenFloat& tween, float step) const {
  tween.start = Scaled(index, step);
  tween.end = Scaled(index + 1, step);
  tween.duration = Number(index + 2);
  tween.elapsed = std::min(Number(index + 3), tween.duration);
}

void CSaveSectionReader::Tween(int index, ZelSDK::CTweenInt& tween) const {
  tween.start = Number(index);
  tween.end = Number(index + 1);
  tween.duration = Number(index + 2);
  tween.elapsed = std::min(Number(index + 3), tween.duration);
}

}  // namespace ZelGame
