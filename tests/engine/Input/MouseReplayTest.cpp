// A replay drives the live pointer and buttons that the mouse reads: the game sees a replayed click at
// its point and as a press in its pass; without a replay driving it the live state is the desktop's (or
// a test's) as before.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "../Graphic/RenderDeviceFixture.h"
#include "Input/ZelInputDriverWindowsMSG.h"
#include "Input/ZelMouse.h"
#include "platform/win32/InputState.h"
#include "platform/win32/Messages.h"
#include "platform/win32/Replay.h"
#include "platform/win32/WindowHandle.h"

using namespace ZelSDK;
using namespace zeltest;

namespace {

class MouseReplayTest : public RenderDeviceTest {
 protected:
  void SetUp() override {
    RenderDeviceTest::SetUp();
    CreateWindowed();
    SDL_Window* sdl = plat::SdlWindowOf(window_);
    ASSERT_NE(sdl, nullptr);
    SDL_SetWindowSize(sdl, 640, 480);
    mouse_ = std::make_unique<CMouse>();
    ASSERT_EQ(mouse_->Init(std::make_shared<CInputDriverWindowsMSG>(window_)), 0);
  }
  void TearDown() override {
    plat::ResetReplay();
    plat::SetLiveInputOverride(nullptr);
    plat::DiscardQueuedMessages();
    mouse_.reset();
    RenderDeviceTest::TearDown();
  }
  // One main-loop pass as far as the mouse goes.
  void Pass() {
    plat::ReplayFrame(window_);
    plat::DiscardQueuedMessages();
    mouse_->Update();
  }
  std::unique_ptr<CMouse> mouse_;
};

TEST_F(MouseReplayTest, AReplayedClickReachesTheMouseAtItsPointAndInItsPass) {
  plat::ResetReplay("1 move 100 200\n2 ldown 100 200\n4 lup 110 210\n5 rdown 300 40\n6 rup 300 40\n", true);
  Pass();  // pass 0: the pointer is outside until the file moves it
  EXPECT_FALSE(mouse_->IsInside());
  EXPECT_FALSE(mouse_->IsLeftDown());
  Pass();  // pass 1
  EXPECT_TRUE(mouse_->IsInside());
  EXPECT_EQ(mouse_->GetX(), 100);
  EXPECT_EQ(mouse_->GetY(), 200);
  EXPECT_FALSE(mouse_->IsLeftDown());
  Pass();  // pass 2: pressed in this pass
  EXPECT_TRUE(mouse_->IsLeftPressed());
  Pass();  // pass 3: held, no new press
  EXPECT_TRUE(mouse_->IsLeftDown());
  EXPECT_FALSE(mouse_->IsLeftPressed());
  Pass();  // pass 4: let go where the up event is
  EXPECT_FALSE(mouse_->IsLeftDown());
  EXPECT_TRUE(mouse_->IsLeftReleased());
  EXPECT_EQ(mouse_->GetX(), 110);
  EXPECT_EQ(mouse_->GetY(), 210);
  Pass();
  EXPECT_TRUE(mouse_->IsRightPressed());
  EXPECT_EQ(mouse_->GetX(), 300);
  Pass();
  EXPECT_FALSE(mouse_->IsRightDown());
}

TEST_F(MouseReplayTest, WithoutAReplayDrivingItTheMouseReadsTheLiveStateAsBefore) {
  plat::LiveInput live;
  live.cursor = {50, 60};
  plat::SetLiveInputOverride(&live);
  // The replay's mouse messages are still posted, but the live state stays the test's.
  plat::ResetReplay("0 ldown 100 200\n", false);
  Pass();
  EXPECT_EQ(mouse_->GetX(), 50);
  EXPECT_EQ(mouse_->GetY(), 60);
  EXPECT_FALSE(mouse_->IsLeftDown());
  live.left = true;
  Pass();
  EXPECT_TRUE(mouse_->IsLeftPressed());
}

}  // namespace
