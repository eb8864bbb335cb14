#pragma once
// One row of a menu scene's static button table: the control id, where the button stands on the
// 640x480 screen, and its normal and hover looks as source rectangles in the scene's parts picture.
#include <cstdint>

namespace ZelGame {

struct MenuButtonRow {
  int32_t id;
  int32_t x, y;
  int32_t normalLeft, normalTop, normalRight, normalBottom;
  int32_t hoverLeft, hoverTop, hoverRight, hoverBottom;
};

}  // namespace ZelGame
