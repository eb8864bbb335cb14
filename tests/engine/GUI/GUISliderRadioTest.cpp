/*
 * Runs a slider and a radio group inside a GUI manager, feeding pointer frames and comparing the
 * (id, event) pairs that come out. Small listener classes supply the geometry the controls ask
 * for, and those of the radio group also write their calls into a shared string. A press needs an
 * earlier frame that hovers the target, so the tests move there first and press in the next frame.
 * TakeEvents also empties the list, so each check covers what happened since the previous one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GUI/ZelGUIRadioButton.h"
#include "GUI/ZelGUISlider.h"
#include "GuiTestSupport.h"

using namespace ZelSDK;
using zeltest::EventLog;
using zeltest::RectButtonLook;

namespace {

// A track that also answers 5 pixels outside its rectangle on every side. The tests use rectangles
// without thickness, such as 100,50 to 300,50, which would otherwise be hit on a single line of
// pixels.
class Track : public CGUISlider::Listener {
 public:
  explicit Track(GUIRect r) : rect(r) {}
  bool HitTest(GUIPoint p) override {
    return p.x >= rect.left - 5 && p.x <= rect.right + 5 && p.y >= rect.top - 5 && p.y <= rect.bottom + 5;
  }
  void GetTrackRect(GUIRect& out) override { out = rect; }
  GUIRect rect;
};

// A 10x10 thumb centred on its position.
class Thumb : public CGUIButton::Listener {
 public:
  // The point is relative to the thumb's position. The upper bounds are excluded, so -5 to 4 hit
  // on each axis.
  bool HitTest(GUIPoint p) override { return p.x >= -5 && p.x < 5 && p.y >= -5 && p.y < 5; }
};

// The slider belongs to the derived fixture and is therefore destroyed before the base's manager,
// which a control leaves when it is destroyed.
class SliderTest : public zeltest::GuiTest {
 protected:
  // Adds the slider under id 6, the id expected in the events. A range of 11 means the values 0 to
  // 10.
  void Make(GUIRect track, int range) {
    slider.SetSliderListener(std::make_shared<Track>(track));
    slider.SetListener(std::make_shared<Thumb>());
    slider.SetRange(range);
    slider.SetValue(0);
    manager.Add(6, &slider);
  }
  CGUISlider slider;
};

}  // namespace

TEST_F(SliderTest, DraggingAHorizontalTrackPicksTheValueHalfAStepEarly) {
  Make(GUIRect{100, 50, 300, 50}, 11);  // steps of 20 pixels
  Frame(100, 50);
  Frame(100, 50, true);
  EXPECT_EQ(TakeEvents(), (EventLog{{6, 1}, {6, 2}}));
  EXPECT_TRUE(slider.IsDragging());
  struct Step {
    int x;
    unsigned value;
    bool changed;
  };
  // The expected values follow 10 * (x - 100 + 10) / 200, rounded down and held within 0 to 10.
  // For x = 109 that is 190 / 200 = 0, for 110 it is 200 / 200 = 1, and for 289 it is 1990 / 200 =
  // 9. Positions beyond the ends, 40 and 900, give the first and last value.
  const std::vector<Step> steps = {{109, 0, false}, {110, 1, true}, {129, 1, false}, {130, 2, true},
                                   {40, 0, true},   {99, 0, false}, {299, 10, true}, {900, 10, false},
                                   {290, 10, false}, {289, 9, true}};
  for (const Step& s : steps) {
    Frame(s.x, 80, true);  // y does not matter on a horizontal track
    SCOPED_TRACE("x " + std::to_string(s.x));
    EXPECT_EQ(slider.GetValue(), s.value);
    // Event 200 is sent when the value changes, not for every move of the drag.
    EXPECT_EQ(TakeEvents(), s.changed ? (EventLog{{6, 200}}) : EventLog{});
  }
  EXPECT_EQ(slider.GetThumb().GetPosition().x, 100 + 9 * 20);  // the thumb sits on the value's mark
  Frame(289, 80, false);
  EXPECT_EQ(TakeEvents(), (EventLog{{6, 3}}));  // the thumb's click is not the slider's
  EXPECT_FALSE(slider.IsDragging());
}

TEST_F(SliderTest, AVerticalTrackFollowsY) {
  Make(GUIRect{20, 0, 20, 100}, 5);  // steps of 25 pixels
  Frame(20, 0);
  Frame(20, 0, true);
  Frame(500, 62, true);
  EXPECT_EQ(slider.GetValue(), 2u);  // 4 * (62 + 12) / 100
  // 4 * (63 + 12) / 100 is exactly 3, and the mark of value 3 lies at 3 * 25 = 75. The half step
  // of 12.5 counts as 12.
  Frame(500, 63, true);
  EXPECT_EQ(slider.GetValue(), 3u);
  EXPECT_EQ(slider.GetThumb().GetPosition().y, 75);
  Frame(500, -40, true);
  EXPECT_EQ(slider.GetValue(), 0u);
}

TEST_F(SliderTest, OnlyTheThumbStartsADragAndOneValueNeverMoves) {
  Make(GUIRect{100, 50, 300, 50}, 11);
  Frame(200, 50);  // over the track, away from the thumb
  Frame(200, 50, true);
  Frame(250, 50, true);
  EXPECT_EQ(slider.GetValue(), 0u);
  // Hovering the track enters the slider, but the press there gives no event 2 and the move to 250
  // drags nothing.
  EXPECT_EQ(TakeEvents(), (EventLog{{6, 1}}));

  slider.SetValue(50);  // beyond the last value: the last
  EXPECT_EQ(slider.GetValue(), 10u);

  // With fewer than two values there are no steps, and SetValue is ignored. The 10 set above
  // therefore stays even though it lies outside the new range.
  for (int range : {1, 0, -3}) {
    SCOPED_TRACE(range);
    slider.SetRange(range);
    EXPECT_EQ(slider.GetSteps(), 0u);
    slider.SetValue(4);
    EXPECT_EQ(slider.GetValue(), 10u);  // unchanged
  }
}

TEST_F(SliderTest, DragOfASingleValueSliderChangesNothing) {
  Make(GUIRect{100, 50, 300, 50}, 1);
  Frame(100, 50);
  Frame(100, 50, true);
  Frame(300, 50, true);
  Frame(300, 50, false);
  EXPECT_EQ(slider.GetValue(), 0u);
  for (auto [id, event] : TakeEvents()) EXPECT_NE(event, 200);
}

namespace {

// Items 40x20 that note their calls.
class ItemLook : public RadioButtonItemListener {
 public:
  // The string is held by reference, so the items and the group append to one log whose order is
  // the order of the calls. It has to outlive every call to them.
  explicit ItemLook(std::string& log, int n) : log_(log), n_(n) {}
  bool HitTest(GUIPoint p, bool) override {
    ++hitTests;
    return p.x >= 0 && p.y >= 0 && p.x < 40 && p.y < 20;
  }
  void OnClick(bool checked) override { log_ += "click" + std::to_string(n_) + (checked ? "+ " : "- "); }
  void Draw(GUIPoint p, CRenderDevice*, bool checked) override {
    log_ += "draw" + std::to_string(n_) + "@" + std::to_string(p.x) + (checked ? "+ " : "- ");
  }
  int hitTests = 0;

 private:
  std::string& log_;
  int n_;
};

class GroupLook : public CGUIRadioButton::Listener {
 public:
  explicit GroupLook(std::string& log) : log_(log) {}
  void OnSelect(int i) override { log_ += "select" + std::to_string(i) + " "; }
  void Draw(GUIPoint, CRenderDevice*, int selected) override { log_ += "group" + std::to_string(selected) + " "; }

 private:
  std::string& log_;
};

// Three items, 40 pixels wide and 50 apart, in a group at x = 100. On screen they start at 100,
// 150 and 200, with gaps of 10 pixels between them.
class RadioTest : public zeltest::GuiTest {
 protected:
  // The item count comes before the item setters, because an index outside the group is ignored.
  // Select(0) at the end reaches neither the log nor the events: OnSelect and event 400 belong to
  // clicks.
  void SetUp() override {
    GuiTest::SetUp();
    group.SetPosition(100, 0);
    group.SetItemCount(3);
    for (int i = 0; i < 3; ++i) {
      looks.push_back(std::make_shared<ItemLook>(log, i));
      group.SetItemListener(i, looks.back());
      group.SetItemPosition(i, 50 * i, 0);
    }
    group.SetListener(std::make_shared<GroupLook>(log));
    manager.Add(8, &group);
    group.Select(0);
  }
  // Three frames, since the item must be hovered before it can be pressed, and the click comes
  // with the release.
  void Click(int x, int y) {
    Frame(x, y);
    Frame(x, y, true);
    Frame(x, y, false);
  }
  bool Checked(int i) { return group.GetItem(i)->IsChecked(); }

  CGUIRadioButton group;
  std::string log;
  std::vector<std::shared_ptr<ItemLook>> looks;
};

}  // namespace

TEST_F(RadioTest, ClickingAnItemSelectsItAndTheSceneHearsTheGroup) {
  Click(160, 5);  // item 1
  EXPECT_EQ(TakeEvents(), (EventLog{{8, 1}, {8, 2}, {8, 3}, {8, 400}}));
  EXPECT_EQ(group.GetSelected(), 1);
  EXPECT_EQ(group.GetHover(), 1);
  EXPECT_FALSE(Checked(0));
  EXPECT_TRUE(Checked(1));
  // The minus shows that OnClick runs while the item is still unchecked, before the group selects
  // it.
  EXPECT_EQ(log, "click1- select1 ");

  // The selected item again: 3 and 400, and it stays selected and checked.
  log.clear();
  // No hover frame is needed here: the pointer is still over item 1 from the click, so no event 1
  // comes either.
  Frame(161, 5, true);
  Frame(161, 5, false);
  EXPECT_EQ(TakeEvents(), (EventLog{{8, 2}, {8, 3}, {8, 400}}));
  EXPECT_EQ(group.GetSelected(), 1);
  EXPECT_TRUE(Checked(1));
  EXPECT_EQ(log, "click1+ select1 ");

  // Moving from one item to the next: the hover item alone hears the move, so the next one is entered
  // on the following move.
  Frame(215, 5);
  EXPECT_EQ(TakeEvents(), (EventLog{{8, 0}}));
  Frame(216, 5);
  EXPECT_EQ(TakeEvents(), (EventLog{{8, 1}}));
  EXPECT_EQ(group.GetHover(), 2);
}

TEST_F(RadioTest, HitTestsGoToTheHoverItemAlone) {
  Frame(0, 0);
  for (auto& l : looks) l->hitTests = 0;
  Frame(1, 1);  // away from the group: every item is asked
  for (auto& l : looks) EXPECT_GT(l->hitTests, 0);
  Frame(105, 5);  // over item 0
  // The counters are cleared after item 0 has become the hover item, so the next frame shows who
  // is asked from then on.
  for (auto& l : looks) l->hitTests = 0;
  Frame(106, 5);
  EXPECT_GT(looks[0]->hitTests, 0);
  EXPECT_EQ(looks[1]->hitTests, 0);
  EXPECT_EQ(looks[2]->hitTests, 0);
}

TEST_F(RadioTest, SelectAndItemIndicesOutsideTheGroup) {
  // -1 is a valid argument and clears the selection, unlike the other indices outside the group
  // tried below.
  group.Select(-1);
  EXPECT_EQ(group.GetSelected(), -1);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Checked(i));
  group.Select(2);
  group.Select(3);  // no such item: nothing changes
  group.Select(-7);
  EXPECT_EQ(group.GetSelected(), 2);
  EXPECT_TRUE(Checked(2));
  group.SetItemPosition(5, 1, 1);
  group.SetItemState(-1, false, false);
  group.SetItemListener(3, nullptr);
  EXPECT_EQ(group.GetItemListener(3), nullptr);

  // Shrinking past the selected and the hover item forgets them.
  Frame(205, 5);
  EXPECT_EQ(group.GetHover(), 2);
  group.SetItemCount(2);
  EXPECT_EQ(group.GetSelected(), -1);
  EXPECT_EQ(group.GetHover(), -1);
  // The pointer is where item 2 used to be, so this press and release must find nothing to select.
  Frame(206, 5, true);
  Frame(206, 5, false);
  EXPECT_EQ(group.GetSelected(), -1);
}

TEST_F(RadioTest, DrawsTheGroupThenItsItemsAndDisablingReachesEveryItem) {
  log.clear();
  manager.Draw(nullptr);
  EXPECT_EQ(log, "group0 draw0@100+ draw1@150- draw2@200- ");
  // The first flag disables, the second keeps the group visible.
  group.SetState(false, true);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(group.GetItem(i)->IsEnabled());
  Click(160, 5);
  EXPECT_TRUE(TakeEvents().empty());
  EXPECT_EQ(group.GetSelected(), 0);
}
