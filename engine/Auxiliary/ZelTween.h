#pragma once
// Values that move linearly from a start to an end over a number of frames. The owner sets the four
// fields directly and advances `elapsed` once per frame; the tween only computes its value.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace ZelSDK {

template <typename T>
struct TweenFields {
  T start{};
  T end{};
  int32_t duration = 0;
  int32_t elapsed = 0;

  // Starts a new fade from `from` to `to` over `frames` frames.
  void Set(T from, T to, int32_t frames) {
    start = from;
    end = to;
    duration = frames;
    elapsed = 0;
  }
  bool IsRunning() const { return duration != 0 && elapsed < duration; }
};

struct CTweenFloat : TweenFields<float> {
  float GetValue() const;
  // The same line without the clamps: an elapsed beyond the duration or below 0 extrapolates (the end
  // when the duration is 0).
  float GetValueUnclamped() const;
};

// The value rule of both tweens: `end` when the duration is 0 or elapsed has reached it, `start` while
// elapsed is 0 or less, else the linear value between them taken down to the next lower integer in both
// directions (start + (end - start) * elapsed / duration upwards, end + (start - end) * (duration -
// elapsed) / duration downwards).
struct CTweenInt : TweenFields<int32_t> {
  int32_t GetValue() const;
  // The low eight bits of the value (the layers' alphas).
  uint8_t GetValueByte() const;
};

// The same rule on bytes, over any duration.
struct CTweenByte : TweenFields<uint8_t> {
  uint8_t GetValue() const;
};

// A list of (value, frames) keys played one after another on a byte tween.
class CKeyframeTrack {
 public:
  struct Key {
    uint8_t value;
    int32_t frames;
  };

  void SetKeys(const Key* keys, size_t count);
  void Step();
  bool IsFinished() const;
  void Seek(int32_t frame);  // places the track at a frame counted from its start (as the float track's)
  bool HasKeys() const { return !keys_.empty(); }
  uint8_t GetValue() const { return tween_.GetValue(); }

 private:
  std::vector<Key> keys_;
  CTweenByte tween_;
  uint32_t index_ = 0;
};

// --- the effects' additions: unclamped float values, unsigned tweens, seeking and the float and int tracks

// The float tween's line without its clamps (CTweenFloat::GetValueUnclamped).
inline float GetValueUnclamped(const CTweenFloat& tween) { return tween.GetValueUnclamped(); }

// The int tween's rule on unsigned values with unsigned arithmetic.
struct CTweenUInt : TweenFields<uint32_t> {
  uint32_t GetValue() const;
};

// Places a key track's tween at frame t from its start: each key from the previous key's value taken
// as a whole number (`whole`) towards its own over its frames; beyond the last key its value, held. The
// index of the running key (the number of keys when beyond). Shared by the byte, float and int tracks.
template <typename Key, typename Tween, typename Whole>
uint32_t SeekKeys(const std::vector<Key>& keys, Tween& tween, int32_t t, Whole whole) {
  uint32_t index = 0;
  int64_t sum = 0;
  decltype(Key::value) previous{};
  for (; index < keys.size(); ++index) {
    const int64_t r = int64_t(t) - sum;
    const int32_t f = keys[index].frames;
    if (r <= f) {
      tween.start = previous;
      tween.end = keys[index].value;
      tween.duration = f;
      tween.elapsed = int32_t(r < f ? r : f);
      return index;
    }
    previous = whole(keys[index].value);
    sum += f;
  }
  if (keys.empty()) {
    tween = Tween();
    return 0;
  }
  tween.start = whole(keys.back().value);
  tween.end = keys.back().value;
  tween.duration = keys.back().frames;
  tween.elapsed = keys.back().frames;
  return index;
}

// Key tracks of float and int values: the keys play one after another, each from the value the track
// stands at towards the key's value over the key's frames; a key of 0 frames is reached at once.
template <typename T, typename Tween>
class CKeyframeTrackOf {
 public:
  struct Key {
    T value;
    int32_t frames;
  };

  // Starts from 0 towards the first key. An empty list leaves the track at 0 and finished.
  void SetKeys(const Key* keys, size_t count) {
    keys_.assign(keys, keys + count);
    index_ = 0;
    tween_ = Tween();
    if (!keys_.empty()) tween_.Set(T{}, keys_[0].value, keys_[0].frames);
  }
  // One frame. The next key starts in the frame after the running one has run out.
  void Step() {
    if (!tween_.IsRunning() && index_ < keys_.size()) {
      ++index_;
      if (index_ < keys_.size()) tween_.Set(tween_.GetValue(), keys_[index_].value, keys_[index_].frames);
    }
    if (tween_.elapsed < INT32_MAX) ++tween_.elapsed;
  }
  // Places the track at frame t from its start. Each later key starts from the previous key's value taken
  // as a whole number, and a frame beyond the last key holds the last value.
  void Seek(int32_t t) { index_ = SeekKeys(keys_, tween_, t, &Whole); }
  // True when the last key's fade has run out.
  bool IsFinished() const {
    if (keys_.empty()) return true;
    if (tween_.IsRunning()) return false;
    return index_ + 1 >= keys_.size();
  }
  bool HasKeys() const { return !keys_.empty(); }
  T GetValue() const { return tween_.GetValue(); }
  const Tween& GetTween() const { return tween_; }
  uint32_t GetIndex() const { return index_; }

 private:
  static T Whole(T v) {
    if constexpr (std::is_floating_point_v<T>) {
      // Truncated toward zero; values beyond the int range keep their own (already whole) value.
      if (v > -2147483648.0f && v < 2147483648.0f) return T(int32_t(v));
      return v;
    } else {
      return v;
    }
  }

  std::vector<Key> keys_;
  Tween tween_;
  uint32_t index_ = 0;
};

using CKeyframeTrackFloat = CKeyframeTrackOf<float, CTweenFloat>;
using CKeyframeTrackInt = CKeyframeTrackOf<int32_t, CTweenInt>;

}  // namespace ZelSDK
