#include <cmath>

#include "Sound/ZelSoundCardDriver.h"

namespace ZelSDK {

int VolumeToAttenuation(int volume) {
  // Callers pass fade products that can leave 0..10000; the attenuation must stay in -10000..0.
  if (volume <= 0) return -10000;
  if (volume > 10000) volume = 10000;
  const float att = 2000.0f * std::log10(static_cast<float>(volume) * 0.0001f);
  const int a = static_cast<int>(att);
  return a <= -10000 ? -10000 : a;
}

int AttenuationToVolume(int attenuation) {
  if (attenuation == 0) return 10000;
  // Evaluated in double with the single-precision constant widened: 1000 reads back as 999, 1 as 0.
  const double v = 10000.0 * std::pow(10.0, attenuation * static_cast<double>(0.0005f));
  return static_cast<int>(v);
}

}  // namespace ZelSDK
