/*
 * Tests a scripted input player in two steps: text is parsed into events sorted by pass, and each
 * ReplayFrame call then plays the events of one pass. Input events and the quit go to the message
 * queue, where the tests take them out again, while screenshots go to a hook that records the
 * path. Queue, hook and script are global, so the playing test resets them before and after.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win32/Messages.h"
#include "platform/win32/Replay.h"

namespace {

std::vector<std::string> g_shots;
bool RecordShot(const std::string& path) {
  g_shots.push_back(path);
  return true;
}

struct Taken {
  plat::UINT message;
  plat::WPARAM wParam;
  plat::LPARAM lParam;
};

// Empties the queue, so a second call returns just what was posted in between.
std::vector<Taken> TakeAll() {
  std::vector<Taken> taken;
  plat::MSG msg;
  while (plat::PeekMessageA(&msg, nullptr, 0, 0, plat::PM_REMOVE)) taken.push_back({msg.message, msg.wParam, msg.lParam});
  return taken;
}

}  // namespace

TEST(Replay, ReadsEventsAndReportsBadLines) {
  std::vector<std::string> errors;
  const auto events = plat::ParseReplay(
      "# start\n"
      "3 keydown 0x70\r\n"
      "\n"
      "1 ldown 10 20\n"
      "2 wheel -120\n"
      "2 bogus 1\n"
      "x close\n"
      "4 keydown 300\n"
      "5 message 0x400 7 -1\n"
      "6 screenshot shots/a.bmp\n"
      "6 quit\n"
      "  # comment\n",
      &errors);
  ASSERT_EQ(events.size(), 6u);
  EXPECT_EQ(events[0].pass, 1u);  // sorted by pass, file order kept within a pass
  EXPECT_EQ(events[0].message, plat::WM_LBUTTONDOWN);
  EXPECT_EQ(events[0].wParam, plat::MK_LBUTTON);
  EXPECT_EQ(events[0].lParam, plat::MakeLParam(10, 20));
  EXPECT_EQ(events[1].message, plat::WM_MOUSEWHEEL);
  // The wheel distance is the signed high word of wParam: -120 is stored there as 0xFF88.
  EXPECT_EQ(plat::HiWordSigned(static_cast<uint32_t>(events[1].wParam)), -120);
  EXPECT_EQ(events[2].message, plat::WM_KEYDOWN);
  EXPECT_EQ(events[2].wParam, plat::VK_F1);
  EXPECT_EQ(events[2].lParam & (1 << 30), 0);  // a first press
  EXPECT_EQ(events[3].message, 0x400u);
  EXPECT_EQ(events[3].lParam, -1);
  EXPECT_EQ(events[4].kind, plat::ReplayEvent::kScreenshot);
  EXPECT_EQ(events[4].path, "shots/a.bmp");
  EXPECT_EQ(events[5].kind, plat::ReplayEvent::kQuit);
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_NE(errors[0].find("line 6"), std::string::npos);
  EXPECT_NE(errors[1].find("line 7"), std::string::npos);
  EXPECT_NE(errors[2].find("line 8"), std::string::npos);
}

TEST(Replay, PostsEachPassEventsAtTheStartOfThatPass) {
  plat::DiscardQueuedMessages();
  plat::SetScreenshotHook(&RecordShot);
  g_shots.clear();
  plat::ResetReplay("0 close\n2 keydown 65\n2 keyup 65\n3 screenshot s.bmp\n4 quit\n");
  // The first call after ResetReplay plays pass 0. Pass 1 has no events, so the second call must
  // post nothing.
  plat::ReplayFrame(nullptr);
  auto taken = TakeAll();
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_EQ(taken[0].message, plat::WM_CLOSE);
  plat::ReplayFrame(nullptr);
  EXPECT_TRUE(TakeAll().empty());
  plat::ReplayFrame(nullptr);
  taken = TakeAll();
  ASSERT_EQ(taken.size(), 2u);
  EXPECT_EQ(taken[0].message, plat::WM_KEYDOWN);
  EXPECT_EQ(taken[1].message, plat::WM_KEYUP);
  // A release sets bit 30 (the key was down) and bit 31 (it is going up), which leaves binary 11,
  // or 3, after the shift.
  EXPECT_EQ(static_cast<uint32_t>(taken[1].lParam) >> 30, 3u);
  plat::ReplayFrame(nullptr);
  EXPECT_EQ(g_shots, std::vector<std::string>{"s.bmp"});
  plat::ReplayFrame(nullptr);
  plat::MSG msg;
  ASSERT_TRUE(plat::PeekMessageA(&msg, nullptr, 0, 0, plat::PM_REMOVE));
  EXPECT_EQ(msg.message, plat::WM_QUIT);
  plat::ReplayFrame(nullptr);  // past the end: nothing more
  EXPECT_TRUE(TakeAll().empty());
  plat::SetScreenshotHook(nullptr);
  plat::ResetReplay();
}
