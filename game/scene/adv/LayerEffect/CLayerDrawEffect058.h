#pragma once
// Effect 058: a character picture that trembles, breaks into 8x8-pixel fragments and blows them outwards
// in perspective while they dissolve through a mask. The picture is decoded in Init to find the blocks
// with any opaque pixel; each becomes a fragment. The fragments are projected on the processor through a
// camera of the effect's own and drawn as pre-transformed vertices with two texture stages (mask, picture).
#include <cstdint>
#include <vector>

#include "Auxiliary/ZelTween.h"
#include "Graphic/ZelCamera.h"
#include "Graphic/ZelTextuerImage.h"
#include "scene/adv/LayerEffect/ZelEffectInit.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffectBase.h"

namespace ZelGame {

class CLayerDrawEffect058 : public ILayerDrawEffect {
 public:
  struct Fragment {
    int32_t block;        // row times columns plus column
    float x, y, z;        // centre; the picture's top-left corner is the origin, y upwards
    float dirY;           // vertical part of the outward direction, turned into depth by a random angle
    float lift;           // the depth part of it
    float headingAngle;   // of (nx, lift) in the x-depth plane
    float headingLength;
    float left, top, right, bottom;  // the block's texture rectangle
  };

  // No values. 0, or 1 when the picture file cannot be read (the effect then updates and draws nothing).
  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

  int Phase() const { return phase_; }
  int PhaseFrame() const { return phaseFrame_; }
  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  const std::vector<Fragment>& Fragments() const { return fragments_; }
  const ZelSDK::CTweenInt& Tremble() const { return tremble_; }
  const ZelSDK::CTweenFloat& Speed() const { return speed_; }
  // The value the fragments are drawn with in the current phase (-1 in the first).
  int DissolveValue() const;

 private:
  void DecodeBlocks(const std::vector<unsigned char>& bytes, std::vector<uint8_t>& map);
  void MakeFragments(const std::vector<uint8_t>& map);
  void Trembling();
  void Flying();
  void DrawFragments(ZelSDK::CRenderDevice& device, int value);

  ZelSDK::CCamera camera_;
  ZelSDK::CTextuerImage picture_;
  ZelSDK::CTextuerImage fragmentPicture_;
  ZelSDK::CTextuerImage mask_;
  ZelSDK::CTweenInt tremble_;
  ZelSDK::CTweenFloat speed_;
  ZelSDK::CKeyframeTrack fade_;
  int phase_ = -1, phaseFrame_ = 0, frame_ = 0;  // phase -1: Init failed, nothing happens
  int width_ = 0, height_ = 0, halfWidth_ = 0, halfHeight_ = 0, columns_ = 0, rows_ = 0;
  std::vector<Fragment> fragments_;
  struct Vertex {
    float x, y, z, rhw;
    uint32_t color;
    float u0, v0, u1, v1;
  };
  static_assert(sizeof(Vertex) == 36, "the 36-byte stride of the pre-transformed two-texture format");
  std::vector<Vertex> vertices_;
};

}  // namespace ZelGame
