#pragma once
// The pixel runs' way of drawing one frame of an effect on the GL stand-in: the back buffer cleared to a
// background, the device's default states, the standard camera and blend mode 0 (as the layer sets them),
// the effect's draw, presented and read back.
#include <vector>

#include "engine/Graphic/RenderDeviceFixture.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffectBase.h"

namespace zeltest {

class EffectPixelFixture : public RenderDeviceTest {
 protected:
  // The back buffer's pixels (0xAARRGGBB) after the effect's draw; its size in `width` and `height`.
  std::vector<uint32_t> DrawEffectFrame(ZelGame::ILayerDrawEffect& effect, Color background = Color{0, 0, 0, 255},
                                        int* width = nullptr, int* height = nullptr) {
    device_.RenderBegin();
    Clear(background);
    device_.SetDefaultRenderStates();
    SetUpFrame();
    device_.SetBlendMode(0);
    effect.Draw(device_);
    device_.RenderEnd();
    device_.Flip();
    return ReadBack(width, height);
  }
};

}  // namespace zeltest
