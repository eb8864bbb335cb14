/*
 * Keeps the scene camera as a base position and roll, each a tween, plus an offset from either a
 * swing or a shake, of which one at most is active. Update advances the tweens and the offset once
 * per frame, and GetCamera adds them up and builds the real camera only when something has
 * changed. Every method that alters the view must therefore clear m_cameraValid, or the old camera
 * stays in use. Save and Load pass the state through a tag as a plain sequence of values, so both
 * must keep the same order.
 */
#include "scene/adv/ZelAdvCamera.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "Auxiliary/ZelDataFileParser.h"
#include "Auxiliary/ZelEdition.h"
#include "Auxiliary/ZelFastTrig.h"
#include "Auxiliary/ZelRandom.h"
#include "scene/adv/ZelAdvSaveValues.h"

namespace ZelGame {
namespace {

// A tween of duration 0 counts as finished and stands at its end value, so this takes effect at
// once.
void Jump(ZelSDK::CTweenFloat& t, float value) { t.Set(t.GetValue(), value, 0); }

// Returns whether the tween moved, which lets StepMoves keep the cached camera while all is at
// rest. A negative duration counts as finished too.
bool Step(ZelSDK::CTweenFloat& t) {
  if (t.duration == 0 || t.elapsed >= t.duration) return false;
  ++t.elapsed;
  return true;
}

bool Finished(const ZelSDK::CTweenFloat& t) { return t.duration == 0 || t.elapsed >= t.duration; }

// An amplitude whose negative and successor are ints too (the random ranges take -a and a + 1).
int Amplitude(int a) { return std::clamp(a, -INT32_MAX, INT32_MAX - 1); }

}  // namespace

CAdvCamera::CAdvCamera() = default;

void CAdvCamera::Reset() {
  Jump(m_moveX, 320.0f);
  Jump(m_moveY, 240.0f);
  Jump(m_moveZ, 0.0f);
  Jump(m_roll, 0.0f);
  m_mode = kStill;
  m_cameraValid = false;
}

void CAdvCamera::MoveTo(float x, float y, float z, int frames) {
  m_moveX.Set(m_moveX.GetValue(), x, frames);
  m_moveY.Set(m_moveY.GetValue(), y, frames);
  m_moveZ.Set(m_moveZ.GetValue(), z, frames);
  m_cameraValid = false;
}

void CAdvCamera::Roll(float angle, int frames) {
  m_roll.Set(m_roll.GetValue(), angle, frames);
  m_cameraValid = false;
}

// The swing legs themselves are left alone: one under way runs on to its old target, and the new
// amplitudes and frames apply when the next targets are drawn.
void CAdvCamera::SetSwing(int ax, int ay, int az, int frames) {
  m_swingAmplitudeX = Amplitude(ax);
  m_swingAmplitudeY = Amplitude(ay);
  m_swingAmplitudeZ = Amplitude(az);
  m_swingFrames = frames;
  m_mode = kSwing;
  m_cameraValid = false;
}

void CAdvCamera::SetShake(int ax, int ay, int az, int interval) {
  m_shakeAmplitudeX = Amplitude(ax);
  m_shakeAmplitudeY = Amplitude(ay);
  m_shakeAmplitudeZ = Amplitude(az);
  m_shakeInterval = interval;
  // A counter of 0 makes the next Update draw an offset at once instead of waiting out an
  // interval.
  m_shakeCounter = 0;
  m_shakeX = m_shakeY = m_shakeZ = 0.0f;
  m_mode = kShake;
  m_cameraValid = false;
}

void CAdvCamera::StopSwing() {
  if (m_mode == kSwing) {
    // Folding the offset into the base keeps the view where it is: a base of 320 with a swing of
    // 12 becomes 332. This also ends a running move at its present place. A shake is simply
    // dropped and its moves go on.
    Jump(m_moveX, m_moveX.GetValue() + m_swingX.GetValue());
    Jump(m_moveY, m_moveY.GetValue() + m_swingY.GetValue());
    Jump(m_moveZ, m_moveZ.GetValue() + m_swingZ.GetValue());
  } else if (m_mode == kShake) {
    m_shakeX = m_shakeY = m_shakeZ = 0.0f;
  }
  m_mode = kStill;
  m_cameraValid = false;
}

void CAdvCamera::FinishMoves() {
  // Only base and roll go to their ends; an active swing or shake continues.
  for (ZelSDK::CTweenFloat* t : {&m_moveX, &m_moveY, &m_moveZ, &m_roll}) t->Set(t->end, t->end, 0);
  m_cameraValid = false;
}

void CAdvCamera::StepMoves() {
  for (ZelSDK::CTweenFloat* t : {&m_moveX, &m_moveY, &m_moveZ, &m_roll})
    if (Step(*t)) m_cameraValid = false;
}

// The first edition's shake: from a negative offset to one in 0..a, from 0 or more to one in -a..-1.
float CAdvCamera::AlternateShake(float offset, int a) {
  // With a = 5, an offset of -3 is followed by one in 0..5, and that by one in -5..-1, so the side
  // changes with every jump.
  return float(offset < 0.0f ? ZelSDK::RandomRange(0, a + 1) : ZelSDK::RandomRange(-a, 0));
}

void CAdvCamera::Update() {
  const ZelSDK::EditionProfile& edition = ZelSDK::Edition();
  // In an edition with this flag, moves and roll stand still for as long as the shake lasts.
  if (!(m_mode == kShake && edition.cameraShakeHoldsMoves)) StepMoves();
  if (m_mode == kSwing) {
    // The second step makes moves run at double speed during a swing: one of 60 frames is over
    // after 30 updates.
    if (edition.cameraSwingStepsTwice) StepMoves();
    for (ZelSDK::CTweenFloat* t : {&m_swingX, &m_swingY, &m_swingZ})
      if (t->elapsed < INT32_MAX) ++t->elapsed;
    // New targets are drawn only when all three legs are done, so they start together.
    if (Finished(m_swingX) && Finished(m_swingY) && Finished(m_swingZ)) {
      ZelSDK::CTweenFloat* legs[3] = {&m_swingX, &m_swingY, &m_swingZ};
      const int amplitudes[3] = {m_swingAmplitudeX, m_swingAmplitudeY, m_swingAmplitudeZ};
      for (int i = 0; i < 3; ++i) {
        const int a = amplitudes[i];
        // A leg without amplitude keeps its last value and stays finished, so it does not hold up
        // the others.
        if (a == 0) continue;
        const float v = legs[i]->GetValue();
        // The target lies on the other side of zero or close to it. With a = 10, a leg at 4 gets
        // one in -10..0, a leg at -6 one in -1..9.
        const int target = v >= 0.0f ? ZelSDK::RandomRange(-a, 1) : ZelSDK::RandomRange(-1, a);
        legs[i]->Set(v, float(target), m_swingFrames);
      }
    }
    m_cameraValid = false;
  } else if (m_mode == kShake) {
    if (m_shakeCounter == 0 && edition.cameraShakeHoldsMoves) {
      m_shakeX = AlternateShake(m_shakeX, m_shakeAmplitudeX);
      m_shakeY = AlternateShake(m_shakeY, m_shakeAmplitudeY);
      m_shakeZ = AlternateShake(m_shakeZ, m_shakeAmplitudeZ);
      m_shakeCounter = m_shakeInterval;
      m_cameraValid = false;
    } else if (m_shakeCounter == 0) {
      m_shakeX = float(ZelSDK::RandomRange(-m_shakeAmplitudeX, m_shakeAmplitudeX + 1));
      m_shakeY = float(ZelSDK::RandomRange(-m_shakeAmplitudeY, m_shakeAmplitudeY + 1));
      m_shakeZ = float(ZelSDK::RandomRange(-m_shakeAmplitudeZ, m_shakeAmplitudeZ + 1));
      m_shakeCounter = m_shakeInterval;
      m_cameraValid = false;
    }
    // The count drops in the same update as the jump, so an interval of 3 gives a jump every third
    // update.
    if (m_shakeCounter > INT32_MIN) --m_shakeCounter;  // an interval below 1 jumps once and then stays
  }
}

ZelSDK::CCamera& CAdvCamera::GetCamera() {
  if (m_cameraValid) return m_camera;
  float x = m_moveX.GetValue(), y = m_moveY.GetValue(), z = m_moveZ.GetValue();
  if (m_mode == kSwing) {
    x += m_swingX.GetValue();
    y += m_swingY.GetValue();
    z += m_swingZ.GetValue();
  } else if (m_mode == kShake) {
    x += m_shakeX;
    y += m_shakeY;
    z += m_shakeZ;
  }
  // The eye stands back by 240 / tan(30 degrees), about 415.7. With the 60 degree field of view
  // set below, the plane at z is then 480 units high and 640 wide, one unit per screen pixel.
  // Distance and angle must change together.
  m_camera.SetEye(ZelSDK::Vector3{x, y, z - 240.0f / std::tan(0.5235988f)});
  m_camera.SetLookAt(ZelSDK::Vector3{x, y, z});
  m_camera.SetPerspective(1.0471976f, 1.3333334f, 1.0f, 1000.0f);
  // The quarter turn makes the up vector (0, 1, 0) at roll 0.
  const float r = m_roll.GetValue() + 1.5707964f;
  m_camera.SetUp(ZelSDK::Vector3{ZelSDK::FastCos(r), ZelSDK::FastSin(r), 0.0f});
  m_cameraValid = true;
  return m_camera;
}

std::string CAdvCamera::FormatFloat(float value) {
  char text[64];
  // The largest float needs 39 digits before the point, so 64 characters suffice. to_chars ignores
  // the locale, so the decimal sign is always a point.
  const auto r = std::to_chars(text, text + sizeof text, double(value), std::chars_format::fixed, 6);
  return r.ec == std::errc() ? std::string(text, r.ptr) : std::string("0.000000");
}

float CAdvCamera::ParseFloat(const std::string& text) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  while (begin < end && (*begin == ' ' || *begin == '+')) ++begin;
  double value = 0.0;
  // from_chars accepts neither leading blanks nor a plus sign, hence the loop above. Empty or
  // unreadable text gives 0, and so do infinity and NaN; text after a valid number is ignored.
  const auto r = std::from_chars(begin, end, value);
  if (r.ec != std::errc() || !std::isfinite(value)) return 0.0f;
  return float(value);
}

void CAdvCamera::Save(ZelSDK::CDataTag& tag) const {
  // The first edition keeps the places as integers, cut toward zero; Load reads either form.
  const bool integers = ZelSDK::Edition().resumeIntegerValues;
  // The mode is value 0, the three move tweens take 1 to 12, and a swing or shake adds 13 to 16.
  // Start, end and elapsed are stored rather than the current position, so a move resumes midway.
  // The roll is not part of the sequence.
  tag.AddNumber(m_mode);
  for (const ZelSDK::CTweenFloat* t : {&m_moveX, &m_moveY, &m_moveZ}) {
    if (integers) {
      tag.AddNumber(ToScaledInt(t->start, 1.0f));
      tag.AddNumber(ToScaledInt(t->end, 1.0f));
    } else {
      tag.AddString(FormatFloat(t->start));
      tag.AddString(FormatFloat(t->end));
    }
    tag.AddNumber(t->duration);
    tag.AddNumber(t->elapsed);
  }
  if (m_mode == kSwing) {
    tag.AddNumber(m_swingAmplitudeX);
    tag.AddNumber(m_swingAmplitudeY);
    tag.AddNumber(m_swingAmplitudeZ);
    tag.AddNumber(m_swingFrames);
  } else if (m_mode == kShake) {
    tag.AddNumber(m_shakeAmplitudeX);
    tag.AddNumber(m_shakeAmplitudeY);
    tag.AddNumber(m_shakeAmplitudeZ);
    tag.AddNumber(m_shakeInterval);
  }
}

void CAdvCamera::Load(const ZelSDK::CDataTag& tag) {
  int i = 0;
  const int mode = tag.GetNumber(i++, 0);
  const bool integers = ZelSDK::Edition().resumeIntegerValues;
  for (ZelSDK::CTweenFloat* t : {&m_moveX, &m_moveY, &m_moveZ}) {
    if (integers) {
      t->start = float(tag.GetNumber(i++, 0));
      t->end = float(tag.GetNumber(i++, 0));
    } else {
      std::string start, end;
      tag.GetString(start, i++, "0");
      tag.GetString(end, i++, "0");
      t->start = ParseFloat(start);
      t->end = ParseFloat(end);
    }
    t->duration = tag.GetNumber(i++, 0);
    // An elapsed time outside the move is pulled back into it. The inner max is needed because
    // clamp requires its upper bound not to lie below the lower one, as a negative duration would.
    t->elapsed = std::clamp(tag.GetNumber(i++, 0), 0, std::max(0, t->duration));
  }
  // Any stored mode other than swing or shake ends up as still.
  m_mode = kStill;
  if (mode == kSwing) {
    m_swingAmplitudeX = Amplitude(tag.GetNumber(i, 0));
    m_swingAmplitudeY = Amplitude(tag.GetNumber(i + 1, 0));
    m_swingAmplitudeZ = Amplitude(tag.GetNumber(i + 2, 0));
    m_swingFrames = tag.GetNumber(i + 3, 0);
    m_mode = kSwing;
  } else if (mode == kShake) {
    // Fixed offsets from i are used because the order in which arguments are evaluated is
    // unspecified, so i++ could mix up the values. SetShake also restarts the counter and clears
    // the offset.
    SetShake(tag.GetNumber(i, 0), tag.GetNumber(i + 1, 0), tag.GetNumber(i + 2, 0), tag.GetNumber(i + 3, 0));
  }
  m_cameraValid = false;
}

}  // namespace ZelGame
