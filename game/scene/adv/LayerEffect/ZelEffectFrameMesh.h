#pragma once
// The fixed frame meshes of the zoom effects: 30 white vertices (ten triangles as a list) covering
// (-320, -240) to (320, 240) around the mesh origin, with a 64x64 window in the middle that shows a cell
// of a 512x512 picture, and four bands each stretched over the one-texel line beside the cell.
#include <array>

#include "scene/adv/LayerEffect/ZelEffectPlane.h"

namespace ZelGame {

using EffectFrameMesh = std::array<EffectVertex, 30>;

// The mesh of effect 027 or 028 (other numbers: 027's).
const EffectFrameMesh& EffectFrameMeshOf(int effectNumber);

}  // namespace ZelGame
