/*
 * Turns the test environment variables into a clock and a first scene. ReadTestStart parses and
 * checks the request, and MakeTestStartInput then builds the scene's input from it.
 */
#include "shell/ZelTestStart.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/base/Clock.h"
#include "scene/adv/ZelSceneAdv.h"
#include "shell/ZelSceneManager.h"
#include "shell/ZelStoryProgress.h"

namespace ZelGame {
namespace {

constexpr int kAdventureScene = 1;

// Accepts plain decimal digits only: a sign, a space or an empty range fails, so "1:" is refused
// as a whole. The cap keeps the result within int.
bool ParseInt(const char* begin, const char* end, int& out) {
  if (begin == end) return false;
  long value = 0;
  for (const char* p = begin; p != end; ++p) {
    if (*p < '0' || *p > '9') return false;
    value = value * 10 + (*p - '0');
    if (value > 1000000000) return false;
  }
  out = static_cast<int>(value);
  return true;
}

}  // namespace

bool IsTestMode() {
  const char* mode = std::getenv("ZEL_TEST_MODE");
  return mode && std::strcmp(mode, "1") == 0;
}

void InstallTestClock() {
  if (!IsTestMode()) return;
  // Static because SetClock keeps only the pointer, so the clock must outlive this call.
  static plat::FrameClock clock;
  plat::SetClock(&clock);
}

bool ParseTestStart(const char* text, TestStart& out) {
  if (!text) return false;
  const char* end = text + std::strlen(text);
  const char* colon = std::strchr(text, ':');
  // Filled locally so that a failed parse leaves the caller's value alone. "1:201" gives scene 1,
  // number 201; "1" leaves the number at 0.
  TestStart start;
  if (!ParseInt(text, colon ? colon : end, start.sceneId) || start.sceneId < 1) return false;
  if (colon && !ParseInt(colon + 1, end, start.number)) return false;
  out = start;
  return true;
}

bool ReadTestStart(TestStart& out) {
  if (!IsTestMode()) return false;
  const char* text = std::getenv("ZEL_START");
  if (!text || !*text) return false;
  TestStart start;
  if (!ParseTestStart(text, start)) {
    std::fprintf(stderr, "ZEL_START=%s: expected <scene id>[:<number>]\n", text);
    return false;
  }
  // An id the edition has no scene for would leave the screen black: the logo starts instead.
  if (start.sceneId > SceneTableOfEdition().count) {
    std::fprintf(stderr, "ZEL_START=%s: this edition's scene ids are 1 to %d\n", text, SceneTableOfEdition().count);
    return false;
  }
  out = start;
  return true;
}

std::shared_ptr<CSceneInputBase> MakeTestStartInput(const TestStart& start, CStoryProgress& story) {
  if (start.sceneId == kAdventureScene) {
    // The story position and the scene's input must carry the same scenario number, or the story
    // would continue from a different place than the one shown.
    story.SetPosition(start.number);
    return std::make_shared<CSceneAdvInput>(start.number);
  }
  return nullptr;
}

}  // namespace ZelGame
