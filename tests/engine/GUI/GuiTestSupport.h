/*
 * Tests write raw input state into driver structs, and the engine's own keyboard and mouse objects
 * read it back through the driver interfaces, so no hardware is involved. SetUp connects devices,
 * manager and event log, and each Frame call then carries one pointer state through the devices to
 * the manager. Key bits and pointer fields persist between frames until changed, while Type calls
 * the character callback at once, outside any frame.
 */
#pragma once
// A keyboard and a mouse fed by the test frame by frame, a GUI manager using them, and the log of the
// events the manager's controls fire.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GUI/ZelGUIButton.h"
#include "GUI/ZelGUIControlManager.h"
#include "Input/ZelKeyboard.h"
#include "Input/ZelMouse.h"

namespace zeltest {

// The drivers behind the test's keyboard and mouse.
class ScriptedInput : public ZelSDK::IInputDriver {
 public:
  struct Keys : ZelSDK::IKeybordDriver {
    int Init() override { return 0; }
    void Release() override {}
    void GetState(std::vector<bool>& out) override { out = bits; }
    int GetKeyCount() override { return 256; }
    std::vector<bool> bits = std::vector<bool>(256, false);
  };
  struct Chars : ZelSDK::ICharCodeDriver {
    int Init() override { return 0; }
    void Release() override {}
    void SetCallback(std::function<void(unsigned int)> f) override { callback = std::move(f); }
    std::function<void(unsigned int)> callback;
  };
  struct Pointer : ZelSDK::IMouseDriver {
    int Init() override { return 0; }
    void Release() override {}
    void GetState(std::vector<int32_t>& axes, std::vector<bool>& buttons) override {
      axes = {x, y, wheel};
      buttons = {left, right, middle};
    }
    int GetAxisCount() override { return 3; }
    int GetButtonCount() override { return 3; }
    void HideCursor() override {}
    void ShowCursor() override {}
    bool IsCursorShown() override { return true; }
    // The pointer starts at negative coordinates, clear of controls placed at zero or above, until
    // the first Frame moves it.
    int x = -100, y = -100, wheel = 0;
    bool left = false, right = false, middle = false;
  };

  // The driver handed out is the very object the test keeps, so later writes to its fields show up
  // in the device's next GetState.
  std::shared_ptr<ZelSDK::IKeybordDriver> CreateKeyboardDriver() override { return keys; }
  std::shared_ptr<ZelSDK::IMouseDriver> CreateMouseDriver() override { return pointer; }
  std::shared_ptr<ZelSDK::ICharCodeDriver> CreateCharCodeDriver() override { return chars; }

  std::shared_ptr<Keys> keys = std::make_shared<Keys>();
  std::shared_ptr<Chars> chars = std::make_shared<Chars>();
  std::shared_ptr<Pointer> pointer = std::make_shared<Pointer>();
};

using EventLog = std::vector<std::pair<int, int>>;  // (control id, event)

class GuiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(keyboard.Init(input), 0);
    ASSERT_EQ(mouse.Init(input), 0);
    manager.SetEventHandler([this](int id, int event) { events.emplace_back(id, event); });
    manager.SetInput(&keyboard, &mouse, nullptr);
  }
  // One frame with the pointer at (x, y) and the left button as given.
  void Frame(int x, int y, bool left = false) {
    input->pointer->x = x;
    input->pointer->y = y;
    input->pointer->left = left;
    // Both devices must update before the manager, or it would work with the previous frame's
    // input. A click therefore takes two calls, one with left true and one with false.
    keyboard.Update();
    mouse.Update();
    manager.Update();
  }
  void Hold(int key, bool down) { input->keys->bits[static_cast<size_t>(key)] = down; }
  void Type(const std::string& bytes) {
    // Going through unsigned char keeps bytes above 127 positive: 0xE9 arrives as 233. A
    // multi-byte character gives one call per byte.
    for (unsigned char b : bytes) input->chars->callback(b);
  }
  // Emptying the log here means each call returns only the events since the last one.
  EventLog TakeEvents() { return std::exchange(events, {}); }

  std::shared_ptr<ScriptedInput> input = std::make_shared<ScriptedInput>();
  ZelSDK::CKeyboard keyboard;
  ZelSDK::CMouse mouse;
  EventLog events;
  // Declared last and so destroyed first, while the devices and the log it points to still exist.
  ZelSDK::CGUIControlManager manager;
};

// A button look with a rectangular hit area that writes every call into a shared log.
class RectButtonLook : public ZelSDK::CGUIButton::Listener {
 public:
  RectButtonLook(int w, int h, std::string* log = nullptr) : w_(w), h_(h), log_(log) {}
  // Right and bottom edges are exclusive: with a width of 10, x = 9 hits and x = 10 misses.
  bool HitTest(ZelSDK::GUIPoint p) override { return p.x >= 0 && p.y >= 0 && p.x < w_ && p.y < h_; }
  void OnEnter() override { Note("enter"); }
  void OnLeave() override { Note("leave"); }
  void OnPress() override { Note("press"); }
  void OnRelease() override { Note("release"); }
  void OnClick() override { Note("click"); }
  void Update() override { ++updates; }
  void Draw(ZelSDK::GUIPoint p, ZelSDK::CRenderDevice*) override { drawnAt.push_back(p); }
  void OnFocus(bool f) override { Note(f ? "focus" : "blur"); }
  int updates = 0;
  std::vector<ZelSDK::GUIPoint> drawnAt;

 private:
  void Note(const char* what) {
    // A space goes before every word but the first, giving for example "enter press release".
    if (log_) *log_ += std::string(*log_ == "" ? "" : " ") + what;
  }
  int w_, h_;
  std::string* log_;
};

}  // namespace zeltest
