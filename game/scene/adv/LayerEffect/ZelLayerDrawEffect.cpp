/*
 * Holds one numbered effect for a layer and passes updates and draws on to it. Both Create and
 * Load end in the three-argument Create, which replaces effect, number and arguments together. The
 * effect may be null after that, so Update and Draw test for it. Save writes the number and then
 * the arguments, the order in which Load reads them.
 */
#include "scene/adv/LayerEffect/ZelLayerDrawEffect.h"

#include <algorithm>
#include <cstdint>

#include "Auxiliary/ZelEdition.h"
#include "Auxiliary/ZelWarningLog.h"
#include "scene/adv/LayerEffect/ZelEffectForms.h"
#include "scene/adv/LayerEffect/ZelEffectMakers.h"

namespace ZelGame {

namespace {

const char kSource[] = ".\\scene\\adv\\LayerEffect\\ZelLayerDrawEffect";

}  // namespace

bool CLayerDrawEffect::IsLeftOutOfSnapshot(int number) {
  if (number == 6 || number == 15 || number == 34) return true;
  // Effects 60 and 61 are left out only in editions that set this flag; the three above are left
  // out in every edition.
  return ZelSDK::Edition().effectSnapshotOmitsFogAndEmitter && (number == 60 || number == 61);
}

int CLayerDrawEffect::Create(int number, const ZelSDK::CDataTag& args) {
  return Create(number, args, &FindEffectMaker);
}

int CLayerDrawEffect::Create(int number, const ZelSDK::CDataTag& args, MakerLookup lookup) {
  std::shared_ptr<ILayerDrawEffect> effect;
  const ZelSDK::EditionId edition = ZelSDK::Edition().id;
  if (const auto init = EffectInitFor(edition, number, args)) {
    if (const EffectMaker maker = lookup(edition, number))
      effect = maker(*init);
    else
      ZelSDK::WarningLog(ZelSDK::SourceLocation(kSource, __LINE__), 0, "エフェクト %03d はまだありません", number);
  }
  // Assigned even when nothing was built, so a failed Create removes the previous effect. Number
  // and arguments are still kept, and Save writes them back unchanged.
  m_effect = std::move(effect);
  m_number = number;
  m_arguments = args;
  return 0;
}

void CLayerDrawEffect::Update() {
  if (m_effect) m_effect->Update();
}

bool CLayerDrawEffect::Draw(const CEraseTransition&, const LayerDrawParam&, ZelSDK::CRenderDevice& device, int pass) {
  if (!m_effect) return false;
  if (pass == 1 && IsLeftOutOfSnapshot(m_number)) return false;
  m_effect->Draw(device);
  return SetsOwnCamera(m_number);
}

int CLayerDrawEffect::Load(const ZelSDK::CDataTag& tag, int firstIndex) {
  const int number = tag.GetNumber(firstIndex, 0);
  ZelSDK::CDataTag args;
  // The 64-bit sum cannot overflow for a large firstIndex. With firstIndex 2 and five values,
  // value 2 is the number and values 3 and 4 are the arguments.
  for (int64_t i = std::max<int64_t>(int64_t(firstIndex) + 1, 0); i < tag.GetValueCount(); ++i)
    args.AddValue(tag.GetValue(int(i)));
  return Create(number, args);
}

int CLayerDrawEffect::Save(ZelSDK::CDataTag& tag) {
  tag.AddNumber(m_number);
  for (int i = 0; i < m_arguments.GetValueCount(); ++i) tag.AddValue(m_arguments.GetValue(i));
  return 0;
}

}  // namespace ZelGame
