// Picture textures on the Direct3D 9 stand-in: loading into the device's best format, the shared cache
// by name, the rules that free a cached texture, failures, device resets and two loading threads.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "Graphic/ZelBackBuffer.h"
#include "Graphic/ZelTextuerImage.h"
#include "ImageFile/ImageGenerator.h"
#include "TextuerDevice.h"

using namespace ZelSDK;

namespace {

std::string Str(const imgtest::Bytes& b) { return std::string(b.begin(), b.end()); }

imgtest::Picture Png(int width, int height, int colourType = PNG_COLOR_TYPE_RGB) {
  imgtest::PngSpec spec;
  spec.width = width, spec.height = height, spec.colourType = colourType;
  return imgtest::MakePng(spec);
}

class TextuerImageTest : public textest::TextuerDeviceTest {
 protected:
  // The picture's own rectangle of a 32-bit texture, as A8R8G8B8 words.
  std::vector<uint32_t> PictureOf(const CTextuerImage& image) {
    return Pixels32(image.GetTextuerBuffer().get(), image.GetWidth(), image.GetHeight());
  }
  zeltest::CapturedLog log_;
};

TEST_F(TextuerImageTest, PicturesLoadIntoTheFormatTheDeviceTakesWithTheirOwnSizeKept) {
  struct Case {
    int colourType;
    bool prefer16;
    int format;  // the texture's
  } cases[] = {
      {PNG_COLOR_TYPE_RGB, false, 0},   // R8G8B8 and X8R8G8B8 are no picture textures here
      {PNG_COLOR_TYPE_RGBA, false, 0},
      {PNG_COLOR_TYPE_RGB, true, 4},
      {PNG_COLOR_TYPE_RGBA, true, 3},
      {PNG_COLOR_TYPE_PALETTE, true, 0},
  };
  for (const Case& c : cases) {
    driver_->Set16BitTexture(c.prefer16);
    const imgtest::Picture png = Png(37, 21, c.colourType);
    dir_.Write("pic.png", Str(png.bytes));
    CTextuerImage image;
    ASSERT_EQ(image.Load("pic.png"), 0);
    EXPECT_TRUE(image.IsLoaded());
    EXPECT_EQ(image.GetWidth(), 37);
    EXPECT_EQ(image.GetHeight(), 21);
    EXPECT_EQ(image.GetName(), "pic.png");
    const auto& tex = image.GetTextuerBuffer();
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->GetFormat(), c.format) << c.colourType << " " << c.prefer16;
    EXPECT_EQ(tex->GetWidth(), 64);
    EXPECT_EQ(tex->GetHeight(), 32);
    if (c.format == 0) {
      EXPECT_EQ(PictureOf(image), png.expect) << c.colourType;
    }
  }
}

TEST_F(TextuerImageTest, OneTexturePerNameWhateverTheCaseOfItsLetters) {
  std::filesystem::create_directories("bg");
  const imgtest::Picture png = Png(5, 4);
  dir_.Write("bg/a.png", Str(png.bytes));
  CTextuerImage first, second;
  ASSERT_EQ(first.Load("bg\\a.png"), 0);
  std::filesystem::remove("bg/a.png");  // the second load must not read the file again
  ASSERT_EQ(second.Load("BG\\A.PNG"), 0);
  EXPECT_EQ(second.GetTextuerBuffer(), first.GetTextuerBuffer());
  EXPECT_EQ(second.GetName(), "BG\\A.PNG");
  EXPECT_EQ(second.GetWidth(), 5);
  EXPECT_EQ(CTextuerImage::GetCacheCount(), 1u);

  // Only ASCII letters fold: the second byte of "ア" (0x83 0x41) is no letter, so "ヂ" (0x83 0x61) is
  // another picture.
  const imgtest::Picture other = Png(3, 2, PNG_COLOR_TYPE_RGBA);
  // On disk the names are UTF-8; the engine speaks Shift-JIS.
  dir_.Write(reinterpret_cast<const char*>(u8"ア.png"), Str(png.bytes));
  dir_.Write(reinterpret_cast<const char*>(u8"ヂ.png"), Str(other.bytes));
  CTextuerImage a, di;
  ASSERT_EQ(a.Load("ア.png"), 0);
  ASSERT_EQ(di.Load("ヂ.png"), 0);
  EXPECT_NE(a.GetTextuerBuffer(), di.GetTextuerBuffer());
  EXPECT_EQ(di.GetWidth(), 3);
  EXPECT_EQ(PictureOf(di), other.expect);
  EXPECT_EQ(CTextuerImage::GetCacheCount(), 3u);
}

TEST_F(TextuerImageTest, TheLastImageOfANameFreesItsTextureAndALaterLoadDecodesAgain) {
  dir_.Write("a.png", Str(Png(4, 4).bytes));
  CTextuerImage first, second;
  ASSERT_EQ(first.Load("a.png"), 0);
  ASSERT_EQ(second.Load("A.png"), 0);
  std::weak_ptr<ITextuerBuffer> texture = first.GetTextuerBuffer();
  first.Release();
  EXPECT_FALSE(first.IsLoaded());
  EXPECT_EQ(first.GetName(), "");
  EXPECT_EQ(first.GetTextuerBuffer(), nullptr);
  EXPECT_EQ(CTextuerImage::GetCacheCount(), 1u);
  EXPECT_FALSE(texture.expired());
  second.Release();
  EXPECT_EQ(CTextuerImage::GetCacheCount(), 0u);
  EXPECT_TRUE(texture.expired());

  // A new picture under the old name shows: nothing of the old one was kept.
  const imgtest::Picture changed = Png(6, 2, PNG_COLOR_TYPE_RGBA);
  dir_.Write("a.png", Str(changed.bytes));
  ASSERT_EQ(first.Load("a.png"), 0);
  EXPECT_EQ(first.GetWidth(), 6);
  EXPECT_EQ(PictureOf(first), changed.expect);

  // Copies share the picture and hold it as images of their own; assignment lets go of the old picture,
  // and a destroyed copy lets go of its share.
  dir_.Write("b.png", Str(Png(2, 2).bytes));
  {
    CTextuerImage copy(first);
    EXPECT_EQ(copy.GetTextuerBuffer(), first.GetTextuerBuffer());
    EXPECT_EQ(copy.GetName(), "a.png");
    EXPECT_EQ(copy.GetWidth(), 6);
    CTextuerImage b;
    ASSERT_EQ(b.Load("b.png"), 0);
    EXPECT_EQ(CTextuerImage::GetCacheCount(), 2u);
    b = copy;
    EXPECT_EQ(CTextuerImage::GetCacheCount(), 1u);  // b.png had no other image
    EXPECT_EQ(b.GetName(), "a.png");
    first.Release();
  }
  EXPECT_EQ(CTextuerImage::GetCacheCount(), 0u);
}

TEST_F(TextuerImageTest, EachFailureIsLoggedWithTheNameAndLeavesTheImageEmpty) {
  const imgtest::Bytes png = Png(8, 8).bytes;
  imgtest::DdsSpec luminance;
  luminance.flags = 0x20000, luminance.bits = 8, luminance.r = 0xFF, luminance.g = 0, luminance.b = 0;
  const imgtest::Bytes dds = imgtest::MakeDdsHeader(luminance);  // no pixels follow an unknown format
  dir_.Write("garbage.png", std::string(64, 'x'));
  dir_.Write("cut.png", Str(imgtest::Bytes(png.begin(), png.begin() + 60)));
  dir_.Write("lum.dds", Str(dds));
  dir_.Write("good.png", Str(png));
  struct Case {
    const char* name;
    int result;
    std::string message;
  } cases[] = {
      {"missing.png", 1, "missing.png のファイルが見つかりませんでした"},
      {"garbage.png", 2, "garbage.png の読み取りクラスの作成に失敗"},
      {"cut.png", 3, "cut.png の読み込みに失敗 "},
      {"lum.dds", 4, "lum.dds のテクスチャバッファの作成に失敗"},
  };
  for (const Case& c : cases) {
    CTextuerImage image;
    ASSERT_EQ(image.Load("good.png"), 0);
    log_.lines.clear();
    EXPECT_EQ(image.Load(c.name), c.result) << c.name;
    int mine = 0;
    for (const zeltest::LogLine& l : log_.lines)
      mine += l.path == ".\\Graphic\\ZelTextuerImage" && l.message.compare(0, c.message.size(), c.message) == 0;
    EXPECT_EQ(mine, 1) << c.name;
    EXPECT_FALSE(image.IsLoaded());
    EXPECT_EQ(image.GetTextuerBuffer(), nullptr);
    EXPECT_EQ(image.GetName(), "");
    EXPECT_EQ(image.GetHeight(), 0);
    EXPECT_EQ(CTextuerImage::GetCacheCount(), 0u) << c.name;  // good.png went with the image
  }
}

TEST_F(TextuerImageTest, PictureTexturesKeepTheirPixelsOverAScreenModeChange) {
  const imgtest::Picture png = Png(30, 20, PNG_COLOR_TYPE_RGBA);
  dir_.Write("keep.png", Str(png.bytes));
  CTextuerImage image;
  ASSERT_EQ(image.Load("keep.png"), 0);
  ITextuerBuffer* before = image.GetTextuerBuffer().get();
  ChangeScreenMode(800, 600);
  EXPECT_TRUE(image.IsLoaded());
  EXPECT_EQ(image.GetTextuerBuffer().get(), before);
  EXPECT_EQ(PictureOf(image), png.expect);
  // The texture still draws after the reset: a 1:1 quad of it lands on the back buffer.
  driver_->SetLighting(false);
  driver_->SetCullMode(0);
  driver_->SetAlphaBlend(false);
  driver_->ClearTarget(Color{0, 0, 0, 255}, nullptr, 0);
  ASSERT_EQ(driver_->BeginScene(), 0);
  const Color white{255, 255, 255, 255};
  ASSERT_EQ(driver_->DrawTexture2D(Vector2{10, 10}, image.GetTextuerBuffer().get(), Rect{0, 0, 30, 20}, Vector2{0, 0},
                                   white, white, white, white),
            0);
  driver_->EndScene();
  std::shared_ptr<ISurfaceBuffer> bb;
  driver_->GetBackBuffer()->GetSurface(bb, 0);
  std::shared_ptr<ISurfaceBufferInfo> info;
  ASSERT_EQ(bb->Lock(info), 0);
  const uint32_t got = reinterpret_cast<const uint32_t*>(info->GetRow(10 + 7))[10 + 5];
  bb->Unlock();
  EXPECT_EQ(got & 0xFFFFFF, png.expect[7 * 30 + 5] & 0xFFFFFF);
}

TEST_F(TextuerImageTest, TwoThreadsLoadingAndReleasingTheSameNamesAtOnceKeepTheCacheWhole) {
  constexpr int kNames = 6;
  constexpr int kRounds = 150;
  std::vector<imgtest::Picture> pictures;
  for (int i = 0; i < kNames; ++i) {
    pictures.push_back(Png(8 + i * 5, 4 + i * 3, i % 2 ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB));
    dir_.Write("p" + std::to_string(i) + ".png", Str(pictures.back().bytes));
  }
  std::atomic<int> failures{0};
  // Each thread loads names in its own order (upper case on one of them), keeps some images, copies and
  // releases others, and checks every picture's size and a pixel.
  auto work = [&](int seed, bool upper) {
    std::vector<CTextuerImage> kept(kNames);
    for (int round = 0; round < kRounds; ++round) {
      const int i = (round * (seed * 2 + 1) + seed) % kNames;
      std::string name = "p" + std::to_string(i) + (upper ? ".PNG" : ".png");
      CTextuerImage image;
      if (image.Load(name) != 0 || image.GetWidth() != pictures[i].width || image.GetHeight() != pictures[i].height ||
          !image.GetTextuerBuffer() || image.GetTextuerBuffer()->GetFormat() != 0) {
        ++failures;
        continue;
      }
      if (round % 7 == 0) {
        std::vector<uint32_t> px = Pixels32(image.GetTextuerBuffer().get(), image.GetWidth(), image.GetHeight());
        if (px != pictures[i].expect) ++failures;
      }
      if (round % 3 == 0) kept[i] = image;
      if (round % 5 == 0) kept[(i + 1) % kNames].Release();
      CTextuerImage copy(image);
      image.Release();
      if (!copy.IsLoaded()) ++failures;
    }
  };
  std::thread second(work, 1, true);
  work(2, false);
  second.join();
  EXPECT_EQ(failures.load(), 0);
  EXPECT_TRUE(log_.lines.empty());
  // Every image is gone: so is every entry.
  EXPECT_EQ(CTextuerImage::GetCacheCount(), 0u);
}

}  // namespace

TEST_F(TextuerImageTest, ReloadReadsTheFileAgainAndUnloadLetsGoOfEverything) {
  CTextuerImage image;
  EXPECT_EQ(image.Reload(), 0);  // no name: nothing to do
  EXPECT_FALSE(image.IsLoaded());

  dir_.Write("r.png", Str(Png(4, 4).bytes));
  ASSERT_EQ(image.Load("r.png"), 0);
  const imgtest::Picture changed = Png(6, 2, PNG_COLOR_TYPE_RGBA);
  dir_.Write("r.png", Str(changed.bytes));
  EXPECT_EQ(image.Reload(), 0);  // the only image of the name: the file is decoded again
  EXPECT_EQ(image.GetName(), "r.png");
  EXPECT_EQ(image.GetWidth(), 6);
  EXPECT_EQ(PictureOf(image), changed.expect);
  EXPECT_EQ(CTextuerImage::GetCacheCount(), 1u);

  std::filesystem::remove(dir_.path() / "r.png");
  EXPECT_EQ(image.Reload(), 1);  // the load's own failure, logged
  EXPECT_FALSE(image.IsLoaded());
  EXPECT_EQ(CTextuerImage::GetCacheCount(), 0u);

  dir_.Write("r.png", Str(changed.bytes));
  ASSERT_EQ(image.Load("r.png"), 0);
  std::weak_ptr<ITextuerBuffer> texture = image.GetTextuerBuffer();
  image.Unload();
  EXPECT_FALSE(image.IsLoaded());
  EXPECT_EQ(image.GetName(), "");
  EXPECT_EQ(image.GetTextuerBuffer(), nullptr);
  EXPECT_TRUE(texture.expired());
  EXPECT_EQ(CTextuerImage::GetCacheCount(), 0u);
  EXPECT_EQ(image.Reload(), 0);  // the name went with it
  EXPECT_FALSE(image.IsLoaded());
}
