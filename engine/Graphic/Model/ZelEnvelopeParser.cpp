/*
 * Reads keyframed channels from scene text and computes their values at any time. ParseEnvelope
 * fills one channel and sorts its keys; SetChannelCount has to make room first, or the channel
 * number is refused. ENVELOPECHANNEL::Evaluate folds a time outside the keys back into range,
 * finds the pair of keys around it and blends them, taking tangents from Outgoing and Incoming.
 * The matrix getters sample fixed channels: 0 to 2 for translation, 3 to 5 for rotation, 6 to 8
 * for scale.
 */
#include "Graphic/Model/ZelEnvelopeParser.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "Graphic/Model/ZelSceneLine.h"

namespace ZelSDK {
namespace {

// a / b, with 0 for a division by zero (two keys at one time).
float Ratio(float a, float b) { return b != 0 ? a / b : 0.0f; }

// One coordinate of a cubic curve in polynomial form: s = 0 gives x0 and s = 1 gives x3. Control
// values 0, 1, 2, 3 reduce to 3 * s.
float Bezier(float x0, float x1, float x2, float x3, float s) {
  const float c = 3 * (x1 - x0);
  const float b = 3 * (x2 - x1) - c;
  const float a = x3 - x0 - c - b;
  return x0 + c * s + b * s * s + a * s * s * s;
}

// The curve parameter whose time is t, by bisection; at most 64 steps, since handles that turn the
// curve's time back may have no such parameter.
float BezierTime(float x0, float x1, float x2, float x3, float t) {
  float lo = 0, hi = 1, s = 0.5f;
  for (int step = 0; step < 64; ++step) {
    const float x = Bezier(x0, x1, x2, x3, s);
    // Written as a negated test so that a NaN ends the search too.
    if (!(std::fabs(t - x) > 0.0001f)) break;
    if (x > t)
      hi = s;
    else
      lo = s;
    s = (lo + hi) / 2;
  }
  return s;
}

float Bezier2D(const ENVELOPEKEY& k0, const ENVELOPEKEY& k1, float t) {
  const bool bezier0 = k0.shape == 4;
  // Shape 4 stores its handle as a time and value offset from the key; for other shapes the handle
  // is put a third of the way along the span.
  const float x1 = bezier0 ? k0.time + k0.p[2] : k0.time + (k1.time - k0.time) * 0.33333334f;
  const float s = BezierTime(k0.time, x1, k1.time + k1.p[0], k1.time, t);
  const float y1 = bezier0 ? k0.value + k0.p[3] : k0.value + k0.p[5] * 0.33333334f;
  return Bezier(k0.value, y1, k1.value + k1.p[1], k1.value, s);
}

// Wraps t into [first, last]; cycle is the number of key ranges that t lay beyond (kept within int).
float Range(float t, float first, float last, int& cycle) {
  const double r = double(last) - first;
  if (r == 0) {
    cycle = 0;
    return first;
  }
  // With keys from 0 to 10, t = 25 becomes 5 with cycle 2, and t = -5 becomes 5 with cycle -1.
  const double t2 = t - r * std::floor((double(t) - first) / r);
  double c = -std::trunc((t2 - t) / r + (t2 > t ? 0.5 : -0.5));
  // Converting a double outside int's range is undefined, so it is bounded first; the negated form
  // also catches NaN.
  if (!(c >= INT_MIN)) c = INT_MIN;
  if (!(c <= INT_MAX)) c = INT_MAX;
  cycle = static_cast<int>(c);
  // Rounding back to float could step just past a key, and then no span would hold the time.
  return std::clamp(static_cast<float>(t2), first, last);
}

int MapShape(long shape) {
  switch (shape) {
    case 1:
    case 2:
      return 1;
    case 3:
      return 2;
    case 4:
      return 3;
    case 5:
      return 4;
    default:
      return 0;
  }
}

int MapBehavior(long b) { return b >= 1 && b <= 5 ? int(b) : 0; }

// Text such as "nan" parses as a number, and a NaN time would break the ordering that the sort
// relies on.
float Finite(float f) { return std::isfinite(f) ? f : 0.0f; }

}  // namespace

float ENVELOPECHANNEL::Outgoing(size_t k0, size_t k1) const {
  const ENVELOPEKEY& a0 = keys[k0];
  const ENVELOPEKEY& a1 = keys[k1];
  const ENVELOPEKEY* prev = k0 > 0 ? &keys[k0 - 1] : nullptr;
  const float d = a1.value - a0.value;
  // The span's share of the time from the previous key to the next one: keys at 0, 10 and 30 give
  // 20 / 30 for the second span.
  const float scale = prev ? Ratio(a1.time - a0.time, a1.time - prev->time) : 1.0f;
  switch (a0.shape) {
    // With the three p values at 0, both weights are 1. Values 0, 4, 10 at the times above then
    // give 2 / 3 * (4 + 6), about 6.67.
    case 0: {
      const float a = (1 - a0.p[0]) * (1 + a0.p[1]) * (1 + a0.p[2]);
      const float b = (1 - a0.p[0]) * (1 - a0.p[1]) * (1 - a0.p[2]);
      return prev ? scale * (a * (a0.value - prev->value) + b * d) : b * d;
    }
    case 1:
      return a0.p[4] * scale;
    case 2:
      return prev ? scale * (a0.value - prev->value + d) : d;
    case 4: {
      const float dt = a1.time - a0.time;
      // The handle's slope stretched over the span: p[2] = 2, p[3] = 1 and dt = 10 give 5. A
      // handle with almost no time length is multiplied by a large factor instead of divided by
      // nearly 0.
      return std::fabs(a0.p[2]) > 0.00001f ? a0.p[3] * dt / a0.p[2] : a0.p[3] * dt * 100000;
    }
    default:
      return 0;
  }
}

// The mirror of Outgoing: the later key's shape decides, and the key after it takes the place of
// the previous one.
float ENVELOPECHANNEL::Incoming(size_t k0, size_t k1) const {
  const ENVELOPEKEY& a0 = keys[k0];
  const ENVELOPEKEY& a1 = keys[k1];
  const ENVELOPEKEY* next = k1 + 1 < keys.size() ? &keys[k1 + 1] : nullptr;
  const float d = a1.value - a0.value;
  const float scale = next ? Ratio(a1.time - a0.time, next->time - a0.time) : 1.0f;
  switch (a1.shape) {
    case 0: {
      const float a = (1 - a1.p[0]) * (1 - a1.p[1]) * (1 + a1.p[2]);
      const float b = (1 - a1.p[0]) * (1 + a1.p[1]) * (1 - a1.p[2]);
      return next ? scale * (b * (next->value - a1.value) + a * d) : a * d;
    }
    case 1:
      return a1.p[3] * scale;
    case 2:
      return next ? scale * (next->value - a1.value + d) : d;
    case 4: {
      const float dt = a1.time - a0.time;
      return std::fabs(a1.p[0]) > 0.00001f ? a1.p[1] * dt / a1.p[0] : a1.p[1] * dt * 100000;
    }
    default:
      return 0;
  }
}

float ENVELOPECHANNEL::Evaluate(float t) const {
  const size_t n = keys.size();
  if (n == 0) return 0;
  if (n == 1) return keys[0].value;
  const ENVELOPEKEY& first = keys.front();
  const ENVELOPEKEY& last = keys.back();
  float offset = 0;
  const bool before = t < first.time, after = t > last.time;
  if (before || after) {
    const int behaviour = before ? pre : post;
    int cycle = 0;
    switch (behaviour) {
      case 0:
        return 0;
      case 1:
        return before ? first.value : last.value;
      case 5:
        // The tangent covers a whole span, so dividing by the span's length gives the slope for
        // the straight line beyond the keys.
        if (before) return Ratio(Outgoing(0, 1), keys[1].time - first.time) * (t - first.time) + first.value;
        return Ratio(Incoming(n - 2, n - 1), last.time - keys[n - 2].time) * (t - last.time) + last.value;
      default:
        t = Range(t, first.time, last.time, cycle);
        // Odd cycles run backwards: with keys from 0 to 10, t = 13 wraps to 3 and is mirrored to
        // 7.
        if (behaviour == 3 && cycle % 2 != 0) t = first.time + last.time - t;
        // Each cycle adds the channel's total change: values going from 2 to 5 add 6 in cycle 2.
        if (behaviour == 4) offset = float(cycle) * (last.value - first.value);
        break;
    }
  }
  // The last pair of keys whose times hold t.
  size_t span = n;
  // The loop runs on after a match so the last one wins: with key times 0, 5, 5, 10, t = 5 gives
  // the value of the third key, after the jump.
  for (size_t i = 0; i + 1 < n; ++i)
    if (keys[i].time <= t && t <= keys[i + 1].time) span = i;
  if (span == n) return first.value + offset;  // t is not a number
  const ENVELOPEKEY& k0 = keys[span];
  const ENVELOPEKEY& k1 = keys[span + 1];
  // These two returns also keep spans of zero length away from the division below.
  if (t == k0.time) return k0.value + offset;
  if (t == k1.time) return k1.value + offset;
  const float u = Ratio(t - k0.time, k1.time - k0.time);
  // The later key's shape selects the curve for the whole span.
  switch (k1.shape) {
    case 0:
    case 1: {
      const float u2 = u * u, u3 = u2 * u;
      // Hermite weights: at u = 0.5 they are 0.5, 0.5, 0.125 and -0.125.
      const float h1 = 2 * u3 - 3 * u2 + 1, h2 = -2 * u3 + 3 * u2, h3 = u3 - 2 * u2 + u, h4 = u3 - u2;
      return h1 * k0.value + h2 * k1.value + h3 * Outgoing(span, span + 1) + h4 * Incoming(span, span + 1) + offset;
    }
    case 2:
      return k0.value + u * (k1.value - k0.value) + offset;
    case 3:
      return k0.value + offset;
    default:
      return Bezier2D(k0, k1, t) + offset;
  }
}

void CEnvelopeParser::SetChannelCount(int count) { m_channels.resize(count > 0 ? size_t(count) : 0); }

int CEnvelopeParser::ParseEnvelope(int channel, const SCENELINE& block) {
  if (channel < 0 || size_t(channel) >= m_channels.size()) return 1;
  ENVELOPECHANNEL& c = m_channels[size_t(channel)];
  for (const SCENELINE& line : block.children) {
    const char* p = line.rest.c_str();
    char* end = nullptr;
    if (line.keyword == "Key") {
      ENVELOPEKEY key;
      key.value = Finite(std::strtof(p, &end));
      // Each number starts where the last one ended. When none is left, strtof returns 0 and stays
      // put, so a short line fills up with zeros.
      key.time = Finite(std::strtof(p = end, &end));
      key.shape = MapShape(std::strtol(p = end, &end, 10));
      for (float& f : key.p) f = std::strtof(p = end, &end);
      c.keys.push_back(key);
    } else if (line.keyword == "Behaviors") {
      c.pre = MapBehavior(std::strtol(p, &end, 10));
      c.post = MapBehavior(std::strtol(p = end, &end, 10));
    }
  }
  // Stable, so keys at one time keep their file order, which decides the value on each side of a
  // jump. All keys are sorted, since a second block for the channel adds to the first.
  std::stable_sort(c.keys.begin(), c.keys.end(),
                   [](const ENVELOPEKEY& a, const ENVELOPEKEY& b) { return a.time < b.time; });
  return 0;
}

const ENVELOPECHANNEL* CEnvelopeParser::GetChannel(int channel) const {
  return channel >= 0 && size_t(channel) < m_channels.size() ? &m_channels[size_t(channel)] : nullptr;
}

float CEnvelopeParser::Evaluate(int channel, float time) const {
  const ENVELOPECHANNEL* c = GetChannel(channel);
  return c ? c->Evaluate(time) : 0.0f;
}

void CEnvelopeParser::GetRotationMatrix(Matrix& out, float time) {
  Matrix x, y, z;
  plat::D3DXMatrixRotationX(&x, Evaluate(4, time));
  plat::D3DXMatrixRotationY(&y, Evaluate(3, time));
  plat::D3DXMatrixRotationZ(&z, Evaluate(5, time));
  // Under D3DX's row-vector convention the turn about X applies first, then Y, then Z.
  plat::D3DXMatrixMultiply(&out, &x, &y);
  plat::D3DXMatrixMultiply(&out, &out, &z);
}

void CEnvelopeParser::GetScaleMatrix(Matrix& out, float time) {
  // Missing channels evaluate to 0, which would shrink everything to a point, so no scaling is
  // used instead.
  if (m_channels.size() < 9) {
    plat::D3DXMatrixIdentity(&out);
    return;
  }
  plat::D3DXMatrixScaling(&out, Evaluate(6, time), Evaluate(7, time), Evaluate(8, time));
}

void CEnvelopeParser::GetTranslationMatrix(Matrix& out, float time) {
  plat::D3DXMatrixTranslation(&out, Evaluate(0, time), Evaluate(1, time), Evaluate(2, time));
}

}  // namespace ZelSDK
