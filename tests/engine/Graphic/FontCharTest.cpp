// Glyph textures and their cache: one rasterisation per character while it stays among the most recently
// used, the trim after each presented frame in both editions, cell sizes and failures.
#include <gtest/gtest.h>

#include "Auxiliary/ZelEdition.h"
#include "Graphic/ZelFont.h"
#include "RenderDeviceFixture.h"
#include "support/CapturedLog.h"

using namespace ZelSDK;
using namespace zeltest;

namespace {

// A font that forwards to a real one and counts its rasterisations.
class CountingFont : public IFont {
 public:
  // Shares ownership of the inner font, which must not be null: the forwarding methods call it
  // unchecked.
  explicit CountingFont(std::shared_ptr<IFont> inner) : inner_(std::move(inner)) {}
  std::string GetName() override { return inner_->GetName(); }
  int GetWidth() override { return inner_->GetWidth(); }
  int GetHeight() override { return inner_->GetHeight(); }
  // Counts attempts, not successes: the counter goes up before the forced failure returns 1, and
  // in that case out is left as it was.
  int RasterizeChar(std::shared_ptr<ISurfaceBuffer>& out, int code) override {
    ++count;
    if (fail) return 1;
    return inner_->RasterizeChar(out, code);
  }
  int count = 0;
  bool fail = false;

 private:
  std::shared_ptr<IFont> inner_;
};

class FontCharTest : public RenderDeviceTest {
 protected:
  void SetUp() override {
    RenderDeviceTest::SetUp();
    CreateWindowed();
    std::shared_ptr<IFont> inner;
    ASSERT_EQ(device_.CreateFontByIndex(inner, 0, 12, 24), 0);
    // Wrapped only after creation has succeeded, since the wrapper needs a real font behind it.
    font_ = std::make_shared<CountingFont>(inner);
  }
  std::shared_ptr<CountingFont> font_;
};

TEST_F(FontCharTest, ACharacterIsRasterisedOnceWhileItStaysAmongTheMostRecentlyUsed) {
  for (EditionId id : {EditionId::Second, EditionId::First}) {
    ScopedEdition edition(id);
    const int limit = Edition().glyphCacheSize;
    EXPECT_EQ(limit, id == EditionId::Second ? 200 : 100);
    // Glyphs left from the pass before would be found in the cache and not rasterised, so each
    // edition starts with an empty cache and a zero count.
    device_.ReleaseCharCache();
    font_->count = 0;
    CTextuerFontCharCache& cache = device_.GetCharCache();
    device_.RenderBegin();
    ASSERT_EQ(device_.DrawText({0, 0}, font_, Color{255, 255, 255, 255}, "AA", -1, 0), 0);
    EXPECT_EQ(font_->count, 1);
    // limit + 50 distinct characters in one frame: the cache grows, then the frame's end cuts it back.
    for (int code = 0x20; code < 0x20 + limit + 50; ++code) cache.Get(font_, code < 0x7F ? code : 0x8200 + code);
    // The 'A' drawn before (0x41) lies within the range, so it adds no entry of its own: 250
    // characters for a limit of 200, 150 for 100.
    EXPECT_EQ(cache.Size(), size_t(limit + 50));
    // 0x20 was the first of the run and would be among the 50 dropped; asking again moves it to
    // the recent end.
    cache.Get(font_, 0x20);  // used last of all now
    device_.Flip();
    EXPECT_EQ(cache.Size(), size_t(limit));
    const int made = font_->count;
    cache.Get(font_, 0x20);
    // The last code of the run, mapped as in the loop: for a limit of 200 it is 0x20 + 249 =
    // 0x119, asked for as 0x8319.
    const int last = 0x20 + limit + 49;
    cache.Get(font_, last < 0x7F ? last : 0x8200 + last);
    EXPECT_EQ(font_->count, made) << "the most recently used characters stayed";
    // With 0x20 moved to the end, the oldest 50 are 0x21 to 0x52, so this one has to be rasterised
    // again.
    cache.Get(font_, 0x21);
    EXPECT_EQ(font_->count, made + 1) << "an early one was dropped";
  }
}

TEST_F(FontCharTest, CellsAreTheFontsSizeDoubledForDoubleByteCodesAndABlankGlyphIsTransparent) {
  CTextuerFontChar a = device_.GetCharCache().Get(font_, 'A');
  CTextuerFontChar wide = device_.GetCharCache().Get(font_, 0x82A0);
  CTextuerFontChar space = device_.GetCharCache().Get(font_, ' ');
  EXPECT_EQ(a.GetWidth(), 12);
  EXPECT_EQ(a.GetHeight(), 24);
  EXPECT_EQ(wide.GetWidth(), 24);
  EXPECT_EQ(wide.GetHeight(), 24);
  ASSERT_TRUE(wide.GetTextuerBuffer());
  // The texture may be larger than the glyph's cell, so only a lower bound is checked.
  EXPECT_GE(wide.GetTextuerBuffer()->GetWidth(), 24);
  EXPECT_GE(a.GetTextuerBuffer()->GetHeight(), 24);
  std::shared_ptr<ISurfaceBuffer> s;
  ASSERT_EQ(space.GetTextuerBuffer()->GetSurface(s, 0), 0);
  std::shared_ptr<ISurfaceBufferInfo> info;
  ASSERT_EQ(s->Lock(info), 0);
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 12; ++x) ASSERT_EQ(info->GetRow(y)[x * 4 + 3], 0) << x << "," << y;
  s->Unlock();
  // Copies share the texture; a released one drops its texture and font.
  CTextuerFontChar copy = a;
  EXPECT_EQ(copy.GetTextuerBuffer(), a.GetTextuerBuffer());
  copy.Release();
  EXPECT_FALSE(copy.GetTextuerBuffer());
  // With its font gone the released copy has nothing to rasterise from, so a reset succeeds and
  // makes no texture, while the original keeps its own.
  EXPECT_EQ(copy.OnDeviceReset(), 0);
  EXPECT_FALSE(copy.GetTextuerBuffer());
  EXPECT_TRUE(a.GetTextuerBuffer());
}

TEST_F(FontCharTest, AGlyphThatCannotBeMadeIsLoggedAndNotKeptSoTheNextCallTriesAgain) {
  // Must exist before the first failing Get, or the message would not be captured.
  CapturedLog log;
  font_->fail = true;
  CTextuerFontChar none = device_.GetCharCache().Get(font_, 'Q');
  EXPECT_FALSE(none.GetTextuerBuffer());
  EXPECT_EQ(device_.GetCharCache().Size(), 0u);
  EXPECT_TRUE(log.Has(".\\Graphic\\ZelTextuerFontChar", 61, "フォントのラスタライズに失敗"));
  device_.RenderBegin();
  // The failure reaches the caller of DrawText as 1.
  EXPECT_EQ(device_.DrawText({0, 0}, font_, Color{255, 255, 255, 255}, "QR", -1, 0), 1);
  device_.Flip();
  font_->fail = false;
  // The failed attempts above were counted too, so the check below is relative to this value.
  const int before = font_->count;
  EXPECT_TRUE(device_.GetCharCache().Get(font_, 'Q').GetTextuerBuffer());
  EXPECT_EQ(font_->count, before + 1);
  EXPECT_EQ(device_.GetCharCache().Size(), 1u);
}

}  // namespace
