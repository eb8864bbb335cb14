// Text through the render device: glyph pixels from the font's own rasterisation, one cell per character,
// and the limit and layout rules read from the quads the device hands the driver.
#include <gtest/gtest.h>

#include "Graphic/ZelFont.h"
#include "RenderDeviceFixture.h"

using namespace ZelSDK;
using namespace zeltest;

namespace {

const Color kWhite{255, 255, 255, 255};

struct Quad {
  float x, y, right, bottom;
};

class RenderDeviceTextTest : public RenderDeviceTest {
 protected:
  void SetUp() override {
    RenderDeviceTest::SetUp();
    CreateWindowed();
  }
  // The glyph quads of one DrawText call.
  std::vector<Quad> Quads(const std::shared_ptr<IFont>& font, const std::string& text, int limit, int layout,
                          Vector2 pos = {100, 50}) {
    driver_->draws.clear();
    device_.RenderBegin();
    EXPECT_EQ(device_.DrawText(pos, font, kWhite, text, limit, layout), 0);
    device_.Flip();
    std::vector<Quad> out;
    struct V {
      float x, y, z, rhw;
      uint32_t c;
      float u, v;
    };
    for (const auto& d : driver_->draws) {
      if (d.vertexSize != 28 || d.type != 4) continue;
      out.push_back({d.Vertex<V>(0).x, d.Vertex<V>(0).y, d.Vertex<V>(3).x, d.Vertex<V>(3).y});
    }
    return out;
  }
  // Alpha of a glyph as the font rasterises it.
  std::vector<uint8_t> GlyphAlpha(IFont& font, int code, int& w, int& h) {
    std::shared_ptr<ISurfaceBuffer> s;
    EXPECT_EQ(font.RasterizeChar(s, code), 0);
    w = s->GetWidth();
    h = s->GetHeight();
    std::shared_ptr<ISurfaceBufferInfo> info;
    s->Lock(info);
    std::vector<uint8_t> a(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) a[size_t(y * w + x)] = info->GetRow(y)[x * 4 + 3];
    s->Unlock();
    return a;
  }
};

TEST_F(RenderDeviceTextTest, GlyphPixelsAreTheFontsCoverageInTheTextColourOneCellPerCharacter) {
  const struct {
    int index, width, height;
    bool grey;
  } fonts[] = {{0, 12, 24, true}, {0, 7, 14, true}, {1, 5, 10, false}};
  for (const auto& f : fonts) {
    std::shared_ptr<IFont> font;
    ASSERT_EQ(device_.CreateFontByIndex(font, f.index, f.width, f.height), 0);
    const std::string text = "Aあg";
    const int codes[] = {'A', 0x82A0, 'g'};
    const int lefts[] = {20, 20 + f.width, 20 + 3 * f.width};
    device_.RenderBegin();
    Clear();
    ASSERT_EQ(device_.DrawText({20, 30}, font, Color{0, 255, 255, 255}, text, -1, 0), 0);  // yellow
    device_.Flip();
    auto px = ReadBack();
    int covered = 0;
    for (int i = 0; i < 3; ++i) {
      int w, h;
      std::vector<uint8_t> alpha = GlyphAlpha(*font, codes[i], w, h);
      EXPECT_EQ(w, i == 1 ? 2 * f.width : f.width);
      EXPECT_EQ(h, f.height);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          const uint32_t got = At(px, lefts[i] + x, 30 + y);
          const int a = alpha[size_t(y * w + x)];
          if (!f.grey) {
            ASSERT_TRUE(a == 0 || a == 255);
          }
          ASSERT_NEAR(Red(got), a, 1) << f.width << " char " << i << " at " << x << "," << y;
          ASSERT_NEAR(Green(got), a, 1);
          ASSERT_EQ(Blue(got), 0);
          covered += a > 0;
        }
    }
    EXPECT_GT(covered, 10);
    // Nothing outside the cells.
    for (int x = 0; x < 640; ++x) EXPECT_EQ(At(px, x, 29) & 0xFFFFFF, 0u);
    for (int x = 0; x < 640; ++x) EXPECT_EQ(At(px, x, 30 + f.height) & 0xFFFFFF, 0u);
    EXPECT_EQ(driver_->GetColorOp(0), 3) << "the colour operation is restored";
    EXPECT_EQ(driver_->GetColorArg2(0), 1);
  }
}

TEST_F(RenderDeviceTextTest, LimitsAndLayoutsPlaceTheCells) {
  std::shared_ptr<IFont> font;
  ASSERT_EQ(device_.CreateFontByIndex(font, 0, 8, 16), 0);
  const float x0 = 99.5f, y0 = 49.5f;
  const struct {
    std::string text;
    int limit, layout;
    std::vector<std::pair<float, float>> starts;
  } cases[] = {
      {"ab", -1, 0, {{x0, y0}, {x0 + 8, y0}}},
      {"ab", -1, 1, {{x0 - 16, y0}, {x0 - 8, y0}}},
      {"abc\nabcde", -1, 1, {{x0 - 40, y0}, {x0 - 32, y0}, {x0 - 24, y0}, {x0 - 40, y0 + 16}, {x0 - 32, y0 + 16},
                             {x0 - 24, y0 + 16}, {x0 - 16, y0 + 16}, {x0 - 8, y0 + 16}}},
      {"ab\ncd", 0, 0, {{x0, y0}}},                              // the limit counts the line feeds in
      {"ab\ncd", 3, 0, {{x0, y0}, {x0 + 8, y0}, {x0, y0 + 16}}},
      {"a\tb", -1, 0, {{x0, y0}, {x0 + 8, y0}}},                 // a tab takes no room when drawn
      {"a\tb", -1, 1, {{x0 - 24, y0}, {x0 - 16, y0}}},           // but counts in the line width
      {"あa", -1, 0, {{x0, y0}, {x0 + 16, y0}}},
      {"a\r\nb", -1, 0, {{x0, y0}, {x0, y0 + 16}}},
      {"ab\nc", -1, 2, {{x0 - 16, y0}, {x0 - 16, y0 + 16}, {x0 - 32, y0}}},
      {"abc", -1, 3, {{x0 - 16, y0 - 32}, {x0 - 16, y0 - 16}, {x0 - 16, y0}}},
      {std::string("a\x82", 2), -1, 0, {{x0, y0}, {x0 + 8, y0}}},  // a lead byte at the end stands alone
  };
  for (const auto& c : cases) {
    std::vector<Quad> quads = Quads(font, c.text, c.limit, c.layout);
    ASSERT_EQ(quads.size(), c.starts.size()) << c.text << " layout " << c.layout;
    for (size_t i = 0; i < quads.size(); ++i) {
      EXPECT_FLOAT_EQ(quads[i].x, c.starts[i].first) << c.text << " layout " << c.layout << " char " << i;
      EXPECT_FLOAT_EQ(quads[i].y, c.starts[i].second) << c.text << " layout " << c.layout << " char " << i;
      EXPECT_FLOAT_EQ(quads[i].bottom - quads[i].y, 16.0f);
    }
  }
  EXPECT_EQ(Quads(font, "", -1, 0).size(), 0u);
  // In an extended screen the canvas origin is added.
  device_.Release();
  SCREENSETTINGS s = ExtendedScreen(1);
  ASSERT_EQ(device_.Create(driver_, s), 0);
  ASSERT_EQ(device_.CreateFontByIndex(font, 0, 8, 16), 0);
  std::vector<Quad> quads = Quads(font, "a", -1, 0, {10, 20});
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_FLOAT_EQ(quads[0].x, 329.5f);
  EXPECT_FLOAT_EQ(quads[0].y, 291.5f);
}

// A font that forwards to a real one but cannot rasterise one code.
class HoleFont : public IFont {
 public:
  HoleFont(std::shared_ptr<IFont> inner, int hole) : inner_(std::move(inner)), hole_(hole) {}
  std::string GetName() override { return inner_->GetName(); }
  int GetWidth() override { return inner_->GetWidth(); }
  int GetHeight() override { return inner_->GetHeight(); }
  int RasterizeChar(std::shared_ptr<ISurfaceBuffer>& out, int code) override {
    return code == hole_ ? 1 : inner_->RasterizeChar(out, code);
  }

 private:
  std::shared_ptr<IFont> inner_;
  int hole_;
};

// A character without glyph texture is reported and takes no room: the next one is drawn where it would have
// been; the stage's colour operation is restored and the texture unbound all the same.
TEST_F(RenderDeviceTextTest, AMissingGlyphIsReportedAndTheNextCharacterTakesItsPlace) {
  std::shared_ptr<IFont> real;
  ASSERT_EQ(device_.CreateFontByIndex(real, 0, 8, 16), 0);
  auto font = std::make_shared<HoleFont>(real, 'b');
  driver_->draws.clear();
  device_.RenderBegin();
  EXPECT_EQ(device_.DrawText({100, 50}, font, kWhite, "abc", -1, 0), 1);
  device_.Flip();
  std::vector<float> lefts;
  struct V {
    float x, y, z, rhw;
    uint32_t c;
    float u, v;
  };
  for (const auto& d : driver_->draws)
    if (d.vertexSize == 28 && d.type == 4) lefts.push_back(d.Vertex<V>(0).x);
  EXPECT_EQ(lefts, (std::vector<float>{99.5f, 107.5f}));
  EXPECT_EQ(driver_->GetColorOp(0), 3);
  EXPECT_EQ(driver_->GetColorArg2(0), 1);
  // The next frame tries the character again: the text is still reported incomplete.
  device_.RenderBegin();
  EXPECT_EQ(device_.DrawText({100, 50}, font, kWhite, "b", -1, 0), 1);
  device_.Flip();
}

}  // namespace
