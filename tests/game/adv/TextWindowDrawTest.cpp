// The text window drawn through a render device: which glyphs a page hands the driver while it is being
// revealed, read from the glyph quads of the device's text draws.
#include <gtest/gtest.h>

#include "engine/Graphic/RenderDeviceFixture.h"
#include "scene/adv/ZelTextWindow.h"

using namespace ZelGame;
using namespace zeltest;

namespace {

class TextWindowDraw : public RenderDeviceTest {
 protected:
  void SetUp() override {
    RenderDeviceTest::SetUp();
    CreateWindowed();
    window.Init(&device_);
    window.SetFrameType(0);
    window.SetCenter(320, 430);
    window.CreateFonts("", 12, 24);
  }
  // The glyph quads of one draw of the window: their top-left corners.
  std::vector<std::pair<float, float>> Glyphs() {
    driver_->draws.clear();
    device_.RenderBegin();
    window.Draw(&device_);
    device_.Flip();
    std::vector<std::pair<float, float>> out;
    struct V {
      float x, y, z, rhw;
      uint32_t c;
      float u, v;
    };
    for (const auto& d : driver_->draws)
      if (d.vertexSize == 28 && d.type == 4) out.emplace_back(d.Vertex<V>(0).x, d.Vertex<V>(0).y);
    return out;
  }
  CTextWindow window;
};

TEST_F(TextWindowDraw, ACurrentLineBreakDrawsNoRubyAndTheRubyFollowsTheReveal) {
  // A ruby group whose base begins with a line break: the page's first run is a line break that carries
  // the reading. As the current run it has no characters to share the reading out by, so it draws none.
  const std::string text = "{rr \nab}";
  window.SetSpeed(2);
  window.MeasurePage(text, "");
  window.AddText(text);
  ASSERT_EQ(window.GetRuns().size(), 2u);
  ASSERT_TRUE(window.GetRuns()[0].text.empty());
  EXPECT_TRUE(Glyphs().empty());
  // The second run: one of its two characters shown, so one of the two ruby characters.
  for (int i = 0; i < 3 && window.GetCurrentRun() == 0; ++i) window.Update();
  ASSERT_EQ(window.GetCurrentRun(), 1);
  ASSERT_EQ(window.GetShownChars(), 1);
  EXPECT_EQ(Glyphs().size(), 2u);
  window.FinishReveal();
  EXPECT_EQ(Glyphs().size(), 4u);
}

}  // namespace
