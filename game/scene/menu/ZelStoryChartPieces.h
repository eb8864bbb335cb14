#pragma once
// The story chart's connector pieces: for each node that leads on, the pieces of the chart's parts picture
// drawn from it toward the chapters after it. A piece tests the chapter flag of the node it leads to (in
// the first or the second chapter flag table; a piece before a node the story can pass by also tests a
// node after it) and is drawn in its reached form when a tested flag is set, else in its plain form, each form
// at its own position. The scene draws them and the demo builder draws their rectangles into the parts
// picture from this one table.
#include <cstddef>

#include "Graphic/ZelVideoCardDriver.h"

namespace ZelGame {

struct StoryChartPiece {
  int node;         // the node that draws the piece
  int flagTable;    // 1: the first chapter flag table, 2: the second
  int flag;         // the chapter flag tested
  int otherFlag;    // a second flag of the same table tested, -1 for none
  int reachedX, reachedY;
  ZelSDK::Rect reached;
  int plainX, plainY;
  ZelSDK::Rect plain;
};

// The pieces in node order; a node has zero to three.
const StoryChartPiece* GetStoryChartPieces(size_t& count);

}  // namespace ZelGame
