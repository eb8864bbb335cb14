// Texture creation with format fallbacks and picture loading on a driver without a device: which formats
// are tried for a wanted one, what happens when the device refuses them, block-format copies, and that
// the texture cache's lock is not held while a texture is made.
#include <gtest/gtest.h>

#include <condition_variable>
#include <cstring>
#include <thread>
#include <vector>

#include "Auxiliary/ZelCurrentVideoCardDriver.h"
#include "Graphic/ImageFile/ZelImageFileFactory.h"
#include "Graphic/ZelTextuerBase.h"
#include "Graphic/ZelTextuerImage.h"
#include "Graphic/ZelTextuerTemporary.h"
#include "ImageFile/ImageGenerator.h"
#include "TextuerFakeDriver.h"
#include "support/CapturedLog.h"
#include "support/TempDir.h"

using namespace ZelSDK;
using textest::CreateRequest;
using textest::FakeDriver;
using textest::FakeTextuerBuffer;

namespace {

std::vector<int> TriedFormats(const FakeDriver& d) {
  std::vector<int> formats;
  for (const CreateRequest& r : d.requests) formats.push_back(r.format);
  return formats;
}

std::string Str(const imgtest::Bytes& b) { return std::string(b.begin(), b.end()); }

// A DXT1 file whose every block is plain red (colour 0 = 0xF800 above colour 1 = 0, all indices 0),
// except that block i's second index byte holds i, so block rows can be told apart.
imgtest::Bytes RedDxt1(int width, int height) {
  imgtest::DdsSpec spec;
  spec.width = width, spec.height = height, spec.flags = 4, spec.fourCC = "DXT1";
  imgtest::Bytes b = imgtest::MakeDdsHeader(spec);
  const int blocks = ((width + 3) / 4) * ((height + 3) / 4);
  for (int i = 0; i < blocks; ++i) {
    const unsigned char block[8] = {0x00, 0xF8, 0x00, 0x00, 0x00, static_cast<unsigned char>(i * 4), 0x00, 0x00};
    b.insert(b.end(), block, block + 8);
  }
  return b;
}

class TextuerCreate : public ::testing::Test {
 protected:
  void SetUp() override { SetImageFileFactory(std::make_shared<CImageFileFactory>()); }
  void TearDown() override { SetImageFileFactory(nullptr); }
  zeltest::TempDir dir_;
  FakeDriver driver_;
  zeltest::CapturedLog log_;
};

TEST_F(TextuerCreate, CandidatesAreTriedInTableOrderForBothColumnsAndAFullRefusalIsAFailure) {
  struct Case {
    int wanted;
    std::vector<int> off, on;
  } cases[] = {
      {0, {0, 3}, {3, 0}},
      {1, {1, 2, 0, 5, 4, 6, 3}, {5, 4, 6, 3, 1, 2, 0}},
      {2, {2, 1, 0, 4, 5, 6, 3}, {4, 5, 6, 3, 2, 1, 0}},
      {3, {3}, {3}},
      {4, {4, 5, 6, 3}, {4, 5, 6, 3}},
      {5, {5, 4, 6, 3}, {5, 4, 6, 3}},
      {6, {6, 3}, {6, 3}},
      {7, {0, 3}, {0, 3}},
      {8, {0, 3}, {0, 3}},
      {50, {50, 0, 6, 3}, {50, 6, 3, 0}},
      {51, {51, 0, 3}, {51, 3, 0}},
      {52, {52, 0, 3}, {52, 3, 0}},
      {53, {53, 0, 3}, {53, 3, 0}},
      {54, {54, 0, 3}, {54, 3, 0}},
      {9, {}, {}},
      {49, {}, {}},
      {55, {}, {}},
      {100, {}, {}},
      {103, {}, {}},
      {-1, {}, {}},
  };
  for (const Case& c : cases) {
    for (bool flag : {false, true}) {
      const std::vector<int>& list = flag ? c.on : c.off;
      driver_.Set16BitTexture(flag);
      // Every format refused: each candidate is asked for once, on one buffer, and nothing is handed out.
      driver_.accepted.clear();
      driver_.requests.clear();
      auto out = driver_.CreateTextuerBuffer();
      EXPECT_EQ(CTextuerBase::CreateBuffer(out, 300, 200, c.wanted, flag, 3), 2) << c.wanted << " " << flag;
      EXPECT_EQ(out, nullptr);
      EXPECT_EQ(TriedFormats(driver_), list) << c.wanted << " " << flag;
      for (const CreateRequest& r : driver_.requests) EXPECT_EQ(r, (CreateRequest{300, 200, r.format, flag, 3}));
      if (list.empty()) continue;
      // Only the last candidate accepted: it is the texture's format.
      driver_.accepted = {list.back()};
      driver_.requests.clear();
      ASSERT_EQ(CTextuerBase::CreateBuffer(out, 300, 200, c.wanted, flag, 3), 0) << c.wanted << " " << flag;
      ASSERT_NE(out, nullptr);
      EXPECT_EQ(out->GetFormat(), list.back());
      EXPECT_EQ(out->GetWidth(), 512);
      EXPECT_EQ(TriedFormats(driver_), list);
    }
  }
}

TEST_F(TextuerCreate, SizesExactFormatsAndTexturesSmallerThanAsked) {
  driver_.accepted = {0, 3};
  std::shared_ptr<ITextuerBuffer> out;
  const int made = driver_.buffersMade;
  for (auto [w, h] : {std::pair{0, 10}, {10, 0}, {0, 0}, {-4, 10}}) {
    EXPECT_EQ(CTextuerBase::CreateBuffer(out, w, h, 0, false, 0), 1);
    EXPECT_EQ(CTextuerBase::CreateBufferExact(out, w, h, 0, false, 0), 1);
  }
  EXPECT_EQ(driver_.buffersMade, made);
  EXPECT_TRUE(driver_.requests.empty());
  // The exact form asks for the wanted format alone.
  EXPECT_EQ(CTextuerBase::CreateBufferExact(out, 8, 8, 1, true, 0), 2);
  EXPECT_EQ(TriedFormats(driver_), std::vector<int>{1});
  ASSERT_EQ(CTextuerBase::CreateBufferExact(out, 8, 8, 3, true, 0), 0);
  EXPECT_EQ(out->GetFormat(), 3);
  // A device that hands out a texture smaller than asked (cut here to 256 pixels) refuses the picture.
  driver_.requests.clear();
  struct Small : FakeTextuerBuffer {
    using FakeTextuerBuffer::FakeTextuerBuffer;
    int GetWidth() override { return 256; }
  };
  struct SmallDriver : FakeDriver {
    std::shared_ptr<ITextuerBuffer> CreateTextuerBuffer() override { return std::make_shared<Small>(this); }
  } small;
  small.accepted = {0, 3};
  EXPECT_EQ(CTextuerBase::CreateBuffer(out, 640, 480, 0, false, 0), 2);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(TriedFormats(small), (std::vector<int>{0, 3}));
  EXPECT_EQ(CTextuerBase::CreateBuffer(out, 200, 200, 0, false, 0), 0);
  SetCurrentVideoCardDriver(nullptr);
  EXPECT_EQ(CTextuerBase::CreateBuffer(out, 200, 200, 0, false, 0), 2);
  EXPECT_FALSE(CTextuerBase::IsPrefer16BitTextuer());
  SetCurrentVideoCardDriver(&driver_);
}

TEST_F(TextuerCreate, APictureNoFormatOfWhichTheDeviceTakesIsNotLoaded) {
  dir_.Write("bg.png", Str(imgtest::MakePng({}).bytes));
  CTextuerImage image;
  EXPECT_EQ(image.Load("bg.png"), 4);
  EXPECT_FALSE(image.IsLoaded());
  EXPECT_EQ(image.GetTextuerBuffer(), nullptr);
  EXPECT_EQ(image.GetName(), "");
  EXPECT_EQ(image.GetWidth(), 0);
  EXPECT_EQ(CTextuerImage::GetCacheCount(), 0u);
  EXPECT_TRUE(log_.HasPrefix("bg.png のテクスチャバッファの作成に失敗"));
  EXPECT_EQ(log_.lines.back().path, ".\\Graphic\\ZelTextuerImage");
  // R8G8B8 picture, flag off: 2, 1, 0, 4, 5, 6, 3 all tried before giving up.
  EXPECT_EQ(TriedFormats(driver_), (std::vector<int>{2, 1, 0, 4, 5, 6, 3}));
  // Once the device takes a format the same name loads.
  driver_.accepted = {4};
  EXPECT_EQ(image.Load("bg.png"), 0);
  EXPECT_EQ(image.GetTextuerBuffer()->GetFormat(), 4);
}

TEST_F(TextuerCreate, BlockPicturesCopyWholeBlockRowsOrConvertWhenTheDeviceLacksTheFormat) {
  // The device takes DXT1: block rows are copied as they are, at the texture's pitch. A picture 2 pixels
  // high has no whole block row and copies none.
  driver_.accepted = {50, 0, 6, 3};
  for (auto [w, h, rows] : {std::tuple{8, 8, 2}, {12, 6, 1}, {8, 2, 0}}) {
    const std::string name = "d" + std::to_string(w) + "x" + std::to_string(h) + ".dds";
    dir_.Write(name, Str(RedDxt1(w, h)));
    CTextuerImage image;
    ASSERT_EQ(image.Load(name), 0) << name;
    auto* tex = static_cast<FakeTextuerBuffer*>(image.GetTextuerBuffer().get());
    ASSERT_EQ(tex->GetFormat(), 50);
    const imgtest::Bytes file = RedDxt1(w, h);
    const size_t rowBytes = size_t((w + 3) / 4) * 8;
    std::vector<uint8_t> expect(tex->surface_->bytes_.size(), 0);
    for (int r = 0; r < rows; ++r)
      std::memcpy(&expect[r * tex->surface_->pitch_], &file[128 + r * rowBytes], rowBytes);
    EXPECT_EQ(tex->surface_->bytes_, expect) << name;
  }
  // Without DXT1 the blocks are decoded: into A8R8G8B8, or A1R5G5B5 when 16-bit textures are preferred.
  driver_.accepted = {0, 6, 3};
  for (bool flag : {false, true}) {
    driver_.Set16BitTexture(flag);
    dir_.Write("red.dds", Str(RedDxt1(8, 8)));
    CTextuerImage image;
    ASSERT_EQ(image.Load("red.dds"), 0);
    auto* tex = static_cast<FakeTextuerBuffer*>(image.GetTextuerBuffer().get());
    ASSERT_EQ(tex->GetFormat(), flag ? 6 : 0);
    const uint8_t* px = tex->surface_->bytes_.data() + 7 * tex->surface_->pitch_;
    if (flag) {
      EXPECT_EQ(px[14] | px[15] << 8, 0xFC00);  // pixel (7, 7): opaque red
    } else {
      uint32_t word;
      std::memcpy(&word, px + 28, 4);
      EXPECT_EQ(word, 0xFFFF0000u);
    }
  }
}

TEST_F(TextuerCreate, PalettedPicturesBecomeA8R8G8B8WheneverTheDeviceTakesIt) {
  imgtest::PngSpec spec;
  spec.colourType = PNG_COLOR_TYPE_PALETTE;
  const imgtest::Picture png = imgtest::MakePng(spec);
  dir_.Write("p.png", Str(png.bytes));
  driver_.accepted = {0, 3};
  for (bool flag : {false, true}) {
    driver_.Set16BitTexture(flag);
    CTextuerImage image;
    ASSERT_EQ(image.Load("p.png"), 0);
    auto* tex = static_cast<FakeTextuerBuffer*>(image.GetTextuerBuffer().get());
    ASSERT_EQ(tex->GetFormat(), 0);
    uint32_t word;
    std::memcpy(&word, tex->surface_->bytes_.data() + tex->surface_->pitch_ * 2 + 4 * 3, 4);
    EXPECT_EQ(word, png.expect[2 * 4 + 3]);
  }
}

TEST_F(TextuerCreate, TheCacheLockIsFreeWhileAnotherThreadMakesATexture) {
  driver_.accepted = {0, 3};
  dir_.Write("a.png", Str(imgtest::MakePng({}).bytes));
  dir_.Write("b.png", Str(imgtest::MakePng({}).bytes));
  CTextuerImage cached;
  ASSERT_EQ(cached.Load("a.png"), 0);

  // While the second thread is inside texture creation for b.png, this thread finds a.png in the cache,
  // releases a share of it and looks at the cache's size. Were the lock held during creation, the second
  // thread would give up waiting after the bound and the main thread's work would come after it.
  std::mutex m;
  std::condition_variable cv;
  bool inCreate = false, mainDone = false, timedOut = false;
  driver_.onCreate = [&] {
    std::unique_lock<std::mutex> lock(m);
    inCreate = true;
    cv.notify_all();
    timedOut = !cv.wait_for(lock, std::chrono::seconds(10), [&] { return mainDone; });
  };
  int loaded = -1;
  std::thread loader([&] {
    CTextuerImage image;
    loaded = image.Load("b.png");
  });
  {
    std::unique_lock<std::mutex> lock(m);
    ASSERT_TRUE(cv.wait_for(lock, std::chrono::seconds(10), [&] { return inCreate; }));
  }
  CTextuerImage second;
  EXPECT_EQ(second.Load("A.PNG"), 0);
  EXPECT_EQ(second.GetTextuerBuffer(), cached.GetTextuerBuffer());
  second.Release();
  EXPECT_EQ(CTextuerImage::GetCacheCount(), 1u);
  {
    std::lock_guard<std::mutex> lock(m);
    mainDone = true;
  }
  cv.notify_all();
  loader.join();
  driver_.onCreate = nullptr;
  EXPECT_FALSE(timedOut);
  EXPECT_EQ(loaded, 0);
  EXPECT_EQ(CTextuerImage::GetCacheCount(), 1u);  // b.png went with its image
}

TEST_F(TextuerCreate, ACopyOfASurfaceThatTheDriverCannotCopyReportsTwo) {
  driver_.accepted = {1};
  textest::FakeSurface screen(1280, 1024, 1);
  CTextuerTemporary capture;
  driver_.copyResult = 1;
  EXPECT_EQ(capture.CopyFromSurface(&screen), 2);
  ASSERT_FALSE(log_.lines.empty());
  EXPECT_EQ(log_.lines.back().path, ".\\Graphic\\ZelTextuerTemporary");
  EXPECT_EQ(log_.lines.back().message, "1280x1024 のテクスチャのコピーに失敗");
  EXPECT_EQ(driver_.requests.back(), (CreateRequest{1280, 1024, 1, true, 0}));
  driver_.copyResult = 0;
  EXPECT_EQ(capture.CopyFromSurface(&screen), 0);
  EXPECT_EQ(driver_.requests.size(), 1u);  // the same texture again: nothing made
  EXPECT_EQ(capture.CopyFromSurface(nullptr), 1);
  EXPECT_FALSE(capture.IsCreated());
}

}  // namespace
