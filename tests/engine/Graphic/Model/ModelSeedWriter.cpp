// Writes the model and scene fuzz seeds: run with --gtest_also_run_disabled_tests and ZEL_WRITE_MODEL_SEEDS
// set to the seed folder (tests/fuzz/seeds); the files go to its lwo, mqo and lws folders.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "LwoWriter.h"
#include "MqoDocuments.h"
#include "SceneTexts.h"

using namespace lwotest;

// Builds a set of LightWave, Metasequoia and scene inputs in memory and writes them below the
// folder named by the environment variable. The test stops at once when the variable is not set,
// before any file is touched. Regular inputs stand beside awkward ones, such as a cut file, deep
// nesting and contradictory parents, so that different branches of the readers have a starting
// point.
TEST(ModelSeeds, DISABLED_Write) {
  const char* dir = std::getenv("ZEL_WRITE_MODEL_SEEDS");
  ASSERT_NE(dir, nullptr);
  // Creates the missing folders on the way to the file. Binary mode matters: text mode on Windows
  // would change the line ends and corrupt the LightWave bytes.
  auto put = [&](const std::string& name, const std::string& bytes) {
    const std::filesystem::path path = std::filesystem::path(dir) / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
  };
  auto bytes = [](const Bytes& b) { return std::string(b.begin(), b.end()); };

  put("lwo/gen-quad.lwo", bytes(Quad()));
  std::vector<Bytes> textured = QuadChunks();
  textured.insert(textured.begin(), Clip(1, "tex\\a.png"));
  // Replaces the last chunk, so it must run before the texture maps are appended; afterwards
  // back() would be one of those.
  textured.back() = Surf("Default", {Colr(1, 0, 0), Blok("COLR", 1)});
  textured.push_back(VmapTxuv("uv", {{0, 0, 0}, {1, 1, 0}, {2, 1, 1}, {3, 0, 1}}));
  textured.push_back(VmadTxuv("uv", {{0, 1, 0.5f, 0.5f}}));
  put("lwo/gen-textured.lwo", bytes(Form(textured)));
  // The weights add up to 1: 0.5 + 0.25 + 0.125 + 0.125.
  put("lwo/gen-bones4.lwo", bytes(Form(BonedChunks({0.5f, 0.25f, 0.125f, 0.125f}, true))));
  put("lwo/gen-bones2.lwo", bytes(Form(BonedChunks({0.75f, 0.25f}))));
  put("lwo/gen-surfaces.lwo",
      bytes(Form({Tags({"A", "B"}), Layr(0), Layr(1), Pnts({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}),
                  Pols("FACE", {{0, 1, 2}, {0, 2, 3}, {1, 2, 3, 0}}), Ptag("SURF", {{0, 0}, {1, 1}, {2, 0}}),
                  Surf("A", {}), Surf("B", {})})));
  put("lwo/gen-cut.lwo", bytes(Cut(Form(textured), 150)));

  put("mqo/gen-two-objects.mqo", mqotest::kTwoObjects);
  // The object name ends in a two-byte character whose second byte is a closing brace. The faces
  // have four and five points, so both must be split into triangles.
  put("mqo/gen-quads.mqo",
      "Metasequoia Document\r\nMATERIAL 1 {\r\n\"m\" dif(0.5) tex(\"a b.png\")\r\n}\r\nObject \"\x83}\" {\r\n"
      "vertex 5 {\r\n0 0 0\r\n1 0 0\r\n1 1 0\r\n0 1 0\r\n0 0 1\r\n}\r\nface 2 {\r\n4 V(0 1 2 3) M(0) "
      "UV(0 0 1 0 1 1 0 1)\r\n5 V(0 1 2 3 4) M(0) UV(1 1 1 0 1 1 0 1 0 0)\r\n}\r\n}\r\nEof\r\n");

  put("lws/gen-scene.lws", scenetest::kScene);
  // A depth of 70 lies beyond the 64 levels that the scene reader tests accept without a log.
  put("lws/gen-deep.lws", scenetest::DeepScene(70));
  // Object b names first a and then itself as its parent.
  put("lws/gen-parents.lws",
      "LWSC\r\n3\r\nAddNullObject a\r\nAddNullObject b\r\nParentItem 10000000\r\nParentItem 10000001\r\n"
      "AddBone\r\nParentItem 40000000\r\nAddBone\r\nParentItem 40010000\r\nAddLight\r\nAddCamera\r\n"
      "ParentItem 20000000\r\nNumChannels 9\r\nChannel 4\r\n{ Envelope\r\n3\r\nKey 0 0 5 0 0 5 1 0 0\r\n"
      "Key 1 1 5 -5 1 0 0 0 0\r\nKey 2 2 0 0.5 -0.5 0.25 0 0 0\r\nBehaviors 3 4\r\n}\r\n");
}
