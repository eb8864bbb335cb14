#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Auxiliary/Windows/ZelApplicationContext.h"
#include "Input/ZelInputDriverWindowsMSG.h"
#include "Input/ZelKeyboard.h"
#include "Input/ZelMouse.h"
#include "platform/win32/InputState.h"
#include "platform/win32/Messages.h"
#include "platform/win32/Window.h"

using namespace ZelSDK;

namespace {

HWND FakeWindow() { return reinterpret_cast<HWND>(static_cast<intptr_t>(0x5150)); }

// The drivers of one window with the live pointer state in the test's hands.
class InputDrivers : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::SetLiveInputOverride(&live);
    factory = std::make_shared<CInputDriverWindowsMSG>(FakeWindow());
    ASSERT_EQ(keyboard.Init(factory), 0);
    ASSERT_EQ(mouse.Init(factory), 0);
  }
  void TearDown() override {
    plat::SetLiveInputOverride(nullptr);
    plat::SetClientPointMapper(nullptr);
  }
  void Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) { WindowProc(FakeWindow(), message, wParam, lParam); }
  void Frame() {
    keyboard.Update();
    mouse.Update();
  }

  CApplicationContext context{nullptr, nullptr, "", 1};
  plat::LiveInput live;
  std::shared_ptr<CInputDriverWindowsMSG> factory;
  CKeyboard keyboard;
  CMouse mouse;
};

struct KeyFrame {
  std::vector<UINT> messages;  // for key 'A', before the frame's update
  bool down, pressed, released;
};

}  // namespace

TEST_F(InputDrivers, KeyStatesFrameByFrame) {
  const UINT D = plat::WM_KEYDOWN, U = plat::WM_KEYUP;
  const std::vector<KeyFrame> frames = {
      {{D}, true, true, false},       // went down
      {{D}, true, false, false},      // auto-repeat down messages change nothing
      {{}, true, false, false},       // third frame held
      {{U}, false, false, true},      // the frame after it came up
      {{}, false, false, false},      // and the one after that
      {{D, U}, false, false, false},  // down and up between two updates: not seen
      {{D}, true, true, false},
      {{U}, false, false, true},
      {{D}, true, true, true},        // pressed again at once: the release flag stays for this frame
      {{}, true, false, true},        // and is only rewritten while the key is up
      {{U}, false, false, true},
  };
  for (size_t i = 0; i < frames.size(); ++i) {
    for (UINT m : frames[i].messages) Send(m, 'A', 0);
    Frame();
    SCOPED_TRACE("frame " + std::to_string(i + 1));
    EXPECT_EQ(keyboard.IsDown('A'), frames[i].down);
    EXPECT_EQ(keyboard.IsPressed('A'), frames[i].pressed);
    EXPECT_EQ(keyboard.IsReleased('A'), frames[i].released);
    EXPECT_EQ(keyboard.IsDown('A' + 256), frames[i].down);  // keys are taken modulo 256
    EXPECT_FALSE(keyboard.IsDown('B'));
  }
}

TEST_F(InputDrivers, RepeatFollowsTheHold) {
  Send(plat::WM_KEYDOWN, plat::VK_DOWN, 0);
  std::vector<int> repeats, fastRepeats;
  for (int frame = 1; frame <= 36; ++frame) {
    Frame();
    if (keyboard.IsRepeat(plat::VK_DOWN, 2, 30)) repeats.push_back(frame);
    if (keyboard.IsRepeat(plat::VK_DOWN, 1, 3)) fastRepeats.push_back(frame);
  }
  EXPECT_EQ(repeats, (std::vector<int>{1, 30, 32, 34, 36}));
  EXPECT_EQ(fastRepeats.size(), 35u);  // 1, then 3 to 36
  EXPECT_EQ(fastRepeats[1], 3);

  // A key that is not held never repeats, whatever the delay; an interval of 0 fires once at the delay.
  EXPECT_FALSE(keyboard.IsRepeat('Q', 2, 0));
  EXPECT_FALSE(keyboard.IsRepeat('Q', 0, 0));
  EXPECT_TRUE(keyboard.IsRepeat(plat::VK_DOWN, 0, 36));
  EXPECT_FALSE(keyboard.IsRepeat(plat::VK_DOWN, 0, 35));
  // A negative delay compares as a huge one: only the first frame counts.
  EXPECT_FALSE(keyboard.IsRepeat(plat::VK_DOWN, 2, -1));
}

TEST_F(InputDrivers, LosingTheActivationLetsGoOfEveryKeyAndSystemKeysAreNotSeen) {
  Send(plat::WM_KEYDOWN, plat::VK_CONTROL, 0);
  Send(plat::WM_KEYDOWN, 'S', 0);
  Send(plat::WM_SYSKEYDOWN, plat::VK_MENU, 0);
  Frame();
  EXPECT_TRUE(keyboard.IsDown(plat::VK_CONTROL));
  EXPECT_TRUE(keyboard.IsDown('S'));
  EXPECT_FALSE(keyboard.IsDown(plat::VK_MENU));
  Send(plat::WM_ACTIVATEAPP, 0, 0);
  Frame();
  EXPECT_FALSE(keyboard.IsDown(plat::VK_CONTROL));
  EXPECT_FALSE(keyboard.IsDown('S'));
  EXPECT_TRUE(keyboard.IsReleased('S'));
}

TEST_F(InputDrivers, TypedCharactersStandInTheFrameTheyArrived) {
  // "aあ" and a half-width katakana: the double-byte character arrives lead byte first.
  for (unsigned b : {0x61u, 0x82u, 0xA0u, 0xB1u}) Send(plat::WM_CHAR, b, 1);
  Frame();
  EXPECT_EQ(keyboard.GetInputText(), "aあｱ");
  Frame();
  EXPECT_EQ(keyboard.GetInputText(), "");

  // Backspace, Tab, Enter and Escape come as characters through the message loop's translation.
  plat::DiscardQueuedMessages();
  for (WPARAM key : {plat::VK_BACK, plat::VK_TAB, plat::VK_RETURN, plat::VK_ESCAPE, WPARAM{'X'}})
    plat::PostMessageA(FakeWindow(), plat::WM_KEYDOWN, key, 1);
  plat::MSG m;
  while (plat::PeekMessageA(&m, nullptr, 0, 0, plat::PM_REMOVE)) {
    plat::TranslateMessage(&m);
    WindowProc(m.hwnd, m.message, m.wParam, m.lParam);
  }
  Frame();
  EXPECT_EQ(keyboard.GetInputText(), std::string("\x08\x09\x0D\x1B"));
  EXPECT_TRUE(keyboard.IsPressed('X'));
}

struct MouseFrame {
  plat::POINT cursor;  // desktop
  bool left, right;
  std::vector<plat::MSG> messages;
  int x, y, dx, dy, wheel;
  bool leftPressed, leftReleased, rightPressed, middleDown, inside;
};

TEST_F(InputDrivers, MouseFrameByFrame) {
  // The window's client area starts at (100, 200) on the desktop; the logical screen at (80, 60) in it.
  live.clientOrigin = {100, 200};
  mouse.SetHotspot(80, 60);
  auto wheel = [](int delta) {
    plat::MSG m;
    m.message = plat::WM_MOUSEWHEEL;
    m.wParam = static_cast<uint32_t>(static_cast<uint16_t>(delta)) << 16;
    return m;
  };
  auto middle = [](bool down) {
    plat::MSG m;
    m.message = down ? plat::WM_MBUTTONDOWN : plat::WM_MBUTTONUP;
    m.wParam = down ? plat::MK_MBUTTON : 0;
    return m;
  };
  const std::vector<MouseFrame> frames = {
      // The first update's delta is the whole position.
      {{180, 260}, false, false, {}, 0, 0, 0, 0, 0, false, false, false, false, true},
      {{179, 260}, false, false, {}, -1, 0, -1, 0, 0, false, false, false, false, false},
      {{819, 739}, true, false, {wheel(120)}, 639, 479, 640, 479, 120, true, false, false, false, true},
      {{820, 739}, true, true, {}, 640, 479, 1, 0, 0, false, false, true, false, false},
      {{820, 739}, false, true, {middle(true)}, 640, 479, 0, 0, 0, false, true, false, true, false},
      {{820, 739}, false, false, {wheel(-240), middle(false)}, 640, 479, 0, 0, -240, false, false, false, false,
       false},
      // Far outside the window: reported as it is, not clamped.
      {{-5000, 9000}, false, false, {}, -5180, 8740, -5820, 8261, 0, false, false, false, false, false},
  };
  for (size_t i = 0; i < frames.size(); ++i) {
    const MouseFrame& f = frames[i];
    live.cursor = f.cursor;
    live.left = f.left;
    live.right = f.right;
    for (const plat::MSG& m : f.messages) Send(m.message, m.wParam, m.lParam);
    Frame();
    SCOPED_TRACE("frame " + std::to_string(i + 1));
    EXPECT_EQ(mouse.GetX(), f.x);
    EXPECT_EQ(mouse.GetY(), f.y);
    EXPECT_EQ(mouse.GetDeltaX(), f.dx);
    EXPECT_EQ(mouse.GetDeltaY(), f.dy);
    EXPECT_EQ(mouse.GetWheelDelta(), f.wheel);
    EXPECT_EQ(mouse.IsLeftPressed(), f.leftPressed);
    EXPECT_EQ(mouse.IsLeftReleased(), f.leftReleased);
    EXPECT_EQ(mouse.IsRightPressed(), f.rightPressed);
    EXPECT_EQ(mouse.IsMiddleDown(), f.middleDown);
    EXPECT_EQ(mouse.IsInside(), f.inside);
  }
}

TEST_F(InputDrivers, TheFirstUpdateMovesFromZero) {
  // Nothing was read before the first update: its deltas are the whole logical position, and a wheel
  // turned before it counts in full.
  live.clientOrigin = {10, 20};
  mouse.SetHotspot(80, 60);
  live.cursor = {10 + 80 + 123, 20 + 60 + 45};
  Send(plat::WM_MOUSEWHEEL, WPARAM{120} << 16, 0);
  Frame();
  EXPECT_EQ(mouse.GetX(), 123);
  EXPECT_EQ(mouse.GetY(), 45);
  EXPECT_EQ(mouse.GetDeltaX(), 123);
  EXPECT_EQ(mouse.GetDeltaY(), 45);
  EXPECT_EQ(mouse.GetWheelDelta(), 120);
  Frame();
  EXPECT_EQ(mouse.GetDeltaX(), 0);
  EXPECT_EQ(mouse.GetDeltaY(), 0);
  EXPECT_EQ(mouse.GetWheelDelta(), 0);
}

TEST_F(InputDrivers, PositionsAreBackBufferPixelsThroughTheClientPointMapper) {
  // A 640x480 back buffer shown at twice its size, letterboxed 40 pixels from the left.
  plat::SetClientPointMapper([](HWND, int x, int y) { return plat::POINT{(x - 40) / 2, y / 2}; });
  live.cursor = {40 + 2 * 639, 2 * 479};
  Frame();
  EXPECT_EQ(mouse.GetX(), 639);
  EXPECT_EQ(mouse.GetY(), 479);
  EXPECT_TRUE(mouse.IsInside());
  live.cursor = {20, 10};  // in the left border
  Frame();
  EXPECT_EQ(mouse.GetX(), -10);
  EXPECT_FALSE(mouse.IsInside());
}

TEST_F(InputDrivers, SystemCursorDisplayCount) {
  auto driver = factory->CreateMouseDriver();
  ASSERT_EQ(driver->Init(), 0);
  EXPECT_TRUE(driver->IsCursorShown());
  driver->HideCursor();
  EXPECT_FALSE(driver->IsCursorShown());
  driver->ShowCursor();
  EXPECT_TRUE(driver->IsCursorShown());
  EXPECT_EQ(driver->GetAxisCount(), 3);
  EXPECT_EQ(driver->GetButtonCount(), 3);
}

namespace {

class FailingKeyboardFactory : public IInputDriver {
 public:
  explicit FailingKeyboardFactory(bool charsFail) : charsFail_(charsFail) {}
  struct Keys : IKeybordDriver {
    int Init() override { return 1; }
    void Release() override {}
    void GetState(std::vector<bool>&) override {}
    int GetKeyCount() override { return 0; }
  };
  struct Chars : ICharCodeDriver {
    int Init() override { return 1; }
    void Release() override {}
    void SetCallback(std::function<void(unsigned)>) override {}
  };
  std::shared_ptr<IKeybordDriver> CreateKeyboardDriver() override {
    return charsFail_ ? inner.CreateKeyboardDriver() : std::make_shared<Keys>();
  }
  std::shared_ptr<IMouseDriver> CreateMouseDriver() override { return nullptr; }
  std::shared_ptr<ICharCodeDriver> CreateCharCodeDriver() override { return std::make_shared<Chars>(); }

  CInputDriverWindowsMSG inner{nullptr};
  bool charsFail_;
};

}  // namespace

TEST(InputDriverFailures, InitReportsWhichDriverFailedAndReadsAsIdle) {
  CKeyboard keyboard, keyboard2;
  CMouse mouse;
  EXPECT_EQ(keyboard.Init(std::make_shared<FailingKeyboardFactory>(false)), 1);
  EXPECT_EQ(keyboard2.Init(std::make_shared<FailingKeyboardFactory>(true)), 2);
  EXPECT_EQ(mouse.Init(std::make_shared<FailingKeyboardFactory>(false)), 1);
  keyboard.Update();
  mouse.Update();
  EXPECT_FALSE(keyboard.IsDown('A'));
  EXPECT_EQ(mouse.GetX(), 0);
  EXPECT_FALSE(mouse.IsLeftPressed());
}
