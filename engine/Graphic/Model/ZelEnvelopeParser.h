#pragma once
// LightWave motion envelopes: up to nine animated channels (X, Y, Z, heading, pitch, bank, scale X, Y, Z),
// each a list of keys with their shapes and the behaviours before the first and after the last key,
// evaluated at a time and turned into rotation, scale and translation matrices.
#include <cstdint>
#include <vector>

#include "Graphic/ZelVideoCardDriver.h"

namespace ZelSDK {

struct SCENELINE;

struct ENVELOPEKEY {
  float value = 0, time = 0;
  int32_t shape = 0;  // 0 TCB, 1 Hermite (or one-dimensional Bezier), 2 linear, 3 stepped, 4 2-D Bezier
  float p[6] = {0, 0, 0, 0, 0, 0};  // p1 to p6
};

struct ENVELOPECHANNEL {
  std::vector<ENVELOPEKEY> keys;  // ascending times
  int32_t pre = 0, post = 0;      // 0 reset, 1 constant, 2 repeat, 3 oscillate, 4 offset repeat, 5 linear

  float Evaluate(float time) const;

 private:
  float Outgoing(size_t k0, size_t k1) const;
  float Incoming(size_t k0, size_t k1) const;
};

class IItemEnvelope {
 public:
  virtual ~IItemEnvelope() = default;
  virtual void GetRotationMatrix(Matrix& out, float time) = 0;
  virtual void GetScaleMatrix(Matrix& out, float time) = 0;
  virtual void GetTranslationMatrix(Matrix& out, float time) = 0;
};

class CEnvelopeParser : public IItemEnvelope {
 public:
  // RotationX(pitch) x RotationY(heading) x RotationZ(bank), the values taken as radians.
  void GetRotationMatrix(Matrix& out, float time) override;
  // Scaling by channels 6 to 8; the identity with fewer than nine channels.
  void GetScaleMatrix(Matrix& out, float time) override;
  void GetTranslationMatrix(Matrix& out, float time) override;

  void SetChannelCount(int count);
  int GetChannelCount() const { return static_cast<int>(m_channels.size()); }
  // Reads the "Key" and "Behaviors" lines of an "Envelope" block into the channel (one that the parser
  // does not have is ignored, with 1 returned); the keys are kept in ascending time order.
  int ParseEnvelope(int channel, const SCENELINE& block);
  const ENVELOPECHANNEL* GetChannel(int channel) const;
  // The channel's value at the time; 0 for a channel that the parser does not have.
  float Evaluate(int channel, float time) const;

 private:
  std::vector<ENVELOPECHANNEL> m_channels;
};

}  // namespace ZelSDK
