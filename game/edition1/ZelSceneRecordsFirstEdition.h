#pragma once
// The input and output records of the first edition's own menu pages (the CG gallery's three pages and
// the scene replay's list page), as the scene manager builds and reads them. The scene replay's choice of
// character hands its result back in the shared CSceneMemoryOutput (its `entry`: 0..4 a character, 5 back).
#include <cstdint>

#include "shell/ZelSceneBase.h"

namespace ZelGame {

// CG gallery, choice of character: the character 0..5, or the back flag.
struct CSceneGraphics1Output : CSceneOutputBase {
  int32_t character = 0;
  uint8_t back = 0;
};

// CG gallery, thumbnails of one character: which character and page to show.
struct CSceneGraphics2Input : CSceneInputBase {
  CSceneGraphics2Input(int c = 0, int p = 0) : character(c), page(p) {}
  int32_t character;
  int32_t page;
};

// The thumbnail chosen (character, page, index on the page), or the back flag.
struct CSceneGraphics2Output : CSceneOutputBase {
  int32_t character = 0;
  int32_t page = 0;
  int32_t index = 0;
  uint8_t back = 0;
};

// CG viewer: the thumbnail to show; the same fields as the thumbnail page's output.
struct CSceneGraphics3Input : CSceneInputBase {
  CSceneGraphics3Input(int c = 0, int p = 0, int i = 0) : character(c), page(p), index(i) {}
  int32_t character;
  int32_t page;
  int32_t index;
  uint8_t back = 0;
};

// Where the viewer goes back to.
struct CSceneGraphics3Output : CSceneOutputBase {
  int32_t character = 0;
  int32_t page = 0;
  int32_t index = 0;
};

// Scene replay list of one character 0..4.
struct CSceneMemory2Input : CSceneInputBase {
  explicit CSceneMemory2Input(int c = 0) : character(c) {}
  int32_t character;
};

struct CSceneMemory2Output : CSceneOutputBase {
  int32_t result = -1;
};

}  // namespace ZelGame
