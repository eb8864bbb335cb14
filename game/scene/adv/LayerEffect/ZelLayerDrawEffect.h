#pragma once
// The effect host: a layer's draw kind 5. It builds the numbered effect from the number and the script's
// arguments through the factory, forwards the layer's update and draw to it, and saves it as the number
// and the arguments, so that a restored game rebuilds the effect from scratch.
#include <memory>

#include "Auxiliary/ZelDataFileParser.h"
#include "scene/adv/LayerEffect/ZelEffectMakers.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffectBase.h"
#include "scene/adv/ZelLayerDraw.h"

namespace ZelGame {

class CLayerDrawEffect : public CLayerDraw {
 public:
  // Builds the effect the number and arguments select (Init values by the factory's table) and keeps the
  // number and a copy of the arguments; a number that names no effect, too few arguments or an effect
  // whose class is not there leave no effect. 0 in every case.
  int Create(int number, const ZelSDK::CDataTag& args);
  // The same with the lookup of the effect's class given (the factory's maker tables in Create above).
  using MakerLookup = EffectMaker (*)(ZelSDK::EditionId edition, int number);
  int Create(int number, const ZelSDK::CDataTag& args, MakerLookup lookup);

  void Update() override;
  // Only the device reaches the effect: the layer's parameters and erase transition are not applied.
  // Particle effects are left out of a snapshot of pass 1. True after the effects that set a camera of
  // their own (012, 013, 058).
  bool Draw(const CEraseTransition& transition, const LayerDrawParam& param, ZelSDK::CRenderDevice& device,
            int pass) override;
  // The number from value `firstIndex`, the arguments from the values behind it to the record's end.
  int Load(const ZelSDK::CDataTag& tag, int firstIndex) override;
  // Appends the number, then every argument value as it was given.
  int Save(ZelSDK::CDataTag& tag) override;

  // Whether a snapshot of pass 1 leaves the effect out (the effects that draw particles or sparks).
  static bool IsLeftOutOfSnapshot(int number);
  // Whether the effect sets a camera of its own, so that the scene sets its camera again after it.
  static bool SetsOwnCamera(int number) { return number == 12 || number == 13 || number == 58; }

  const std::shared_ptr<ILayerDrawEffect>& GetEffect() const { return m_effect; }
  int GetNumber() const { return m_number; }
  const ZelSDK::CDataTag& GetArguments() const { return m_arguments; }

 private:
  std::shared_ptr<ILayerDrawEffect> m_effect;
  int32_t m_number = 0;
  ZelSDK::CDataTag m_arguments;
};

}  // namespace ZelGame
