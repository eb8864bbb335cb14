/*
 * Turns a frame count into picture names and draws the named picture through an inner background
 * object. Start sets up one tween over the frame numbers, Update counts it on, and GetFrame reads
 * the number to show under the play mode. Draw formats that number into a name and loads a picture
 * only when the name has changed. Save and Load carry the tween's ends and position, so a restored
 * animation goes on from the same place.
 */
#include "scene/adv/ZelLayerDrawAnimation.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "Auxiliary/ZelDataFileParser.h"
#include "Auxiliary/ZelWarningLog.h"
#include "scene/adv/ZelAnimationPresets.h"

namespace ZelGame {
namespace {

const char* const kSource = "scene\\adv\\ZelLayerDrawAnimation";

// A tween without duration counts as finished from the start.
bool Finished(const ZelSDK::CTweenInt& t) { return t.duration == 0 || t.elapsed >= t.duration; }

}  // namespace

void CLayerDrawAnimation::Start(int first, int last, int fps, const std::string& nameFormat, int playMode) {
  m_frameDrawer.ReleasePicture();
  m_currentName.clear();
  m_nameFormat = nameFormat;
  m_playMode = playMode;
  m_fps = fps;
  // The duration is counted in updates, 60 to a second: frames 0 to 29 at 30 fps give 30 * 60 / 30
  // = 60. The 64-bit sum keeps extreme frame numbers from overflowing, and a rate of 0 or less
  // gives duration 0.
  const int64_t frames = fps > 0 ? (int64_t(last) - first + 1) * 60 / fps : 0;
  // The tween ends one past the last frame, so that the last picture also gets its share of the
  // time.
  m_frameTween.Set(first, int32_t(std::clamp<int64_t>(int64_t(last) + 1, INT32_MIN, INT32_MAX)),
                   int32_t(std::clamp<int64_t>(frames, 0, INT32_MAX)));
}

int CLayerDrawAnimation::StartPreset(int index, int playMode) {
  if (index < 0 || index >= kAnimationPresetCount || playMode < kOnce || playMode > kLoop) {
    ZelSDK::WarningLog(ZelSDK::SourceLocation(kSource, __LINE__), 0, "アニメーションの番号が範囲外です %d %d", index,
                       playMode);
    return 1;
  }
  const AnimationPreset& p = kAnimationPresets[index];
  Start(p.first, p.last, p.fps, p.nameFormat, playMode);
  return 0;
}

bool CLayerDrawAnimation::IsSafeNameFormat(const std::string& format) {
  const size_t at = format.find('%');
  if (at == std::string::npos) return false;
  size_t i = at + 1;
  if (i < format.size() && format[i] == '0') ++i;
  const size_t widthStart = i;
  while (i < format.size() && std::isdigit(static_cast<unsigned char>(format[i]))) ++i;
  // The zero flag is skipped before the width is counted, so "%03d" has a width of one digit and
  // passes, while "%100d" has three and is refused.
  if (i - widthStart > 2) return false;  // a frame number needs no wider field
  if (i >= format.size() || format[i] != 'd') return false;
  return format.find('%', i + 1) == std::string::npos;
}

int CLayerDrawAnimation::GetFrame() const {
  int f = m_frameTween.GetValue();
  // At its end the tween stands at last + 1, which is no picture. Holding steps back to the last
  // frame, and playing once reports -1 so that nothing is drawn.
  if (Finished(m_frameTween)) {
    if (m_playMode == kHold) f -= 1;
    else if (m_playMode == kOnce) return -1;
  }
  return f < 0 ? -1 : f;
}

void CLayerDrawAnimation::Update() {
  // The count stops at the largest value, because a finished animation may go on being updated.
  if (m_frameTween.elapsed < INT32_MAX) ++m_frameTween.elapsed;
  // A loop wraps in the same update that reaches the end: with a duration of 60, the count goes
  // from 59 straight to 0.
  if (Finished(m_frameTween) && m_playMode == kLoop)
    m_frameTween.elapsed = m_frameTween.duration < 1 ? m_frameTween.duration : 0;
}

bool CLayerDrawAnimation::Draw(const CEraseTransition& transition, const LayerDrawParam& param,
                               ZelSDK::CRenderDevice& device, int pass) {
  const int f = GetFrame();
  if (f < 0) return false;
  char name[512];
  // The format is one of the table's or was checked when it was restored.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  const int n = std::snprintf(name, sizeof name, m_nameFormat.c_str(), f);
#pragma GCC diagnostic pop
  if (n < 0) return false;
  // The name is remembered whether or not the load worked, so a picture that fails is not tried
  // again on every draw.
  if (m_currentName != name) {
    m_frameDrawer.LoadPicture(name);
    m_currentName = name;
  }
  return m_frameDrawer.Draw(transition, param, device, pass);
}

int CLayerDrawAnimation::Load(const ZelSDK::CDataTag& tag, int firstIndex) {
  const int first = tag.GetNumber(firstIndex, 0);
  const int end = tag.GetNumber(firstIndex + 1, 0);
  const int fps = tag.GetNumber(firstIndex + 2, 0);
  std::string format;
  tag.GetString(format, firstIndex + 3, "");
  const int mode = tag.GetNumber(firstIndex + 4, 0);
  const int elapsed = tag.GetNumber(firstIndex + 5, 0);
  if (!IsSafeNameFormat(format) || fps < 1 || mode < kOnce || mode > kLoop) {
    ZelSDK::WarningLog(ZelSDK::SourceLocation(kSource, __LINE__), 0, "アニメーションの復元に失敗 %d %d",
                       fps, mode);
    return 1;
  }
  // The saved end is already one past the last frame and Start adds one again, so a saved 30 must
  // go in as 29.
  Start(first, int(std::max<int64_t>(int64_t(end) - 1, INT32_MIN)), fps, format, mode);
  // This has to follow Start, which works out the duration that limits the restored count.
  m_frameTween.elapsed = std::clamp(elapsed, 0, m_frameTween.duration);
  return 0;
}

int CLayerDrawAnimation::Save(ZelSDK::CDataTag& tag) {
  tag.AddNumber(m_frameTween.start);
  tag.AddNumber(m_frameTween.end);
  tag.AddNumber(m_fps);
  tag.AddString(m_nameFormat);
  tag.AddNumber(m_playMode);
  tag.AddNumber(m_frameTween.elapsed);
  return 0;
}

}  // namespace ZelGame
