/*
 * Computes values between a start and an end from an elapsed count and a duration, and plays a
 * byte tween through a list of keys. The GetValue forms stay at the end once the duration is
 * reached, and a duration of 0 gives the end at once, which also keeps the division from meeting a
 * zero. CKeyframeTrack holds the keys, the index of the current one and the tween towards it; Step
 * moves all of this on by one frame.
 */
#include "Auxiliary/ZelTween.h"

namespace ZelSDK {

float CTweenFloat::GetValue() const {
  if (duration == 0 || elapsed >= duration) return end;
  if (elapsed <= 0) return start;
  long double s = start, e = end;
  if (start > end) return static_cast<float>(e + (s - e) * (duration - elapsed) / duration);
  return static_cast<float>(s + (e - s) * elapsed / duration);
}

int32_t CTweenInt::GetValue() const {
  if (duration == 0 || elapsed >= duration) return end;
  if (elapsed <= 0) return start;
  // The difference and the product in 64 bits: ends more than the int range apart must not overflow.
  const int64_t s = start, e = end;
  // A falling tween is measured up from its end, so the division rounds down in both directions:
  // 10 to 0 over 4 frames gives 7 at frame 1, as 0 to 10 does at frame 3.
  if (s > e) return static_cast<int32_t>(e + (s - e) * (duration - elapsed) / duration);
  return static_cast<int32_t>(s + (e - s) * elapsed / duration);
}

// Keeps the low 8 bits, so values outside 0 to 255 wrap: 256 gives 0 and -1 gives 255.
uint8_t CTweenInt::GetValueByte() const { return static_cast<uint8_t>(GetValue() & 0xFF); }

uint8_t CTweenByte::GetValue() const {
  if (duration == 0 || elapsed >= duration) return end;
  if (elapsed <= 0) return start;
  // The full frame counts, so that fades longer than 255 frames move evenly too.
  const int64_t s = start, e = end;
  if (s > e) return static_cast<uint8_t>(e + (s - e) * (duration - elapsed) / duration);
  return static_cast<uint8_t>(s + (e - s) * elapsed / duration);
}

void CKeyframeTrack::SetKeys(const Key* keys, size_t count) {
  keys_.assign(keys, keys + count);
  index_ = 0;
  if (keys_.empty()) {
    tween_ = CTweenByte();
    return;
  }
  // The first key is approached from 0, not from its own value.
  tween_.Set(0, keys_[0].value, keys_[0].frames);
}

void CKeyframeTrack::Step() {
  if (tween_.IsRunning()) {
    ++tween_.elapsed;
    return;
  }
  if (index_ < keys_.size()) {
    ++index_;
    // The next key starts from the value reached so far, so the track does not jump; the increment
    // below belongs to the same call, so the change of key costs no extra frame.
    if (index_ < keys_.size()) tween_.Set(tween_.GetValue(), keys_[index_].value, keys_[index_].frames);
  }
  ++tween_.elapsed;
}

bool CKeyframeTrack::IsFinished() const {
  if (keys_.empty()) return true;
  if (tween_.IsRunning()) return false;
  return index_ + 1 >= keys_.size();
}

// Continues the line beyond both ends: 0 to 10 over 4 frames gives 15 at frame 6 and -5 at frame
// -2.
float CTweenFloat::GetValueUnclamped() const {
  if (duration == 0) return end;
  const long double s = start, e = end, d = duration, t = elapsed;
  if (start > end) return static_cast<float>(e + (d - t) * (s - e) / d);
  return static_cast<float>(s + (e - s) * t / d);
}

uint32_t CTweenUInt::GetValue() const {
  if (duration == 0 || elapsed >= duration) return end;
  if (elapsed <= 0) return start;
  const uint64_t d = uint32_t(duration);
  // Subtracting the smaller end keeps the unsigned difference from wrapping, and a 32-bit
  // difference times a 32-bit count fits in 64 bits.
  if (start > end) return static_cast<uint32_t>(end + uint64_t(start - end) * uint32_t(duration - elapsed) / d);
  return static_cast<uint32_t>(start + uint64_t(end - start) * uint32_t(elapsed) / d);
}

void CKeyframeTrack::Seek(int32_t frame) {
  index_ = SeekKeys(keys_, tween_, frame, [](uint8_t v) { return v; });
}

}  // namespace ZelSDK
