// Files written by other programs (ImageMagick, netpbm; recipe in tests/fixtures/images/make_fixtures.sh),
// all made from one 7x5 source: each must load through the factory as the same picture as the PNG of it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "Auxiliary/ZelEdition.h"
#include "Graphic/ImageFile/ZelImageFileFactory.h"
#include "ImageTestUtil.h"
#include "support/CapturedLog.h"

using namespace ZelSDK;
using namespace imgtest;

namespace {

struct Loaded {
  int createResult = -1, loadResult = -1;
  std::shared_ptr<IImageFile> file;
};

Loaded LoadFixture(const std::string& name) {
  Loaded l;
  const std::vector<unsigned char> bytes = ReadFixture(name);
  EXPECT_FALSE(bytes.empty()) << name;
  CImageFileFactory factory;
  l.createResult = factory.CreateImageFile(bytes, l.file);
  if (l.createResult == 0) l.loadResult = l.file->Load(bytes);
  return l;
}

std::vector<uint32_t> Opaque(std::vector<uint32_t> words) {
  for (uint32_t& w : words) w |= 0xFF000000u;
  return words;
}

}  // namespace

TEST(ImageFileFixtures, FilesOfOtherWritersMatchTheirSource) {
  ScopedEdition second(EditionId::Second);
  Loaded reference = LoadFixture("png32.png");
  ASSERT_EQ(reference.loadResult, 0);
  const std::vector<uint32_t> rgba = ToArgb(*reference.file);
  ASSERT_EQ(rgba.size(), 35u);
  const std::vector<uint32_t> rgb = Opaque(rgba);
  struct Case {
    const char* name;
    int format;
    bool alpha;
  };
  const Case cases[] = {
      {"png24.png", R8G8B8, false},       {"png8.png", P8_X8R8G8B8, false},
      {"bmp3-24.bmp", R8G8B8, false},     {"bmp3-32.bmp", A8R8G8B8, true},
      {"bmp-v5-32.bmp", A8R8G8B8, true},  {"bmp3-8.bmp", P8_X8R8G8B8, false},
      {"netpbm-24.bmp", R8G8B8, false},   {"netpbm-8.bmp", P8_X8R8G8B8, false},
      {"tga-24.tga", R8G8B8, false},      {"tga-32.tga", A8R8G8B8, true},
      {"psd-raw.psd", R8G8B8, false},     {"psd-rle.psd", R8G8B8, false},
      {"psd-alpha.psd", A8R8G8B8, true},  {"dds-argb.dds", A8R8G8B8, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Loaded l = LoadFixture(c.name);
    ASSERT_EQ(l.createResult, 0);
    ASSERT_EQ(l.loadResult, 0);
    EXPECT_EQ(l.file->GetWidth(), 7);
    EXPECT_EQ(l.file->GetHeight(), 5);
    EXPECT_EQ(l.file->GetFormat(), c.format);
    EXPECT_EQ(FirstDifference(ToArgb(*l.file), c.alpha ? rgba : rgb), -1);
  }
}

TEST(ImageFileFixtures, BlockCompressedFilesDecodeCloseToTheirSource) {
  Loaded reference = LoadFixture("png32.png");
  const std::vector<uint32_t> rgba = ToArgb(*reference.file);
  for (const char* name : {"dds-dxt1.dds", "dds-dxt5.dds"}) {
    SCOPED_TRACE(name);
    Loaded l = LoadFixture(name);
    ASSERT_EQ(l.loadResult, 0);
    EXPECT_EQ(l.file->GetFormat(), name[7] == '1' ? DXT1 : DXT5);
    const std::vector<uint32_t> got = ToArgb(*l.file);
    ASSERT_EQ(got.size(), rgba.size());
    // The 7x5 source is noise, the worst case for 4x4 blocks: the mean error stays small, and a wrong
    // block layout (blocks in the wrong places) would make it large.
    long error = 0;
    for (size_t i = 0; i < got.size(); ++i)
      for (int shift : {0, 8, 16}) error += std::abs(int((got[i] >> shift) & 255) - int((rgba[i] >> shift) & 255));
    EXPECT_LT(error / long(got.size() * 3), 40);
  }
}

TEST(ImageFileFixtures, VariantsTheReadersRefuse) {
  ScopedEdition second(EditionId::Second);
  zeltest::CapturedLog log;
  struct Case {
    const char* name;
    int code;
  };
  const Case cases[] = {
      {"png-grey.png", 4},   {"png-interlaced.png", 3}, {"png-16bit.png", 2}, {"bmp3-8-rle.bmp", 6},
      {"bmp3-4.bmp", 6},     {"tga-rle.tga", 3},        {"psd-grey.psd", 3},  {"psd-16bit.psd", 4},
  };
  for (const Case& c : cases) {
    Loaded l = LoadFixture(c.name);
    ASSERT_EQ(l.createResult, 0) << c.name;
    EXPECT_EQ(l.loadResult, c.code) << c.name;
  }
}
