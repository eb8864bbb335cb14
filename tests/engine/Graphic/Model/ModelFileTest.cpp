// The model file: loading through the readers into the driver's buffers, each failure and its log, the
// cache shared by name and number, device loss and reset, textures beside the model or in a pack, and
// the vertex tables.
#include <gtest/gtest.h>

#include <cstring>

#include "Auxiliary/FileIO/ZelPackFile.h"
#include "Graphic/ImageFile/ZelImageFileFactory.h"
#include "Graphic/Model/ZelModelFile.h"
#include "Graphic/Model/ZelModelFileParserFactory.h"
#include "Graphic/Model/ZelModelLists.h"
#include "Graphic/Model/ZelVertexLayout.h"
#include "Graphic/ZelTextuerImage.h"
#include "../ImageFile/ImageGenerator.h"
#include "LwoWriter.h"
#include "ModelFakeDriver.h"
#include "MqoDocuments.h"
#include "support/CapturedLog.h"
#include "support/TempDir.h"
#include "tools/ZelPackWriter.h"

using namespace ZelSDK;

namespace {

// Writes small model files into a temporary folder, loads them through CModelFile and compares the
// result with the buffers that the in-memory driver kept. The fixture installs the parser and
// image factories before a test body runs, since loading a model and its texture goes through
// them. Loaded models share one static cache, so the tests count its entries and uses as well as
// looking at single models. Device loss and reset are sent through CDeviceResource, which reaches
// the living models and their texture images. The last test stands apart and compares the vertex
// size and layout tables with literal numbers.
std::string Str(const std::vector<uint8_t>& b) { return std::string(b.begin(), b.end()); }

// The models are locals of the test bodies, so they are destroyed before TearDown takes the
// factories away and before the driver member goes.
class ModelFileTest : public ::testing::Test {
 protected:
  // Both factories are process-wide state, so they are set anew for each test instead of being
  // left over from an earlier one.
  void SetUp() override {
    ModelFileParserFactory() = std::make_shared<CModelFileParserFactory>();
    SetImageFileFactory(std::make_shared<CImageFileFactory>());
    for (int f = 0; f <= 8; ++f) driver_.accepted.insert(f);
  }
  // Undoes what outlives the fixture: the two factories and any pack a test has added. A pack left
  // behind could answer a file lookup in a later test.
  void TearDown() override {
    SetImageFileFactory(nullptr);
    ModelFileParserFactory().reset();
    CPackFileManager::GetInstance().RemoveAll();
  }
  zeltest::TempDir dir_;
  zeltest::CapturedLog log_;
  modeltest::ModelFakeDriver driver_;
};

// The results 1 to 6 follow the stages of a load: finding the file, choosing a reader, reading,
// building the numbered model, making the vertex buffer, making the index buffer.
TEST_F(ModelFileTest, EachResultWithItsLog) {
  dir_.Write("quad.lwo", Str(lwotest::Quad()));
  dir_.Write("junk.bin", "neither of the two formats");
  // The header announces five materials but one line follows, so the reader is chosen by the
  // signature and then fails in its Load, which gives result 3.
  dir_.Write("short.mqo", "Metasequoia Document\r\nMaterial 5 {\r\n\"a\"\r\n}\r\n");
  // The quad file holds model 0 alone, so number 1 fails in the build, and its log joins name and
  // number as quad.lwo-1. In the buffer logs, 28 4 6 is vertex size, count and format, and 2 6 is
  // index size and count. The last row loads the same name that failed three times before, so a
  // failure must not stay behind.
  struct Case {
    const char* name;
    int number;
    bool refuseVertices, refuseIndices;
    int result;
    const char* log;
  } cases[] = {
      {"missing.lwo", 0, false, false, 1, "missing.lwo のファイルが見つかりませんでした"},
      {"junk.bin", 0, false, false, 2, "junk.bin の読み取りクラスの作成に失敗"},
      {"short.mqo", 0, false, false, 3, "short.mqo の読み込みに失敗"},
      {"quad.lwo", 1, false, false, 4, "quad.lwo-1 の読み込みに失敗"},
      {"quad.lwo", 0, true, false, 5, "頂点バッファの作成に失敗 28 4 6 quad.lwo"},
      {"quad.lwo", 0, false, true, 6, "インデックスバッファの作成に失敗 2 6 quad.lwo"},
      {"quad.lwo", 0, false, false, 0, nullptr},
  };
  for (const Case& c : cases) {
    // The log gathers lines across the rows; without clearing, the success row would find the
    // messages of the failures.
    log_.lines.clear();
    // The driver outlives the rows, so both flags are set again in each one. A fake buffer copies
    // its flag when it is made, which is why they must be set before Load.
    driver_.refuseVertexBuffers = c.refuseVertices;
    driver_.refuseIndexBuffers = c.refuseIndices;
    CModelFile model;
    EXPECT_EQ(model.Load(c.name, c.number), c.result) << c.name;
    if (c.log) {
      ASSERT_FALSE(log_.lines.empty()) << c.name;
      EXPECT_EQ(log_.lines.back().message, c.log);
      EXPECT_EQ(log_.lines.back().path, ".\\Graphic\\Model\\ZelModelFile");
      EXPECT_FALSE(model.IsLoaded());
      EXPECT_EQ(model.GetPartCount(), 0);
      // A failed load leaves no cache entry, even when the reading succeeded and just a buffer was
      // refused.
      EXPECT_EQ(CModelFile::GetCacheSize(), 0u);
    } else {
      EXPECT_TRUE(log_.lines.empty());
      EXPECT_TRUE(model.IsLoaded());
    }
  }
}

// Reads the same bytes twice, once through CModelFile and once straight through a parser, and
// expects the buffers to hold exactly what the parser built.
TEST_F(ModelFileTest, BuffersHoldTheListsAndPartsTheirMaterials) {
  dir_.Write("quad.lwo", Str(lwotest::Quad()));
  CModelFile model;
  ASSERT_EQ(model.Load("quad.lwo", 0), 0);
  CModelFileParserFactory factory;
  std::shared_ptr<IModelFileParser> reader;
  ASSERT_EQ(factory.CreateParser(lwotest::Quad(), reader), 0);
  // CreateParser hands out an empty reader, so the bytes have to be given again to Load before
  // Build has anything to work on.
  reader->Load(lwotest::Quad());
  MODELBUILDDATA build;
  ASSERT_EQ(reader->Build(0, build), 0);

  auto vb = model.GetVertexBuffer();
  ASSERT_TRUE(vb);
  EXPECT_EQ(vb->GetVertexSize(), 28);
  EXPECT_EQ(vb->GetVertexCount(), 4);
  EXPECT_EQ(vb->GetVertexFormat(), 6);
  // Compares all 4 * 28 = 112 bytes. The fake buffer starts out filled with 0xCD, so vertices that
  // were not copied would show up as a difference.
  EXPECT_EQ(modeltest::BytesOf(vb),
            std::vector<uint8_t>(build.vertices->GetData(), build.vertices->GetData() + 4 * 28));
  ASSERT_EQ(model.GetPartCount(), 1);
  MODELPARTDATA part = model.GetPart(0);
  // Six 16-bit indices with the low byte first: 0 1 2 and 0 2 3, the two triangles of the quad.
  EXPECT_EQ(modeltest::BytesOf(part.indexBuffer), (std::vector<uint8_t>{0, 0, 1, 0, 2, 0, 0, 0, 2, 0, 3, 0}));
  ASSERT_TRUE(part.material);
  EXPECT_EQ(part.material->diffuse.r, 0.8f);
  EXPECT_FALSE(part.texture);  // a material without texture
  EXPECT_EQ(part.firstIndex, 0);
  EXPECT_EQ(part.verticesPerPrimitive, 3);
  EXPECT_EQ(model.FindBone("b1"), -1);

  // An index outside the parts, and an empty model.
  EXPECT_FALSE(model.GetPart(1).indexBuffer);
  // An index out of range on either side yields an empty part, so callers can test the buffer
  // pointer.
  EXPECT_FALSE(model.GetPart(-1).indexBuffer);
  model.Release();
  // Release returns the model to its unloaded state: number -1, empty name, no buffers, and
  // queries that still answer without a model behind them.
  EXPECT_EQ(model.GetNumber(), -1);
  EXPECT_EQ(model.GetName(), "");
  EXPECT_FALSE(model.GetVertexBuffer());
  EXPECT_EQ(model.GetPartCount(), 0);
  EXPECT_FALSE(model.GetPart(0).indexBuffer);
  EXPECT_EQ(model.FindBone("x"), -1);
}

TEST_F(ModelFileTest, PartsWithoutMaterialAndBonesFromTheBuild) {
  dir_.Write("two.mqo", mqotest::kTwoObjects);
  dir_.Write("boned.lwo", Str(lwotest::Form(lwotest::BonedChunks({1.0f}))));
  std::vector<lwotest::Bytes> untagged = lwotest::QuadChunks();
  // Polygon 0 keeps tag 0 while polygon 1 points past the tag list. The two polygons then differ
  // in material and end up in two parts.
  untagged[4] = lwotest::Ptag("SURF", {{0, 0}, {1, 5}});  // tag 5 is not there: no surface
  dir_.Write("untagged.lwo", Str(lwotest::Form(untagged)));
  CModelFile plain, boned, lwo;
  // Number 1 picks the second object of the document, whose face has no M() entry.
  ASSERT_EQ(plain.Load("two.mqo", 1), 0);
  ASSERT_EQ(plain.GetPartCount(), 1);
  EXPECT_FALSE(plain.GetPart(0).material);  // material -1
  EXPECT_FALSE(plain.GetPart(0).texture);
  ASSERT_EQ(lwo.Load("untagged.lwo", 0), 0);
  ASSERT_EQ(lwo.GetPartCount(), 2);
  EXPECT_TRUE(lwo.GetPart(0).material);
  EXPECT_FALSE(lwo.GetPart(1).material);  // material 0xFFFF
  ASSERT_EQ(boned.Load("boned.lwo", 0), 0);
  // The bone b1 has index 1, and -1 stands for a name that is not there.
  EXPECT_EQ(boned.FindBone("b1"), 1);
  EXPECT_EQ(boned.FindBone("b2"), -1);
}

TEST_F(ModelFileTest, TheCacheIsKeyedByTheLoweredNameAndTheNumber) {
  dir_.Write("two.mqo", mqotest::kTwoObjects);
  dir_.Write("tex/red.png", Str(imgtest::MakePng({}).bytes));
  {
    // The inner scope ends the life of c, which is not released by hand, so that the check after
    // it sees what destruction does.
    CModelFile a, b, c;
    ASSERT_EQ(a.Load("TWO.mqo", 0), 0);
    ASSERT_EQ(b.Load("two.MQO", 0), 0);
    ASSERT_EQ(c.Load("two.mqo", 1), 0);
    EXPECT_EQ(a.GetName(), "two.mqo");
    EXPECT_EQ(a.GetVertexBuffer(), b.GetVertexBuffer());
    EXPECT_NE(a.GetVertexBuffer(), c.GetVertexBuffer());
    // Three loads make two entries: number 0 shared by a and b, and number 1 for c. The count of
    // vertex buffers made agrees with that.
    EXPECT_EQ(CModelFile::GetCacheSize(), 2u);
    EXPECT_EQ(driver_.vertexBuffersMade, 2);
    // Two models use the entry and the count is 3, so one reference is held besides theirs. When
    // the last model lets go the entry is removed and the count reads 0, not 1.
    EXPECT_EQ(CModelFile::GetCacheUseCount("two.mqo", 0), 3);
    // The texture found as a plain file of its own name.
    ASSERT_TRUE(a.GetPart(0).texture);
    EXPECT_TRUE(a.GetPart(0).texture->IsLoaded());
    EXPECT_FALSE(a.GetPart(1).texture);

    a.Release();
    EXPECT_EQ(CModelFile::GetCacheUseCount("two.mqo", 0), 2);  // b keeps the entry
    b.Release();
    EXPECT_EQ(CModelFile::GetCacheUseCount("two.mqo", 0), 0);
    EXPECT_EQ(CModelFile::GetCacheSize(), 1u);
  }
  EXPECT_EQ(CModelFile::GetCacheSize(), 0u);  // destruction lets go as Release does
}

// Name and number must survive the loss, because the reset loads again from them.
TEST_F(ModelFileTest, ADeviceLossDropsTheBuffersAndTheResetLoadsAgainSharingTheEntry) {
  dir_.Write("quad.lwo", Str(lwotest::Quad()));
  CModelFile a, b;
  ASSERT_EQ(a.Load("quad.lwo", 0), 0);
  ASSERT_EQ(b.Load("quad.lwo", 0), 0);
  EXPECT_EQ(driver_.vertexBuffersMade, 1);
  CDeviceResource::NotifyDeviceLost();
  EXPECT_FALSE(a.IsLoaded());
  EXPECT_FALSE(b.IsLoaded());
  EXPECT_EQ(a.GetName(), "quad.lwo");
  EXPECT_EQ(b.GetNumber(), 0);
  // Both models let go of the shared entry on the loss; otherwise the reset could pick up the old
  // buffers from the cache.
  EXPECT_EQ(CModelFile::GetCacheSize(), 0u);
  CDeviceResource::NotifyDeviceReset();
  ASSERT_TRUE(a.IsLoaded());
  ASSERT_TRUE(b.IsLoaded());
  EXPECT_EQ(a.GetVertexBuffer(), b.GetVertexBuffer());
  // The first reset load makes the second buffer and the other model finds it in the cache, so the
  // total is 2 and not 3.
  EXPECT_EQ(driver_.vertexBuffersMade, 2);
  EXPECT_EQ(CModelFile::GetCacheUseCount("quad.lwo", 0), 3);
  EXPECT_EQ(CModelFile().OnDeviceReset(), 0);  // nothing to load

  // Textured parts: their images go with the loss and are made again by the reset.
  dir_.Write("two.mqo", mqotest::kTwoObjects);
  dir_.Write("tex/red.png", Str(imgtest::MakePng({}).bytes));
  CModelFile textured;
  ASSERT_EQ(textured.Load("two.mqo", 0), 0);
  // Taken after the load, so it includes the texture image. The models themselves stay registered
  // through the loss, as they have to hear the reset.
  const size_t resources = CDeviceResource::Count();
  CDeviceResource::NotifyDeviceLost();
  EXPECT_EQ(CDeviceResource::Count(), resources - 1);  // the part's texture image
  CDeviceResource::NotifyDeviceReset();
  EXPECT_EQ(CDeviceResource::Count(), resources);
  ASSERT_TRUE(textured.GetPart(0).texture);
  EXPECT_TRUE(textured.GetPart(0).texture->IsLoaded());
}

// The material names tex\red.png, and no plain file of that name exists here. The image is an
// entry of models.dat, reached through the folder name of the model.
TEST_F(ModelFileTest, ATextureOnlyInAPackIsLookedForBesideTheModel) {
  std::vector<uint8_t> pack;
  ASSERT_TRUE(zeltools::BuildPack({{"tex\\red.png", imgtest::MakePng({}).bytes, false}}, pack));
  dir_.Write("models.dat", Str(pack));
  dir_.Write("models/two.mqo", mqotest::kTwoObjects);
  ASSERT_EQ(CPackFileManager::GetInstance().AddPackFile("models.dat"), 0);
  CModelFile model;
  ASSERT_EQ(model.Load("models\\two.mqo", 0), 0);
  ASSERT_TRUE(model.GetPart(0).texture);
  EXPECT_TRUE(model.GetPart(0).texture->IsLoaded());
  // Turns each logged line into a failure, so trying the plain name first must not log when the
  // image is then found in the pack.
  for (auto& l : log_.lines) ADD_FAILURE() << l.message;

  // Missing everywhere: logged, the load goes on with the unloaded texture.
  CPackFileManager::GetInstance().RemoveAll();
  // Lets go of the cached entry, whose part holds the loaded texture; the next Load then has to
  // look for the image again.
  model.Release();
  ASSERT_EQ(model.Load("models\\two.mqo", 0), 0);
  ASSERT_TRUE(model.GetPart(0).texture);
  EXPECT_FALSE(model.GetPart(0).texture->IsLoaded());
  EXPECT_TRUE(log_.HasPrefix("models\\two.mqo モデル tex\\red.png テクスチャの読み込みに失敗"));
}

TEST(VertexLayout, SizesAndLayoutsAsTheirTables) {
  // The index is the vertex type. Type 5 has size 0, the same answer as for types outside the
  // table.
  const int sizes[] = {20, 28, 36, 16, 24, 0, 28, 36, 44, 32, 36, 40, 44, 40, 44, 48, 52};
  for (int t = 0; t <= 16; ++t) EXPECT_EQ(GetVertexSize(t), sizes[t]) << t;
  EXPECT_EQ(GetVertexSize(17), 0);
  EXPECT_EQ(GetVertexSize(-1), 0);
  // Offsets are in bytes and -1 marks a component that the type lacks. Type 12 has its position at
  // 0, three weights at 12, four bone indices at 24, normal at 28 and colour at 40, which ends at
  // 44. There is one weight fewer than bones, so type 9 with a single bone has none. Types 0 and 8
  // have a stride but no offsets, and type 40 has neither.
  struct Row {
    int type, stride, position, normal, colour, texture, weights, indices, bones;
  } rows[] = {
      {6, 28, 0, 12, 24, -1, -1, -1, -1}, {7, 36, 0, 12, 24, 28, -1, -1, -1}, {9, 32, 0, 16, 28, -1, -1, 12, 1},
      {10, 36, 0, 20, 32, -1, 12, 16, 2}, {11, 40, 0, 24, 36, -1, 12, 20, 3}, {12, 44, 0, 28, 40, -1, 12, 24, 4},
      {13, 40, 0, 16, 28, 32, -1, 12, 1}, {14, 44, 0, 20, 32, 36, 12, 16, 2}, {15, 48, 0, 24, 36, 40, 12, 20, 3},
      {16, 52, 0, 28, 40, 44, 12, 24, 4}, {8, 44, -1, -1, -1, -1, -1, -1, -1}, {0, 20, -1, -1, -1, -1, -1, -1, -1},
      {40, 0, -1, -1, -1, -1, -1, -1, -1},
  };
  for (const Row& r : rows) {
    VERTEXLAYOUT l = GetVertexLayout(r.type);
    EXPECT_EQ(l.type, r.type);
    EXPECT_EQ(l.stride, r.stride) << r.type;
    EXPECT_EQ(l.position, r.position) << r.type;
    EXPECT_EQ(l.normal, r.normal) << r.type;
    EXPECT_EQ(l.colour, r.colour) << r.type;
    EXPECT_EQ(l.texture, r.texture) << r.type;
    EXPECT_EQ(l.weights, r.weights) << r.type;
    EXPECT_EQ(l.boneIndices, r.indices) << r.type;
    EXPECT_EQ(l.bones, r.bones) << r.type;
  }
}

}  // namespace
