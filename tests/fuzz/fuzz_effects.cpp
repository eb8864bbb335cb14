// Decodes the input into an edition, an effect number, a snapshot pass and an argument list, creates the
// effect in its host on the recording driver (no pictures), runs 60 frames of Update and Draw, then saves
// it into a layer record, loads it back and runs a few frames more.
//
// Input: byte 0 edition (bit 0: first edition) and pass (bit 1); byte 1 the effect number (signed, so
// that 0, negative and unknown numbers come too); byte 2 the argument count (0 to 31); then each argument
// as four little-endian bytes, missing bytes reading as 0.
#include <cstdint>
#include <cstdlib>

#include "Auxiliary/ZelDataFileParser.h"
#include "Auxiliary/ZelEdition.h"
#include "Auxiliary/ZelRandom.h"
#include "Auxiliary/ZelWarningLog.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffect.h"
#include "scene/adv/ZelEraseTransition.h"
// The recording driver of the effect tests, built into this target.
#include "../support/EffectRecorder.cpp"

namespace {

uint8_t ByteAt(const uint8_t* data, size_t size, size_t i) { return i < size ? data[i] : 0; }

void RunFrames(ZelGame::CLayerDrawEffect& host, zeltest::EffectRig& rig, int frames, int pass) {
  for (int frame = 0; frame < frames; ++frame) {
    if (frame > 0) host.Update();
    host.Draw(ZelGame::CEraseTransition(), ZelGame::LayerDrawParam(), rig.Device(), pass);
    rig.Driver().TakeRecords();
    if (!rig.StatesAreDefault()) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static zeltest::EffectRig* rig = [] {
    for (int level = 0; level < 5; ++level)
      ZelSDK::SetWarningLogHandler(level, [](const char*, int, int, const char*) { return 0; });
    return new zeltest::EffectRig;  // kept for the process: the device outlives every input
  }();
  const uint8_t flags = ByteAt(data, size, 0);
  ZelSDK::ScopedEdition edition((flags & 1) ? ZelSDK::EditionId::First : ZelSDK::EditionId::Second);
  const int pass = (flags >> 1) & 1;
  const int number = int8_t(ByteAt(data, size, 1));
  const int count = ByteAt(data, size, 2) & 31;
  ZelSDK::CDataTag args;
  for (int i = 0; i < count; ++i) {
    uint32_t v = 0;
    for (int b = 0; b < 4; ++b) v |= uint32_t(ByteAt(data, size, 3 + size_t(i) * 4 + size_t(b))) << (8 * b);
    args.AddNumber(int32_t(v));
  }
  ZelSDK::RandomSeed(uint32_t(size));
  ZelGame::CLayerDrawEffect host;
  host.Create(number, args);
  RunFrames(host, *rig, 60, pass);

  ZelSDK::CDataTag record;
  host.Save(record);
  ZelGame::CLayerDrawEffect restored;
  restored.Load(record, 0);
  if (restored.GetNumber() != number || restored.GetArguments().GetValueCount() != count) std::abort();
  RunFrames(restored, *rig, 5, pass);
  return 0;
}
