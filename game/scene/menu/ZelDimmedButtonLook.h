#pragma once
// The image button look of the save, load and configuration scenes: the menu look, drawn at half alpha
// while its button is disabled (delete, protect and comment on an empty slot; everything behind a
// question; the sound controls while the master switch is off).
#include "scene/menu/ZelMenuImageButtonListener.h"

namespace ZelGame {

class CDimmedButtonLook : public CMenuImageButtonListener {
 public:
  CDimmedButtonLook() : CMenuImageButtonListener(true) {}
  void Draw(ZelSDK::GUIPoint position, ZelSDK::CRenderDevice* device) override;
};

}  // namespace ZelGame
