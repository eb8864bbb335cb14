// Sprites kept and drawn in vertex buffers, as the first edition draws them: the same picture as from
// the vertex lists, again after a device reset, and a sprite file whose buffer cannot be made.
#include <gtest/gtest.h>

#include "Auxiliary/ZelEdition.h"
#include "Graphic/ZelSpriteFile.h"
#include "RenderDeviceFixture.h"
#include "support/CapturedLog.h"
#include "support/TempDir.h"

using namespace ZelSDK;
using namespace zeltest;

namespace {

class SpriteBufferDrawTest : public RenderDeviceTest {
 protected:
  void SetUp() override {
    RenderDeviceTest::SetUp();
    CreateWindowed();
    // A 16x16 picture: red in columns 0..7, green in 8..15; sprite 0 a red 4x4, sprite 1 two rectangles.
    std::vector<uint32_t> px(256);
    for (int i = 0; i < 256; ++i) px[size_t(i)] = (i % 16) < 8 ? 0xFFFF0000u : 0xFF00FF00u;
    ASSERT_TRUE(WritePng((dir_.path() / "s.png").string(), 16, 16, px));
    dir_.Write("s.txt",
               "#filename s.png\n#rect 0 0 0 4 4\n#rect 1 8 0 12 4\n"
               "#sprite 0 2 2 0 0 0\n#sprite 1 0 0 0 0 0 10 0 1\n#sprite 2 0 0\n"
               "#animation 0 0 1\n#animation 1 1 1\n#animation 2 2 1\n");
  }
  void TearDown() override {
    sprite_.Release();
    RenderDeviceTest::TearDown();
  }
  // The picture of sprite `animation` drawn in 3D at canvas (100, 100) with the alpha, in the edition.
  std::vector<uint32_t> Draw(EditionId edition, int animation, uint8_t alpha) {
    ScopedEdition scoped(edition);
    EXPECT_EQ(sprite_.Load("s.txt"), 0);
    sprite_.SetAnimation(animation);
    EXPECT_EQ(sprite_.GetSprite().buffer != nullptr, edition == EditionId::First && animation != 2);
    device_.RenderBegin();
    Clear();
    EXPECT_EQ(device_.DrawSpriteRotateScale({100, 380, 0}, sprite_.GetSprite(), {2, 1}, 0.3f, {0, 0, 1}, alpha), 0);
    device_.Flip();
    sprite_.Release();  // the next load reads the file in its edition
    return ReadBack();
  }

  TempDir dir_;
  CSpriteFile sprite_;
};

TEST_F(SpriteBufferDrawTest, BuffersDrawTheSamePictureAsTheVertexLists) {
  for (int animation : {0, 1, 2}) {
    for (uint8_t alpha : {uint8_t(255), uint8_t(100)}) {
      SCOPED_TRACE(std::to_string(animation) + " alpha " + std::to_string(alpha));
      const auto fromList = Draw(EditionId::Second, animation, alpha);
      const auto fromBuffer = Draw(EditionId::First, animation, alpha);
      EXPECT_TRUE(fromList == fromBuffer);
      if (animation != 2) {
        EXPECT_LT(LitBox(fromBuffer, 640, 480).left, 640);
      }
    }
  }
}

TEST_F(SpriteBufferDrawTest, ASpriteOnScreenDrawsAgainAfterADeviceReset) {
  ScopedEdition first(EditionId::First);
  ASSERT_EQ(sprite_.Load("s.txt"), 0);
  sprite_.SetAnimation(1);
  auto drawn = [&] {
    device_.RenderBegin();
    Clear();
    EXPECT_EQ(device_.DrawSprite({100, 380, 0}, sprite_.GetSprite(), 255), 0);
    device_.Flip();
    return ReadBack();
  };
  const auto before = drawn();
  EXPECT_EQ(Red(At(before, 101, 101)), 255);
  EXPECT_EQ(Green(At(before, 111, 101)), 255);
  std::weak_ptr<IVertexBuffer> old = sprite_.GetSprite().buffer->GetBuffer();
  ASSERT_EQ(device_.ChangeScreenMode(1), 0);  // lost and reset: the buffer is made again from its copy
  ASSERT_EQ(device_.ChangeScreenMode(2), 0);
  SetUpFrame();
  EXPECT_TRUE(old.expired());
  ASSERT_NE(sprite_.GetSprite().buffer->GetBuffer(), nullptr);
  EXPECT_TRUE(sprite_.GetSprite().buffer->GetKeptBytes().empty());
  EXPECT_TRUE(drawn() == before);
  // The sprite's vertex list is kept beside the buffer and not changed by the draws.
  EXPECT_EQ(sprite_.GetFile()->sprites[1].size(), 12u);
  EXPECT_EQ(sprite_.GetFile()->sprites[1][0].color, 0xFFFFFFFFu);
}

TEST_F(SpriteBufferDrawTest, AFileWhoseVertexBufferCannotBeMadeDoesNotLoad) {
  zeltest::CapturedLog log;
  driver_->failVertexBuffers = true;
  {
    ScopedEdition first(EditionId::First);
    EXPECT_EQ(sprite_.Load("s.txt"), 1);
    EXPECT_FALSE(sprite_.IsLoaded());
    EXPECT_TRUE(log.HasPrefix("スプライト 0 の頂点バッファの作成に失敗"));
    EXPECT_EQ(CSpriteFile::CacheSize(), 0u);
  }
  // The second edition draws from the lists and needs no buffer.
  EXPECT_EQ(sprite_.Load("s.txt"), 0);
  EXPECT_TRUE(sprite_.GetFile()->buffers.empty());
}

}  // namespace
