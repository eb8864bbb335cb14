#pragma once
// Effect 038: a tall dragon over a backdrop while glowing motes rise from points of its body. The points
// come from an index map, an 8-bit picture whose pixel values mark two sets of spawn points on a 4-pixel
// grid. Variant 0 shows "Ryu.png" with a pulsing line picture and motes that fade in and out; variant 1
// "ryu_type2.png" with motes that keep rising. The edition profile gives the map value of the second set,
// the pre-run and the placement of the backdrop and the line.
#include <cstdint>
#include <list>
#include <vector>

#include "Auxiliary/ZelTween.h"
#include "Graphic/ZelTextuerImage.h"
#include "Graphic/ZelVideoCardDriver.h"
#include "scene/adv/LayerEffect/ZelEffectInit.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffectBase.h"

namespace ZelSDK {
class ISurfaceBuffer;
}

namespace ZelGame {

struct DragonMote {
  ZelSDK::Vector3 position;
  ZelSDK::Vector3 velocity;
  ZelSDK::CTweenByte alpha;
};

class CLayerDrawEffect038 : public ILayerDrawEffect {
 public:
  struct Point {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const Point&) const = default;
  };
  static constexpr size_t kPointReserve = 300;
  // A set keeps at most this many points (a map of the largest picture size would otherwise take
  // gigabytes); the pixels past it are left out, logged.
  static constexpr size_t kMaxPoints = size_t{1} << 20;

  // The variant (0 or 1; any other value loads nothing and shows nothing); none in an edition whose
  // effect has only variant 0.
  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

  // The spawn points of an 8-bit index map, row 0 at the top: value 1 to `first`, `secondValue` to
  // `second`, each set up to kMaxPoints. A picture of any other pixel format gives no points (logged, with
  // `name`).
  static void ReadIndexMap(ZelSDK::ISurfaceBuffer& map, int secondValue, const char* name, std::vector<Point>& first,
                           std::vector<Point>& second);

  int Variant() const { return variant_; }
  const std::vector<Point>& FirstPoints() const { return pointsA_; }
  const std::vector<Point>& SecondPoints() const { return pointsB_; }
  const std::list<DragonMote>& FirstMotes() const { return motes1_; }
  const std::list<DragonMote>& SecondMotes() const { return motes2_; }
  const ZelSDK::CTweenByte& Pulse() const { return pulse_; }

 private:
  bool Shown() const { return variant_ == 0 || variant_ == 1; }
  void LoadIndexMap(const char* name);
  DragonMote MakeMote(const Point& p) const;
  // A mote at a random point of the set appended to the list; nothing from an empty set.
  void Spawn(const std::vector<Point>& points, std::list<DragonMote>& motes);
  void StepMotes(std::list<DragonMote>& motes);
  void DrawMotes(ZelSDK::CRenderDevice& device, const std::list<DragonMote>& motes) const;

  ZelSDK::CTextuerImage sheet_;
  ZelSDK::CTextuerImage dragon_;
  ZelSDK::CTextuerImage line_;
  ZelSDK::CTweenByte pulse_;
  int32_t variant_ = -1;
  std::list<DragonMote> motes1_;
  std::list<DragonMote> motes2_;
  std::vector<Point> pointsA_;
  std::vector<Point> pointsB_;
  int32_t timer1_ = 0;
  int32_t timer2_ = 0;
  int32_t interval1_ = 2;
  int32_t interval2_ = 20;
};

}  // namespace ZelGame
