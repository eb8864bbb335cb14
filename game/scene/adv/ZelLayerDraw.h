#pragma once
// What a layer shows: the interface of its draw kinds (background, standing character, colour, snapshot,
// effect, sprite, frame animation, second background) and the parameters the layer hands them each frame.
#include <cstdint>

namespace ZelSDK {
class CDataTag;
class CRenderDevice;
}  // namespace ZelSDK

namespace ZelGame {

class CEraseTransition;

// The sixteen words a layer packs from its tween values every frame. The colour's bytes from the lowest
// are blue, green, red, alpha. The offset is the point of the picture that stands at (x, y) and about
// which it scales and turns; the blend mode is applied by the layer before its kind draws.
struct LayerDrawParam {
  float x = 0.0f;
  float y = 0.0f;
  float scaleX = 1.0f;
  float scaleY = 1.0f;
  float rotateAxisX = 0.0f;
  float rotateAxisY = 0.0f;
  float rotateAxisZ = 1.0f;
  float rotateAngle = 0.0f;
  float baseAxisX = 0.0f;
  float baseAxisY = 0.0f;
  float baseAxisZ = 1.0f;
  float baseAngle = 0.0f;
  uint32_t colour = 0xFFFFFFFFu;
  float offsetX = 0.0f;
  float offsetY = 0.0f;
  int32_t blendMode = 0;

  uint8_t Alpha() const { return static_cast<uint8_t>(colour >> 24); }
  uint8_t Red() const { return static_cast<uint8_t>(colour >> 16); }
  uint8_t Green() const { return static_cast<uint8_t>(colour >> 8); }
  uint8_t Blue() const { return static_cast<uint8_t>(colour); }
  static uint32_t PackColour(int alpha, int red, int green, int blue) {
    return uint32_t(uint8_t(alpha)) << 24 | uint32_t(uint8_t(red)) << 16 | uint32_t(uint8_t(green)) << 8 |
           uint32_t(uint8_t(blue));
  }
};
static_assert(sizeof(LayerDrawParam) == 16 * 4, "sixteen 32-bit words");

// The kind numbers a layer keeps next to its draw object.
enum LayerKind {
  kLayerEmpty = 0,
  kLayerBG = 1,
  kLayerStand = 2,
  kLayerColor = 3,
  kLayerSnapShot = 4,
  kLayerEffect = 5,
  kLayerSprite = 6,
  kLayerAnimation = 7,
  kLayerBG2 = 8,
};

class CLayerDraw {
 public:
  virtual ~CLayerDraw() = default;
  // Once per frame while the layer plays.
  virtual void Update() {}
  // Draws the object with the layer's erase transition and parameters. `pass` is read only by the effect
  // host. True asks the scene to set its camera on the device again before the next layer.
  virtual bool Draw(const CEraseTransition& transition, const LayerDrawParam& param, ZelSDK::CRenderDevice& device,
                    int pass) {
    (void)transition;
    (void)param;
    (void)device;
    (void)pass;
    return false;
  }
  // Restores the object's own values from a save-data record, starting at value `firstIndex`. 0.
  virtual int Load(const ZelSDK::CDataTag& tag, int firstIndex) {
    (void)tag;
    (void)firstIndex;
    return 0;
  }
  // Appends the object's own values to a save-data record. 0.
  virtual int Save(ZelSDK::CDataTag& tag) {
    (void)tag;
    return 0;
  }
};

}  // namespace ZelGame
