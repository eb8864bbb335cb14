#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Auxiliary/ZelEdition.h"
#include "GuiTestSupport.h"

using namespace ZelSDK;
using zeltest::EventLog;
using zeltest::RectButtonLook;

namespace {

// A button whose look answers over 50x20 pixels, at (x, y).
struct Button {
  Button(int x, int y, std::string* log = nullptr) : look(std::make_shared<RectButtonLook>(50, 20, log)) {
    control.SetListener(look);
    control.SetPosition(x, y);
  }
  std::shared_ptr<RectButtonLook> look;
  CGUIButton control;
};

// A control that records the keys and text it is given.
class KeySink : public CGUIControl {
 public:
  std::vector<std::pair<int, int>> keys;  // (frame, key)
  std::vector<std::string> texts;
  int frame = 0;
  int updates = 0;
  bool hit = false;

 protected:
  void UpdateSlot() override { ++updates; }
  void DrawSlot(GUIPoint, CRenderDevice*) override {}
  bool HitTestSlot(GUIPoint) override { return hit; }
  void OnPressSlot(GUIPoint) override {}
  void OnReleaseSlot(GUIPoint) override {}
  void OnMouseMoveSlot(GUIPoint) override {}
  void OnKeySlot(int key) override { keys.emplace_back(frame, key); }
  void OnTextSlot(const std::string& text) override { texts.push_back(text); }
  void OnStateSlot(bool, bool) override {}
};

using GUIManager = zeltest::GuiTest;

struct PointerStep {
  int x, y;
  bool left;
  EventLog expected;
};

}  // namespace

TEST_F(GUIManager, ButtonEventsInOrder) {
  Button a(100, 100), b(200, 100);
  manager.Add(1, &a.control);
  manager.Add(2, &b.control);
  struct Case {
    const char* name;
    std::vector<PointerStep> steps;
  };
  const std::vector<Case> cases = {
      {"hover in and out", {{110, 110, false, {{1, 1}}}, {120, 115, false, {}}, {90, 110, false, {{1, 0}}}}},
      {"click", {{110, 110, false, {{1, 1}}}, {110, 110, true, {{1, 2}}}, {110, 110, false, {{1, 3}, {1, 100}}}}},
      {"leave and come back while held",
       {{110, 110, false, {{1, 1}}},
        {110, 110, true, {{1, 2}}},
        {160, 110, true, {{1, 3}}},
        {140, 110, true, {{1, 2}}},
        {140, 110, false, {{1, 3}, {1, 100}}}}},
      {"press on A, release over B: no click and B hears nothing while A holds",
       {{110, 110, false, {{1, 1}}},
        {110, 110, true, {{1, 2}}},
        {210, 110, true, {{1, 3}}},
        {220, 110, true, {}},
        {220, 110, false, {{1, 3}, {1, 0}}},
        {221, 110, false, {{2, 1}}}}},
      {"press outside every button", {{10, 10, true, {}}, {110, 110, true, {{1, 1}}}, {110, 110, false, {}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Frame(0, 0);  // every case starts away from the buttons, button up
    TakeEvents();
    for (size_t i = 0; i < c.steps.size(); ++i) {
      Frame(c.steps[i].x, c.steps[i].y, c.steps[i].left);
      EXPECT_EQ(TakeEvents(), c.steps[i].expected) << "step " << i;
    }
    Frame(0, 0);
    TakeEvents();
  }
}

TEST_F(GUIManager, ListenerCallsComeBeforeTheEvents) {
  std::string log;
  Button a(0, 0, &log);
  manager.Add(7, &a.control);
  std::vector<std::string> atEvent;
  manager.SetEventHandler([&](int, int event) { atEvent.push_back(std::to_string(event) + "@" + log); });
  Frame(5, 5);
  Frame(5, 5, true);
  Frame(5, 5, false);
  EXPECT_EQ(log, "enter press release click enter");
  EXPECT_EQ(atEvent, (std::vector<std::string>{"1@enter", "2@enter press", "3@enter press release click enter",
                                               "100@enter press release click enter"}));
  EXPECT_EQ(a.control.GetButtonState(), CGUIButton::kHover);
}

TEST_F(GUIManager, KeysRepeatToTheFocusedControlAndTextFollows) {
  KeySink first, second;
  manager.Add(5, &first);
  manager.Add(3, &second);
  EXPECT_EQ(manager.GetFocusedControl(), &first);  // the first added, before any click
  EXPECT_FALSE(first.IsFocused());                  // taken without a notification
  Hold(0x28, true);
  Hold(255, true);
  for (int frame = 1; frame <= 33; ++frame) {
    first.frame = frame;
    if (frame == 2) Type("a\x82\xA0");
    Frame(-50, -50);
  }
  std::vector<int> frames;
  for (auto [frame, key] : first.keys) {
    EXPECT_EQ(key, 0x28);
    frames.push_back(frame);
  }
  EXPECT_EQ(frames, (std::vector<int>{1, 30, 32}));
  EXPECT_EQ(first.texts, (std::vector<std::string>{"aあ"}));
  EXPECT_TRUE(second.keys.empty());

  // SetFocus(-1) only takes the flag: the control still hears keys. An unknown id changes nothing.
  manager.SetFocus(3);
  EXPECT_TRUE(second.IsFocused());
  manager.SetFocus(-1);
  manager.SetFocus(99);
  EXPECT_FALSE(second.IsFocused());
  EXPECT_EQ(manager.GetFocusedControl(), &second);
  Type("x");
  Frame(-50, -50);
  EXPECT_EQ(second.texts, (std::vector<std::string>{"x"}));
}

TEST_F(GUIManager, DisabledControlsAreSkippedButDrawn) {
  std::string log;
  Button a(0, 0, &log);
  KeySink sink;
  manager.Add(1, &sink);
  manager.Add(2, &a.control);
  sink.SetEnabled(false);
  a.control.SetEnabled(false);
  Type("q");
  Hold('Q', true);
  Frame(5, 5);
  Frame(5, 5, true);
  EXPECT_TRUE(TakeEvents().empty());
  EXPECT_TRUE(sink.keys.empty());
  EXPECT_TRUE(sink.texts.empty());
  EXPECT_EQ(sink.updates, 0);
  EXPECT_EQ(a.look->updates, 0);
  manager.SetOrigin(10, 20);
  manager.Draw(nullptr);
  ASSERT_EQ(a.look->drawnAt.size(), 1u);
  EXPECT_EQ(a.look->drawnAt[0].x, 10);
  EXPECT_EQ(a.look->drawnAt[0].y, 20);
  a.control.SetState(true, false);
  manager.Draw(nullptr);
  EXPECT_EQ(a.look->drawnAt.size(), 1u);  // invisible: not drawn
}

TEST_F(GUIManager, WhileAControlHoldsThePointerNothingElseRuns) {
  Button b(100, 0);
  KeySink holder;
  holder.hit = true;
  manager.Add(1, &b.control);
  manager.Add(2, &holder);
  Frame(5, 5);
  Frame(5, 5, true);  // the sink takes the pointer and the focus
  EXPECT_EQ(manager.GetFocusedControl(), &holder);
  EXPECT_TRUE(manager.IsPointerCaptured());
  const int updatesBefore = b.look->updates;
  Hold('K', true);
  Type("t");
  Frame(105, 5, true);
  Frame(106, 5, true);
  EXPECT_EQ(b.look->updates, updatesBefore);
  EXPECT_EQ(holder.updates, 2);  // only the frames before the capture
  EXPECT_TRUE(holder.keys.empty());
  EXPECT_TRUE(holder.texts.empty());
  EXPECT_TRUE(TakeEvents().empty());  // b is never entered
  Frame(106, 5, false);
  EXPECT_FALSE(manager.IsPointerCaptured());
  Frame(106, 5, false);
  EXPECT_EQ(holder.keys.size(), 0u);  // held since the capture: no new first frame
  EXPECT_EQ(holder.updates, 3);
}

class GUIManagerEditions : public zeltest::GuiTest, public ::testing::WithParamInterface<EditionId> {};

TEST_P(GUIManagerEditions, PressWalkAndFocusChange) {
  ScopedEdition edition(GetParam());
  const bool second = GetParam() == EditionId::Second;
  // Two overlapping buttons; the one with the higher id has the focus.
  std::string lowLog, highLog;
  Button low(0, 0, &lowLog), high(0, 0, &highLog);
  manager.Add(9, &high.control);
  manager.Add(4, &low.control);
  EXPECT_EQ(manager.GetFocusedControl(), &high.control);
  Frame(5, 5);
  Frame(5, 5, true);
  if (second) {
    // The focused control is asked first: it takes the press without a focus change.
    EXPECT_EQ(highLog, "enter press");
    EXPECT_EQ(lowLog, "enter");
    EXPECT_EQ(manager.GetFocusedControl(), &high.control);
  } else {
    // Every control in id order: the lower id takes the press and the focus.
    EXPECT_EQ(lowLog, "enter press focus");
    EXPECT_EQ(highLog, "enter blur");
    EXPECT_EQ(manager.GetFocusedControl(), &low.control);
  }
  Frame(5, 5, false);

  // A press on the focused control: the first edition runs the focus change on it anyway.
  lowLog.clear();
  highLog.clear();
  manager.SetFocus(4);
  lowLog.clear();
  Frame(5, 5, true);
  if (second) {
    EXPECT_EQ(lowLog, "press");
  } else {
    EXPECT_EQ(lowLog, "press blur focus");
  }
}

TEST_P(GUIManagerEditions, KeysAndTextInTheFrameOfAPress) {
  ScopedEdition edition(GetParam());
  const bool second = GetParam() == EditionId::Second;
  struct Case {
    const char* name;
    bool pressFocused;  // the press lands on the focused control (else on the other one)
    bool keysThisFrame;
  };
  // A press on the focused control ends the second edition's update before the keys; a press that
  // moves the focus only stops the walk, and the keys of that frame go to the new focus.
  const std::vector<Case> cases = {
      {"press on the focused control", true, !second},
      {"press on another control", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CGUIControlManager local;
    local.SetInput(&keyboard, &mouse, nullptr);
    KeySink focused, other;
    local.Add(1, &focused);
    local.Add(2, &other);
    focused.hit = c.pressFocused;
    other.hit = !c.pressFocused;
    KeySink& pressed = c.pressFocused ? focused : other;
    input->pointer->left = false;
    keyboard.Update();
    mouse.Update();
    local.Update();
    Hold('Z', true);
    Type("z");
    input->pointer->left = true;
    keyboard.Update();
    mouse.Update();
    local.Update();
    EXPECT_EQ(local.GetFocusedControl(), &pressed);
    EXPECT_TRUE(local.IsPointerCaptured());
    EXPECT_EQ(pressed.keys.size(), c.keysThisFrame ? 1u : 0u);
    EXPECT_EQ(pressed.texts.size(), c.keysThisFrame ? 1u : 0u);
    Hold('Z', false);
    input->pointer->left = false;
    keyboard.Update();
    mouse.Update();
    local.Update();
    EXPECT_FALSE(local.IsPointerCaptured());
    local.Remove(1);
    local.Remove(2);
  }
}

INSTANTIATE_TEST_SUITE_P(BothEditions, GUIManagerEditions, ::testing::Values(EditionId::First, EditionId::Second),
                         [](const auto& info) { return info.param == EditionId::First ? "First" : "Second"; });

TEST_F(GUIManager, RemovedAndDestroyedControlsAreLetGo) {
  auto sink = std::make_unique<KeySink>();
  KeySink other;
  manager.Add(1, sink.get());
  manager.Add(2, &other);
  manager.Remove(1);
  EXPECT_EQ(sink->GetId(), -1);
  EXPECT_EQ(sink->GetManager(), nullptr);
  EXPECT_EQ(manager.GetFocusedControl(), nullptr);  // no pointer to a control it no longer holds
  sink.reset();
  Hold('A', true);
  Type("z");
  Frame(0, 0);  // nothing to deliver to, nothing touched
  EXPECT_TRUE(other.keys.empty());

  // A control destroyed while added leaves; a manager destroyed first lets go of its controls.
  {
    KeySink scoped;
    manager.Add(3, &scoped);
  }
  EXPECT_EQ(manager.GetControl(3), nullptr);
  KeySink survivor;
  {
    CGUIControlManager shortLived;
    shortLived.Add(1, &survivor);
    EXPECT_EQ(survivor.GetManager(), &shortLived);
  }
  EXPECT_EQ(survivor.GetManager(), nullptr);
  EXPECT_EQ(survivor.GetId(), -1);
}

TEST_F(GUIManager, AControlMayBeRemovedFromItsOwnEvent) {
  Button a(0, 0), b(0, 40);
  manager.Add(1, &a.control);
  manager.Add(2, &b.control);
  manager.SetEventHandler([&](int id, int event) {
    events.emplace_back(id, event);
    if (id == 1 && event == 100) manager.Remove(1);
  });
  Frame(5, 5);
  Frame(5, 5, true);
  Frame(5, 5, false);
  Frame(5, 45);
  EXPECT_EQ(TakeEvents(), (EventLog{{1, 1}, {1, 2}, {1, 3}, {1, 100}, {2, 1}}));
}

TEST_F(GUIManager, BringToFrontDrawsLast) {
  std::vector<int> order;
  struct Look : CGUIButton::Listener {
    Look(std::vector<int>& o, int n) : order(o), id(n) {}
    void Draw(GUIPoint, CRenderDevice*) override { order.push_back(id); }
    std::vector<int>& order;
    int id;
  };
  CGUIButton x, y, z;
  x.SetListener(std::make_shared<Look>(order, 1));
  y.SetListener(std::make_shared<Look>(order, 2));
  z.SetListener(std::make_shared<Look>(order, 3));
  manager.Add(30, &x);
  manager.Add(10, &y);
  manager.Add(20, &z);
  manager.BringToFront(30);
  manager.BringToFront(77);
  manager.Draw(nullptr);
  EXPECT_EQ(order, (std::vector<int>{2, 3, 1}));
  manager.SetVisible(false);
  manager.Draw(nullptr);
  EXPECT_EQ(order.size(), 3u);
}
