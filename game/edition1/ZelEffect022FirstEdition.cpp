#include "edition1/ZelEffect022FirstEdition.h"

namespace ZelGame {

namespace {

// The strokes and counter of every 022 of the first edition; the object itself holds only its picture.
SwordStrokeState& SharedStrokes() {
  static SwordStrokeState state;
  return state;
}

}  // namespace

CLayerDrawEffect022Shared::CLayerDrawEffect022Shared() : CSwordStrokeEffect(SharedStrokes()) {}

}  // namespace ZelGame
