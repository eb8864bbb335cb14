// Radio items drawn from one picture: the rectangle of each state at the item, hit areas per state or
// from a hit rectangle, drawn through a real render device.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../Graphic/RenderDeviceFixture.h"
#include "GUI/ZelGUIRadioButton.h"
#include "GuiTestSupport.h"
#include "support/TempDir.h"

using namespace ZelSDK;
using namespace zeltest;

namespace {

constexpr uint32_t kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u, kBlue = 0xFF0000FFu, kBlack = 0xFF000000u;

// Normal is an 8x8 red square, hover an 8x8 green one, checked a 12x10 blue one.
const Rect kNormal{0, 0, 8, 8}, kHover{8, 0, 16, 8}, kChecked{16, 0, 28, 10};

class RadioImageTest : public RenderDeviceTest {
 protected:
  void SetUp() override {
    RenderDeviceTest::SetUp();
    CreateWindowed();
    std::vector<uint32_t> px(32 * 16, 0xFF808080u);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 32; ++x) {
        uint32_t& p = px[size_t(y * 32 + x)];
        if (y < 8 && x < 8) p = kRed;
        else if (y < 8 && x < 16) p = kGreen;
        else if (y < 10 && x >= 16 && x < 28) p = kBlue;
      }
    ASSERT_TRUE(WritePng((dir_.path() / "radio.png").string(), 32, 16, px));

    gui_.SetUpGui();
    group_.SetPosition(100, 50);
    group_.SetItemCount(2);
    for (int i = 0; i < 2; ++i) {
      looks_.push_back(std::make_shared<RadioButtonItemImage>());
      ASSERT_EQ(looks_.back()->Setup("radio.png", kNormal, kHover, kChecked), 0);
      group_.SetItemListener(i, looks_.back());
      group_.SetItemPosition(i, 40 * i, 0);
    }
    gui_.manager.Add(3, &group_);
    group_.Select(0);
  }
  void TearDown() override {
    gui_.manager.Remove(3);
    for (int i = 0; i < 2; ++i) group_.SetItemListener(i, nullptr);
    looks_.clear();
    RenderDeviceTest::TearDown();
  }
  std::vector<uint32_t> DrawGui() {
    device_.RenderBegin();
    Clear();
    gui_.manager.Draw(&device_);
    device_.Flip();
    return ReadBack();
  }
  // The item's picture at back-buffer (x, y): its colour over the whole w x h and black around it.
  void ExpectPicture(const std::vector<uint32_t>& px, int x, int y, int w, int h, uint32_t colour) {
    EXPECT_EQ(At(px, x, y) | kBlack, colour);
    EXPECT_EQ(At(px, x + w - 1, y + h - 1) | kBlack, colour);
    EXPECT_EQ(At(px, x + w, y) | kBlack, kBlack);
    EXPECT_EQ(At(px, x, y + h) | kBlack, kBlack);
    EXPECT_EQ(At(px, x - 1, y) | kBlack, kBlack);
  }

  // The GUI's own input, fed frame by frame.
  struct Gui : GuiTest {
    void SetUpGui() { SetUp(); }
    void TestBody() override {}
    using GuiTest::Frame;
    using GuiTest::manager;
  } gui_;
  TempDir dir_;
  CGUIRadioButton group_;
  std::vector<std::shared_ptr<RadioButtonItemImage>> looks_;
};

}  // namespace

TEST_F(RadioImageTest, EachStateDrawsItsRectangleAtTheItem) {
  gui_.Frame(0, 0);
  auto px = DrawGui();
  ExpectPicture(px, 100, 50, 12, 10, kBlue);  // item 0 checked
  ExpectPicture(px, 140, 50, 8, 8, kRed);     // item 1 normal

  gui_.Frame(143, 53);  // over item 1
  ASSERT_EQ(group_.GetHover(), 1);
  px = DrawGui();
  ExpectPicture(px, 140, 50, 8, 8, kGreen);
  ExpectPicture(px, 100, 50, 12, 10, kBlue);

  gui_.Frame(143, 53, true);
  gui_.Frame(143, 53, false);
  ASSERT_EQ(group_.GetSelected(), 1);
  gui_.Frame(300, 300);  // away: the checked look wins over the hover flag either way
  px = DrawGui();
  ExpectPicture(px, 140, 50, 12, 10, kBlue);
  ExpectPicture(px, 100, 50, 8, 8, kRed);
  EXPECT_FALSE(looks_[1]->IsHover());

  // The item's alpha over the black background.
  looks_[0]->SetAlpha(128);
  px = DrawGui();
  EXPECT_NEAR(Red(At(px, 103, 53)), 128, 1);
  EXPECT_EQ(Green(At(px, 103, 53)), 0);
}

TEST_F(RadioImageTest, TheHitAreaIsTheShownRectanglesSizeOrTheHitRectangle) {
  RadioButtonItemImage& look = *looks_[1];
  struct Case {
    int x, y;
    bool checked, hover, hit;
  };
  const Case cases[] = {
      {0, 0, false, false, true},  {7, 7, false, false, true},  {8, 0, false, false, false},
      {0, 8, false, false, false}, {-1, 0, false, false, false}, {11, 9, true, false, true},
      {12, 9, true, false, false}, {11, 10, true, false, false}, {9, 2, false, true, false},
      {10, 9, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + (c.checked ? " checked" : "") +
                 (c.hover ? " hover" : ""));
    if (c.hover) look.OnEnter(c.checked);
    else look.OnLeave(c.checked);
    EXPECT_EQ(look.HitTest(GUIPoint{c.x, c.y}, c.checked), c.hit);
  }

  // A hit rectangle of its own replaces the picture's size; one without height means none.
  look.SetHitRect(Rect{20, 0, 30, 8});
  EXPECT_TRUE(look.HitTest(GUIPoint{20, 0}, false));
  EXPECT_TRUE(look.HitTest(GUIPoint{29, 7}, false));
  EXPECT_FALSE(look.HitTest(GUIPoint{30, 7}, false));
  EXPECT_FALSE(look.HitTest(GUIPoint{2, 2}, false));
  look.SetHitRect(Rect{20, 5, 30, 5});
  EXPECT_TRUE(look.HitTest(GUIPoint{2, 2}, false));

  // Through the group: the pointer over the hit rectangle hovers the item; Setup clears it again.
  look.SetHitRect(Rect{20, 0, 30, 8});
  look.OnLeave(false);
  gui_.Frame(165, 53);
  EXPECT_EQ(group_.GetHover(), 1);
  EXPECT_TRUE(look.IsHover());
  ASSERT_EQ(look.Setup("radio.png", kNormal, kHover, kChecked), 0);
  EXPECT_FALSE(look.IsHover());
  EXPECT_FALSE(look.HitTest(GUIPoint{25, 2}, false));
}

TEST_F(RadioImageTest, AnItemWhosePictureIsMissingDrawsNothing) {
  ASSERT_EQ(looks_[1]->Setup("nothere.png", kNormal, kHover, kChecked), 1);
  auto px = DrawGui();
  ExpectPicture(px, 100, 50, 12, 10, kBlue);
  EXPECT_EQ(At(px, 140, 50) | kBlack, kBlack);
  EXPECT_EQ(At(px, 147, 57) | kBlack, kBlack);
}

TEST(RadioButtonItemImage, PointInRectTakesTheLeftAndTopEdgesOnly) {
  const Rect r{10, 20, 30, 40};
  EXPECT_TRUE(RadioButtonItemImage::PointInRect(10, 20, r));
  EXPECT_TRUE(RadioButtonItemImage::PointInRect(29, 39, r));
  EXPECT_FALSE(RadioButtonItemImage::PointInRect(30, 39, r));
  EXPECT_FALSE(RadioButtonItemImage::PointInRect(29, 40, r));
  EXPECT_FALSE(RadioButtonItemImage::PointInRect(9, 25, r));
  EXPECT_FALSE(RadioButtonItemImage::PointInRect(15, 19, r));
}
