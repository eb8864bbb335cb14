#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Auxiliary/Windows/ZelApplicationContext.h"
#include "Input/ZelInputDriverWindowsMSG.h"
#include "Input/ZelMouseCursor.h"
#include "platform/win32/InputState.h"

using namespace ZelSDK;

namespace {

// Notes the sprite operations the cursor asks for.
class NotingCursor : public CMouseCursor {
 public:
  std::vector<int> animations;
  int steps = 0;

 protected:
  void SetSpriteAnimation(int kind) override { animations.push_back(kind); }
  void StepSprite() override { ++steps; }
};

}  // namespace

TEST(MouseCursor, KindStack) {
  NotingCursor cursor;
  EXPECT_EQ(cursor.GetCursorKind(), -1);
  cursor.SetCursorKind(1);
  std::vector<int> kinds;
  cursor.PushCursorKind(3);
  kinds.push_back(cursor.GetCursorKind());
  cursor.PushCursorKind(5);
  kinds.push_back(cursor.GetCursorKind());
  cursor.PopCursorKind();
  kinds.push_back(cursor.GetCursorKind());
  cursor.PopCursorKind();
  kinds.push_back(cursor.GetCursorKind());
  cursor.PopCursorKind();  // nothing remembered: nothing changes
  kinds.push_back(cursor.GetCursorKind());
  EXPECT_EQ(kinds, (std::vector<int>{3, 5, 3, 1, 1}));
  EXPECT_EQ(cursor.animations, (std::vector<int>{1, 3, 5, 3, 1}));

  cursor.PushCursorKind(7);
  cursor.ClearCursorStack();
  cursor.PopCursorKind();
  EXPECT_EQ(cursor.GetCursorKind(), 7);

  // A remembered -1 hides the cursor and leaves the animation alone.
  NotingCursor fresh;
  fresh.PushCursorKind(2);
  fresh.PopCursorKind();
  EXPECT_EQ(fresh.GetCursorKind(), -1);
  EXPECT_EQ(fresh.animations, (std::vector<int>{2}));
}

TEST(MouseCursor, SystemCursorShowsExactlyOutsideTheLogicalScreen) {
  CApplicationContext context(nullptr, nullptr, "", 1);
  plat::LiveInput live;
  plat::SetLiveInputOverride(&live);
  NotingCursor cursor;
  ASSERT_EQ(cursor.Init(std::make_shared<CInputDriverWindowsMSG>(nullptr)), 0);
  const int shownAtStart = plat::ShowCursor(1) - 1;
  plat::ShowCursor(0);

  struct Step {
    int x, y;
    bool drawn;
    int displayCount;  // relative to the start
  };
  cursor.Update();  // at (0, 0): inside, but no kind yet
  EXPECT_FALSE(cursor.IsCursorDrawn());
  cursor.SetCursorKind(0);
  const std::vector<Step> steps = {
      {639, 479, true, -1}, {640, 479, false, 0}, {700, 10, false, 0},
      {10, 10, true, -1},   {20, 30, true, -1},   {639, 480, false, 0},
  };
  for (const Step& s : steps) {
    live.cursor = {s.x, s.y};
    cursor.Update();
    SCOPED_TRACE(std::to_string(s.x) + "," + std::to_string(s.y));
    EXPECT_EQ(cursor.IsCursorDrawn(), s.drawn);
    // The count moves only on a crossing: calls never pile up.
    EXPECT_EQ(plat::ShowCursor(1) - 1 - shownAtStart, s.displayCount);
    plat::ShowCursor(0);
  }
  EXPECT_EQ(cursor.steps, 7);
  plat::SetLiveInputOverride(nullptr);
}
