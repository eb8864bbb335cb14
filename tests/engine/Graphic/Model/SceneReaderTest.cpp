// The LightWave scene reader: items, their tree and envelopes, the models that load their object layer,
// and damaged texts.
#include <gtest/gtest.h>

#include <string>

#include "Graphic/Model/ZelEnvelopeParser.h"
#include "Graphic/Model/ZelModelFileParserFactory.h"
#include "Graphic/Model/ZelSceneItemLW.h"
#include "Graphic/Model/ZelSceneRenderFileLW.h"
#include "LwoWriter.h"
#include "ModelFakeDriver.h"
#include "SceneTexts.h"
#include "support/CapturedLog.h"
#include "support/TempDir.h"

using namespace ZelSDK;

namespace {

// Parses scene texts with CSceneRenderFileLW and inspects the lists of items by kind, the tree
// between them and the log. An object layer line also loads a real model file during Load, so the
// fixture supplies the parser factory, a driver and a folder to load from. Parent lines refer to
// items by a hexadecimal id and act on the item added last, which is why the order of lines in the
// texts matters. The last test goes one level lower and checks how text is cut into lines and
// blocks.
std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }
using scenetest::kScene;

class SceneReaderTest : public ::testing::Test {
 protected:
  // Must be in place before a scene is loaded, because its object layers choose their model reader
  // through this factory.
  void SetUp() override { ModelFileParserFactory() = std::make_shared<CModelFileParserFactory>(); }
  void TearDown() override { ModelFileParserFactory().reset(); }
  zeltest::TempDir dir_;
  zeltest::CapturedLog log_;
  modeltest::ModelFakeDriver driver_;
};

TEST_F(SceneReaderTest, ItemsTheirTreeEnvelopesAndModels) {
  dir_.Write("objects/quad.lwo", std::string(reinterpret_cast<const char*>(lwotest::Quad().data()), lwotest::Quad().size()));
  CSceneRenderFileLW scene;
  ASSERT_EQ(scene.Probe(Bytes(kScene)), 0);
  ASSERT_EQ(scene.Load(Bytes(kScene)), 0);
  EXPECT_EQ(scene.GetFramesPerSecond(), 30.0f);
  SceneItemList root, models, cameras, lights, nulls;
  scene.GetRootItems(root);
  scene.GetModelItems(models);
  scene.GetCameraItems(cameras);
  scene.GetLightItems(lights);
  scene.GetNullItems(nulls);
  ASSERT_EQ(models.size(), 1u);
  ASSERT_EQ(cameras.size(), 1u);
  ASSERT_EQ(lights.size(), 1u);
  ASSERT_EQ(nulls.size(), 1u);
  // Five kinds of item exist but the root list holds just those without a parent: the model and
  // the light.
  ASSERT_EQ(root.size(), 2u);
  EXPECT_EQ(root[0], models[0]);
  EXPECT_EQ(root[1], lights[0]);

  // The cast is unchecked and relies on GetModelItems yielding model items. The type numbers seen
  // below are 0 model, 1 bone, 2 camera, 3 light and 4 null.
  auto& model = static_cast<CSceneItemModelLW&>(*models[0]);
  EXPECT_EQ(model.GetType(), 0);
  EXPECT_TRUE(model.GetModelFile().IsLoaded());
  EXPECT_EQ(model.GetModelFile().GetPartCount(), 1);
  // Children of different kinds share one list, here the null object first and then the upper
  // bone.
  ASSERT_EQ(model.GetChildren().size(), 2u);
  EXPECT_EQ(model.GetChildren()[0], nulls[0]);
  EXPECT_EQ(nulls[0]->GetParent(), &model);
  EXPECT_EQ(nulls[0]->GetType(), 4);

  auto& upper = static_cast<CSceneItemBoneLW&>(*model.GetChildren()[1]);
  EXPECT_EQ(upper.GetType(), 1);
  EXPECT_EQ(upper.name, "Upper");
  EXPECT_EQ(upper.restPosition[1], 1.0f);
  EXPECT_EQ(upper.restDirection[0], 0.0f);   // pitch
  EXPECT_EQ(upper.restDirection[1], 90.0f);  // heading
  EXPECT_EQ(upper.restDirection[2], 0.0f);   // bank
  ASSERT_EQ(upper.GetChildren().size(), 1u);
  auto& lower = static_cast<CSceneItemBoneLW&>(*upper.GetChildren()[0]);
  EXPECT_EQ(lower.name, "Lower");
  EXPECT_EQ(lower.GetParent(), &upper);

  ASSERT_EQ(lights[0]->GetChildren().size(), 1u);
  EXPECT_EQ(lights[0]->GetChildren()[0], cameras[0]);
  EXPECT_EQ(cameras[0]->GetType(), 2);
  EXPECT_EQ(lights[0]->GetType(), 3);

  // The model's motion: x moves linearly from 0 to 10 over time 0 to 1.
  ASSERT_TRUE(model.GetEnvelope());
  EXPECT_EQ(model.GetEnvelope()->GetChannelCount(), 9);
  Matrix m;
  model.GetEnvelope()->GetTranslationMatrix(m, 0.5f);
  // Halfway through the key interval x is 0 + 0.5 * 10 = 5. The translation sits in the fourth row
  // of the matrix.
  EXPECT_FLOAT_EQ(m._41, 5.0f);
  EXPECT_FLOAT_EQ(m._42, 0.0f);
  ASSERT_TRUE(nulls[0]->GetEnvelope());
  EXPECT_NE(nulls[0]->GetEnvelope(), model.GetEnvelope());
  // An item without motion still has an envelope of its own, with no channels, so callers need not
  // test for null.
  EXPECT_EQ(nulls[0]->GetEnvelope()->GetChannelCount(), 0);
  for (auto& l : log_.lines) ADD_FAILURE() << l.message;
}

// Twelve nulls have the indices 0 to 11. The parent line acts on the last one, and its final digit
// A is 10 in hexadecimal, which is the eleventh. Read as decimal, the id would miss it. One item
// moves below another, so 11 of the 12 remain roots.
TEST_F(SceneReaderTest, AnObjectIdInHexadecimalReachesTheEleventhNull) {
  std::string text = "LWSC\r\n3\r\n";
  for (int i = 0; i < 12; ++i) text += "AddNullObject n\r\n";
  text += "ParentItem 1000000A\r\n";
  CSceneRenderFileLW scene;
  scene.Load(Bytes(text));
  SceneItemList root, nulls;
  scene.GetRootItems(root);
  scene.GetNullItems(nulls);
  ASSERT_EQ(nulls.size(), 12u);
  EXPECT_EQ(root.size(), 11u);
  EXPECT_EQ(nulls[11]->GetParent(), nulls[10].get());
  EXPECT_EQ(nulls[10]->GetChildren().size(), 1u);
}

TEST_F(SceneReaderTest, AModelThatDoesNotLoadStaysEmptyAndIsLogged) {
  dir_.Write("quad.lwo", std::string(reinterpret_cast<const char*>(lwotest::Quad().data()), lwotest::Quad().size()));
  // Layers count from 1 in the scene and models from 0 in the file. Layer 1 asks for model 0 of a
  // file that is not there; layer 0 becomes model -1, which the quad does not have.
  for (const char* line : {"LoadObjectLayer 1 missing.lwo\r\n", "LoadObjectLayer 0 quad.lwo\r\n"}) {
    log_.lines.clear();
    CSceneRenderFileLW scene;
    EXPECT_EQ(scene.Load(Bytes(std::string("LWSC\r\n3\r\n") + line)), 0);
    SceneItemList models;
    scene.GetModelItems(models);
    // The item stays in the scene although its model failed, so its children and motion would
    // still have a place.
    ASSERT_EQ(models.size(), 1u);
    EXPECT_FALSE(static_cast<CSceneItemModelLW&>(*models[0]).GetModelFile().IsLoaded());
    EXPECT_FALSE(log_.lines.empty()) << line;
  }
  // The log was cleared at the start of the last round, so this is the message for layer 0. The
  // double hyphen is the separator followed by the sign of -1.
  EXPECT_TRUE(log_.HasPrefix("quad.lwo--1 の読み込みに失敗"));
}

// Load returns 0 for every row; damage shows in the log and in the number of roots.
TEST_F(SceneReaderTest, DamagedTextsAreReadSafelyAndLoggedOnce) {
  // A refused parent leaves the item where it was: one naming itself stays a root, while b,
  // already below a, stays there when it then names itself. An index outside its list is ignored
  // without a log. Nesting is accepted at 64 levels and logged at 100, with one line for the whole
  // text. The row with the null byte gives its length of 30, so that the second AddLight is really
  // present and must not be read.
  struct Case {
    const char* what;
    std::string text;
    size_t roots, logs;
  } cases[] = {
      {"envelope lines before any item",
       "LWSC\r\n3\r\nNumChannels 9\r\nChannel 0\r\n{ Envelope\r\nKey 1 0 0 0 0 0 0 0 0\r\n}\r\nAddLight\r\n", 1, 1},
      {"a channel outside the count",
       "LWSC\r\n3\r\nAddLight\r\nNumChannels 1\r\nChannel 5\r\n{ Envelope\r\n}\r\nChannel -3\r\n{ Envelope\r\n}\r\n", 1, 1},
      {"its own parent", "LWSC\r\n3\r\nAddNullObject a\r\nParentItem 10000000\r\n", 1, 1},
      {"a bone its own parent", "LWSC\r\n3\r\nAddNullObject a\r\nAddBone\r\nParentItem 40000000\r\n", 2, 1},
      {"the parent of its parent",
       "LWSC\r\n3\r\nAddNullObject a\r\nAddNullObject b\r\nParentItem 10000000\r\nParentItem 10000001\r\n", 1, 1},
      {"parent given twice",
       "LWSC\r\n3\r\nAddLight\r\nAddLight\r\nAddCamera\r\nParentItem 20000000\r\nParentItem 20000001\r\n", 2, 1},
      {"an index outside its list", "LWSC\r\n3\r\nAddLight\r\nParentItem 20000009\r\nParentItem 9000000\r\n", 1, 0},
      {"nesting 100 deep", scenetest::DeepScene(100), 2, 1},
      {"nesting 64 deep", scenetest::DeepScene(64), 2, 0},
      {"a null byte ends the text", std::string("LWSC\r\n3\r\nAddLight\r\n\0AddLight\r\n", 30), 1, 0},
      {"parent before any item", "LWSC\r\n3\r\nParentItem 10000000\r\nAddLight\r\n", 1, 0},
  };
  for (const Case& c : cases) {
    // The expected counts are per text, so lines from the row before must be gone.
    log_.lines.clear();
    CSceneRenderFileLW scene;
    EXPECT_EQ(scene.Load(Bytes(c.text)), 0) << c.what;
    SceneItemList root;
    scene.GetRootItems(root);
    EXPECT_EQ(root.size(), c.roots) << c.what;
    EXPECT_EQ(log_.lines.size(), c.logs) << c.what;
  }
}

TEST(SceneLines, BlocksNestAndShiftJisNeverSplits) {
  const std::string text = "A 1 2\r\n{ Outer\r\n  B x\r\n  { Inner\r\n    C\r\n  }\r\n}\nD \x83}\rE\r\n";
  // The text mixes CR LF, a lone LF and a lone CR, and all three end a line. A null byte is added
  // at the end and must not produce a fifth line.
  std::vector<SCENELINE> lines = CSceneRenderFileLW::SplitSceneLines(text + std::string(1, '\0'));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].keyword, "A");
  EXPECT_EQ(lines[0].rest, "1 2");
  // A block takes the word after its opening brace as keyword, and the lines inside become its
  // children.
  EXPECT_EQ(lines[1].keyword, "Outer");
  ASSERT_EQ(lines[1].children.size(), 2u);
  EXPECT_EQ(lines[1].children[1].keyword, "Inner");
  EXPECT_EQ(lines[1].children[1].children[0].keyword, "C");
  // The brace is the second byte of a two-byte character, so it belongs to the text and closes no
  // block.
  EXPECT_EQ(lines[2].rest, "\x83}");
  EXPECT_EQ(lines[3].keyword, "E");
}

}  // namespace
