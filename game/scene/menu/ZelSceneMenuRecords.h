#pragma once
// The input and output records of the menu scenes, as the scene manager builds and reads them. The
// scenes fill their outputs; fields beyond these are the scenes' own.
#include <cstdint>
#include <string>

#include "shell/ZelSceneBase.h"

namespace ZelGame {

// --- inputs

// 0 when the title opens the configuration scene as the main scene, 1 over the adventure scene.
struct CSceneConfigInput : CSceneInputBase {
  explicit CSceneConfigInput(int v = 0) : value(v) {}
  int32_t value;
};

// 0 when the title opens the load scene, 1 over the adventure scene.
struct CSceneLoadInput : CSceneInputBase {
  explicit CSceneLoadInput(int v = 0) : value(v) {}
  int32_t value;
};

// Always 1 (the scene dims what is below it).
struct CSceneGameEndInput : CSceneInputBase {
  explicit CSceneGameEndInput(int v = 1) : value(v) {}
  int32_t value;
};

struct CSceneCharaDataInput : CSceneInputBase {
  explicit CSceneCharaDataInput(int p = 0) : page(p) {}
  int32_t page;
};

struct CSceneCharaData2Input : CSceneInputBase {
  explicit CSceneCharaData2Input(int p = 0) : page(p) {}
  int32_t page;
};

// The value 1, and whether the running adventure scene is a scene replay.
struct CSceneGotoTittleInput : CSceneInputBase {
  CSceneGotoTittleInput(int v, bool replayMode) : value(v), replay(replayMode) {}
  int32_t value;
  uint8_t replay;
};

// The comment to save with, and the thumbnail cell: -1 when the screen's own thumbnail is written.
struct CSceneSaveInput : CSceneInputBase {
  CSceneSaveInput(std::string text, int cell) : comment(std::move(text)), thumbnailCell(cell) {}
  std::string comment;
  int32_t thumbnailCell;
};

// The movie to play (0 the opening, 1 the preview).
struct CSceneMoveInput : CSceneInputBase {
  explicit CSceneMoveInput(int number = 0) : movie(number) {}
  int32_t movie;
};

// --- outputs

// 0 new game, 1 load, 2 configuration, 3 extra, 4 quit.
struct CSceneTittleOutput : CSceneOutputBase {
  int32_t choice = 0;
};

// Type 0 back, 1 load the slot.
struct CSceneLoadOutput : CSceneOutputBase {
  int32_t type = 0;
  int32_t slot = 0;
};

// The scene-replay entry 1..14, or -1 for back.
struct CSceneMemoryOutput : CSceneOutputBase {
  int32_t entry = -1;
};

// 0 CG mode, 1 scene replay, 2 music, 3 story chart, 4 character data, 5 title.
struct CSceneExtraOutput : CSceneOutputBase {
  int32_t choice = 5;
};

struct CSceneStoryChartOutput : CSceneOutputBase {
  int32_t entry = 0;
  uint8_t chosen = 0;  // 0: back
};

struct CSceneCharaDataOutput : CSceneOutputBase {
  int32_t page = 0;
  uint8_t back = 0;
};

struct CSceneCharaData2Output : CSceneOutputBase {
  int32_t page = 0;
};

struct CSceneGotoTittleOutput : CSceneOutputBase {
  uint8_t yes = 0;
};

}  // namespace ZelGame
