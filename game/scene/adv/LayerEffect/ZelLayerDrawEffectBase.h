#pragma once
// The base of every numbered layer effect. The effect host is the only holder of effects and the only
// caller of these operations: one Update and one Draw per game frame, on the main thread.
namespace ZelSDK {
class CRenderDevice;
}

namespace ZelGame {

class ILayerDrawEffect {
 public:
  virtual ~ILayerDrawEffect() = default;
  // One frame of the effect's timeline. The result is not read.
  virtual int Update() = 0;
  // Draws the current frame. The effect sets the blend modes it needs itself.
  virtual void Draw(ZelSDK::CRenderDevice& device) = 0;
  // Nothing asks it; every effect answers false.
  virtual bool BoolQuery() { return false; }
};

}  // namespace ZelGame
