// The factory picks readers by the bytes, in key order, with the readers of the running edition.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "Auxiliary/ZelEdition.h"
#include "Graphic/ImageFile/ZelImageFileBMP.h"
#include "Graphic/ImageFile/ZelImageFileDDS.h"
#include "Graphic/ImageFile/ZelImageFileFactory.h"
#include "Graphic/ImageFile/ZelImageFilePNG.h"
#include "Graphic/ImageFile/ZelImageFilePSD.h"
#include "Graphic/ImageFile/ZelImageFileTarga.h"
#include "Graphic/ImageFile/ZelImageFileZGF.h"
#include "ImageGenerator.h"
#include "ImageTestUtil.h"

using namespace ZelSDK;
using namespace imgtest;

namespace {

template <class T>
bool Is(const std::shared_ptr<IImageFile>& f) {
  return dynamic_cast<T*>(f.get()) != nullptr;
}

}  // namespace

TEST(ImageFileFactory, KeysPerEditionInProbingOrder) {
  {
    ScopedEdition second(EditionId::Second);
    EXPECT_EQ(CImageFileFactory().GetKeys(), (std::vector<std::string>{"bmp", "dds", "png", "psd", "tga", "zgf"}));
  }
  {
    ScopedEdition first(EditionId::First);
    EXPECT_EQ(CImageFileFactory().GetKeys(), (std::vector<std::string>{"bmp", "dds", "png", "psd", "zgf"}));
  }
}

TEST(ImageFileFactory, ChoosesTheReaderByTheBytes) {
  ScopedEdition second(EditionId::Second);
  CImageFileFactory factory;
  std::shared_ptr<IImageFile> f;
  EXPECT_EQ(factory.CreateImageFile(MakeBmp({}).bytes, f), 0);
  EXPECT_TRUE(Is<CImageFileBMP>(f));
  EXPECT_EQ(factory.CreateImageFile(MakePng({}).bytes, f), 0);  // whatever the file was called
  EXPECT_TRUE(Is<CImageFilePNG>(f));
  EXPECT_EQ(factory.CreateImageFile(MakePsd({}).bytes, f), 0);
  EXPECT_TRUE(Is<CImageFilePSD>(f));
  EXPECT_EQ(factory.CreateImageFile(MakeZgf({}).bytes, f), 0);
  EXPECT_TRUE(Is<CImageFileZGF>(f));
  EXPECT_EQ(factory.CreateImageFile(MakeTga({}).bytes, f), 0);
  EXPECT_TRUE(Is<CImageFileTarga>(f));

  // A DDS file that also ends in a TGA footer is read as DDS: "dds" comes first.
  Bytes dds = MakeDdsUncompressed({}, false).bytes;
  Bytes footer = MakeTga({}).bytes;
  dds.insert(dds.end(), footer.end() - 26, footer.end());
  EXPECT_EQ(factory.CreateImageFile(dds, f), 0);
  EXPECT_TRUE(Is<CImageFileDDS>(f));
  // Each call makes a new reader; the prototypes never hand themselves out.
  std::shared_ptr<IImageFile> g;
  factory.CreateImageFile(dds, g);
  EXPECT_NE(f, g);
}

TEST(ImageFileFactory, NoReaderLeavesTheOutPointerAlone) {
  ScopedEdition second(EditionId::Second);
  CImageFileFactory factory;
  auto keep = std::make_shared<CImageFileBMP>();
  std::shared_ptr<IImageFile> f = keep;
  EXPECT_EQ(factory.CreateImageFile(Bytes(10, 'B'), f), 1);  // 10 bytes: too few for every probe
  EXPECT_EQ(f, keep);
  TgaSpec noFooter;
  noFooter.footer = false;
  EXPECT_EQ(factory.CreateImageFile(MakeTga(noFooter).bytes, f), 1);
  EXPECT_EQ(factory.CreateImageFile(Bytes(), f), 1);
}

TEST(ImageFileFactory, FirstEditionHasNoTgaReader) {
  ScopedEdition first(EditionId::First);
  CImageFileFactory factory;
  std::shared_ptr<IImageFile> f;
  EXPECT_EQ(factory.CreateImageFile(MakeTga({}).bytes, f), 1);
  EXPECT_EQ(factory.CreateImageFile(MakeZgf({}).bytes, f), 0);
}

TEST(ImageFileFactory, ProbeResults) {
  struct Case {
    const char* name;
    std::shared_ptr<IImageFileFormat> reader;
    Bytes bytes;
    int expect;
  };
  Bytes tga = MakeTga({}).bytes;
  Bytes tgaBadLetters = tga;
  tgaBadLetters[tgaBadLetters.size() - 10] = 'x';
  Bytes tgaBadEnd = tga;
  tgaBadEnd.back() = 1;
  Bytes png = MakePng({}).bytes;
  const Case cases[] = {
      {"bmp short", std::make_shared<CImageFileBMP>(), Bytes{'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1},
      {"bmp", std::make_shared<CImageFileBMP>(), Bytes{'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
      {"bmp other", std::make_shared<CImageFileBMP>(), Bytes(14, 'x'), 2},
      {"dds short", std::make_shared<CImageFileDDS>(), Bytes(127, ' '), 1},
      {"dds other", std::make_shared<CImageFileDDS>(), Bytes(128, ' '), 2},
      {"png short", std::make_shared<CImageFilePNG>(), Bytes(png.begin(), png.begin() + 7), 1},
      {"png", std::make_shared<CImageFilePNG>(), Bytes(png.begin(), png.begin() + 8), 0},
      {"png other", std::make_shared<CImageFilePNG>(), Bytes(8, 0x89), 2},
      {"psd short", std::make_shared<CImageFilePSD>(), Bytes{'8', 'B', 'P', 'S'}, 1},
      {"psd other", std::make_shared<CImageFilePSD>(), Bytes(26, '8'), 2},
      {"tga short", std::make_shared<CImageFileTarga>(), Bytes(tga.end() - 25, tga.end()), 1},
      {"tga footer only", std::make_shared<CImageFileTarga>(), Bytes(tga.end() - 26, tga.end()), 0},
      {"tga letters", std::make_shared<CImageFileTarga>(), tgaBadLetters, 3},
      {"tga end", std::make_shared<CImageFileTarga>(), tgaBadEnd, 4},
      {"zgf short", std::make_shared<CImageFileZGF>(), Bytes(127, 'Z'), 1},
      {"zgf other", std::make_shared<CImageFileZGF>(), Bytes(128, 'Z'), 2},
  };
  for (const Case& c : cases) EXPECT_EQ(c.reader->Probe(c.bytes), c.expect) << c.name;
}

TEST(ImageFileFactory, ProcessWideFactory) {
  auto factory = std::make_shared<CImageFileFactory>();
  SetImageFileFactory(factory);
  EXPECT_EQ(GetImageFileFactory(), factory);
  SetImageFileFactory(nullptr);
  EXPECT_EQ(GetImageFileFactory(), nullptr);
}

TEST(ImageFileFactory, ScopedLockUnlocksAtTheEnd) {
  struct Counting : CImageFileBMP {
    int locks = 0, unlocks = 0;
    int Lock(std::shared_ptr<ISurfaceBufferInfo>& info) override { ++locks; return CImageFileBMP::Lock(info); }
    int Unlock() override { ++unlocks; return 0; }
  } surface;
  surface.Create(2, 2, R8G8B8);
  {
    std::shared_ptr<ISurfaceBufferInfo> info;
    CScopedImageLock lock(&surface, info);
    EXPECT_EQ(lock.Result(), 0);
    ASSERT_TRUE(info);
    EXPECT_EQ(surface.unlocks, 0);
  }
  EXPECT_EQ(surface.locks, 1);
  EXPECT_EQ(surface.unlocks, 1);
}

TEST(ImageFileFactory, TwoThreadsLoadThroughOneFactory) {
  // The texture preloader and the main thread share the factory; each load has its own reader.
  ScopedEdition second(EditionId::Second);
  const CImageFileFactory factory;
  PngSpec pngSpec;
  pngSpec.width = 64, pngSpec.height = 48, pngSpec.colourType = PNG_COLOR_TYPE_RGBA;
  const Picture pictures[] = {MakePng(pngSpec), MakeBmp({}), MakeZgf({}), MakeTga({})};
  std::atomic<int> failures{0};
  auto work = [&](int offset) {
    for (int i = 0; i < 40; ++i) {
      const Picture& p = pictures[(i + offset) % 4];
      std::shared_ptr<IImageFile> f;
      if (factory.CreateImageFile(p.bytes, f) != 0 || f->Load(p.bytes) != 0 || ToArgb(*f) != p.expect) ++failures;
    }
  };
  std::thread other(work, 1);
  work(2);
  other.join();
  EXPECT_EQ(failures.load(), 0);
}
