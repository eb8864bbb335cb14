#pragma once
// Values that move linearly from a start to an end over a number of frames. The owner sets the four
// fields directly and advances `elapsed` once per frame; the tween only computes its value.
#include <cstddef>
#include <cstdint>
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
  bool HasKeys() const { return !keys_.empty(); }
  uint8_t GetValue() const { return tween_.GetValue(); }

 private:
  std::vector<Key> keys_;
  CTweenByte tween_;
  uint32_t index_ = 0;
};

}  // namespace ZelSDK
