// The model and scene reader registries: probes in key order, fresh and empty readers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Graphic/Model/ZelModelFileParserFactory.h"
#include "Graphic/Model/ZelSceneRenderFileFactory.h"

using namespace ZelSDK;

namespace {

// Hands short byte strings to the two factories and checks which reader answers and with what
// code. A model reader is chosen by probing the bytes, while a scene reader is taken from the
// prototype map by its key and made with Create. In both cases the reader handed out must start
// empty and share nothing with the one it came from.
std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

TEST(ModelFileParserFactory, ProbesInKeyOrderAndMakesFreshReaders) {
  CModelFileParserFactory factory;
  // The LightWave rows give their length because the size field contains null bytes; built from a
  // plain literal, the string would end after FORM.
  struct Case {
    std::string bytes;
    bool accepted;
  } cases[] = {
      {std::string("FORM\0\0\0\x10LWO2....", 16), true},
      {std::string("FORM\0\0\0\x10LWOB....", 16), false},  // another FORM type
      {"FORMabcdefg", false},                              // 11 bytes: refused by the LightWave probe
      {"Metasequoia Document\r\nFormat Text Ver 1.0", true},
      {"Metasequoia", false},
      {"", false},
  };
  for (auto& c : cases) {
    std::shared_ptr<IModelFileParser> reader;
    EXPECT_EQ(factory.CreateParser(Bytes(c.bytes), reader), c.accepted ? 0 : 1) << c.bytes;
    // A refusal leaves the pointer null, so the checks inside the branch run for accepted rows
    // alone.
    EXPECT_EQ(reader != nullptr, c.accepted);
    if (reader) {
      EXPECT_EQ(reader->GetModelCount(), 0);  // fresh and empty
      EXPECT_EQ(reader->GetMaterialCount(), 0);
      EXPECT_EQ(reader->Reserved(), 0);
    }
  }
  std::shared_ptr<IModelFileParser> a, b;
  factory.CreateParser(Bytes("Metasequoia Document"), a);
  factory.CreateParser(Bytes("Metasequoia Document"), b);
  EXPECT_NE(a.get(), b.get());
}

// For LightWave, 2 means fewer than 12 bytes, 3 a wrong first tag and 4 another form type. For
// Metasequoia, 1 means too short and 2 that the signature is not at the very start.
TEST(ModelFileParserFactory, ProbeAnswersAreTheSpecifiedCodes) {
  CModelFileParserFactory factory;
  std::shared_ptr<IModelFileParser> lwo, mqo;
  factory.CreateParser(Bytes(std::string("FORM\0\0\0\x10LWO2", 12)), lwo);
  factory.CreateParser(Bytes("Metasequoia Document"), mqo);
  ASSERT_TRUE(lwo && mqo);
  EXPECT_EQ(lwo->Probe(Bytes("FORMabcdefg")), 2);
  EXPECT_EQ(lwo->Probe(Bytes("MROFabcdefgh")), 3);
  EXPECT_EQ(lwo->Probe(Bytes(std::string("FORM\0\0\0\x10LWOB", 12))), 4);
  EXPECT_EQ(mqo->Probe(Bytes("Meta")), 1);
  EXPECT_EQ(mqo->Probe(Bytes("Not a Metasequoia Document")), 2);
}

TEST(SceneRenderFileFactory, RegistersTheLightWaveScenePrototype) {
  // The registry is process-wide, so the test installs its own and resets it at the end.
  SceneRenderFileFactory() = std::make_shared<CSceneRenderFileFactory>();
  auto& protos = SceneRenderFileFactory()->Prototypes();
  ASSERT_EQ(protos.count("lws"), 1u);
  auto& lws = protos.at("lws");
  EXPECT_EQ(lws->Probe(Bytes("LWSC\r\n3\r\n")), 0);
  // The tag without a version line gives 1, and a version other than 3 gives 2.
  EXPECT_EQ(lws->Probe(Bytes("LWSC")), 1);
  EXPECT_EQ(lws->Probe(Bytes("LWSC\r\n2\r\n")), 2);
  // Create returns a raw pointer that the caller owns, hence the unique_ptr.
  std::unique_ptr<ISceneRenderFile> fresh(lws->Create());
  // Starts with three null entries, so an empty list afterwards proves that the query replaces the
  // contents and does not append.
  SceneItemList items(3);
  EXPECT_EQ(fresh->GetRootItems(items), 0);
  EXPECT_TRUE(items.empty());
  EXPECT_EQ(fresh->Load(Bytes("LWSC\r\n3\r\nAddNullObject x\r\n")), 0);
  EXPECT_EQ(fresh->GetNullItems(items), 0);
  EXPECT_EQ(items.size(), 1u);
  EXPECT_EQ(lws->GetRootItems(items), 0);
  EXPECT_TRUE(items.empty());  // the prototype stays empty
  EXPECT_EQ(lws->Probe(Bytes("LWSC\n3\n")), 2);  // line feeds alone are refused
  SceneRenderFileFactory().reset();
}

}  // namespace
