#pragma once
// Draw kind 3: a rectangle of one colour with the layer's position, scale, rotation and offset.
#include <cstdint>

#include "scene/adv/ZelLayerDraw.h"

namespace ZelGame {

class CLayerDrawColor : public CLayerDraw {
 public:
  CLayerDrawColor() = default;
  CLayerDrawColor(int width, int height, uint8_t red, uint8_t green, uint8_t blue)
      : m_blue(blue), m_green(green), m_red(red), m_width(width), m_height(height) {}

  int GetWidth() const { return m_width; }
  int GetHeight() const { return m_height; }
  uint8_t GetRed() const { return m_red; }
  uint8_t GetGreen() const { return m_green; }
  uint8_t GetBlue() const { return m_blue; }

  bool Draw(const CEraseTransition& transition, const LayerDrawParam& param, ZelSDK::CRenderDevice& device,
            int pass) override;
  // Red, green, blue, width, height.
  int Load(const ZelSDK::CDataTag& tag, int firstIndex) override;
  int Save(ZelSDK::CDataTag& tag) override;

 private:
  uint8_t m_blue = 0, m_green = 0, m_red = 0;
  int32_t m_width = 0, m_height = 0;
};

}  // namespace ZelGame
