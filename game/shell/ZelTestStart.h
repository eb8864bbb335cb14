#pragma once
// Scripted runs of the program for the end-to-end tests. Only with ZEL_TEST_MODE=1 in the environment:
//   - the program's clock is a frame clock (platform/base/Clock.h): it starts at a fixed value and the
//     main loop moves it one frame per pass, so no draw is dropped, input and screenshots line up with
//     pass numbers and the random seed taken from the clock is always the same;
//   - ZEL_START=<scene id>[:<number>] starts that scene in place of the logo scene. For the adventure
//     scene (id 1) the number is the scenario: the story position is set to it as the story flow would
//     have, so that the scenarios after it follow. Other scenes start with no input (a scene that needs
//     one builds it in MakeTestStartInput).
// Example: ZEL_TEST_MODE=1 ZEL_START=1:201 ZEL_REPLAY=run.replay ./second-edition
#include <memory>

#include "shell/ZelSceneBase.h"

namespace ZelGame {

class CStoryProgress;

struct TestStart {
  int sceneId = 0;
  int number = 0;
};

// ZEL_TEST_MODE is "1".
bool IsTestMode();
// Installs the frame clock in test mode (once, before the application is made).
void InstallTestClock();
// True in test mode with a readable ZEL_START naming a scene id of the edition (a bad one is reported on
// stderr and ignored: the logo starts).
bool ReadTestStart(TestStart& out);
// Parses "<scene id>[:<number>]"; false for anything else.
bool ParseTestStart(const char* text, TestStart& out);
// The first scene's input, with what the story flow would have set before it.
std::shared_ptr<CSceneInputBase> MakeTestStartInput(const TestStart& start, CStoryProgress& story);

}  // namespace ZelGame
