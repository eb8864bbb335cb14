// Damaged LightWave objects and Metasequoia documents: each gives a failure code or a smaller model, and
// every index of a build names a vertex of it.
#include <gtest/gtest.h>

#include <string>

#include "Graphic/Model/ZelModelFileLWO.h"
#include "Graphic/Model/ZelModelFileMQO.h"
#include "LwoWriter.h"
#include "MqoDocuments.h"
#include "fuzz/ModelBuildCheck.h"

using namespace ZelSDK;
using namespace lwotest;

namespace {

// Runs the two readers over chosen kinds of damage, over each possible truncation and over sizes
// next to the vertex limit. ReadLwo loads an object, builds its first layer and condenses the
// result into this struct, which the case table compares field by field. Successful builds there
// also pass through CheckBuild, while the truncation loops hand their bytes to BuildEveryModel and
// compare nothing themselves. The limit is 65,536 vertices, the most a 16-bit index can address.
// Part and vertex counts keep -1 when the build fails.
struct Outcome {
  int layers, surfaces, tags;
  int build;       // Build(0)
  int parts = -1;  // when built
  int vertices = -1;
};

Outcome ReadLwo(const Bytes& file) {
  CModelFileLWO reader;
  // Load has to return 0 for each damaged object used here, even the one left without layers. The
  // damage shows in the counts and in the result of Build.
  EXPECT_EQ(reader.Load(file), 0);
  Outcome o{reader.GetLayerCount(), reader.GetSurfaceCount(), int(reader.GetTags().size()), 0};
  MODELBUILDDATA build;
  o.build = reader.Build(0, build);
  if (o.build == 0) {
    zelfuzz::CheckBuild(build);
    o.parts = int(build.parts.size());
    o.vertices = build.vertices->GetCount();
  }
  return o;
}

TEST(HostileLwo, DamagedChunksEndTheirLevel) {
  const Bytes quad = Quad();
  std::vector<Bytes> longPoints = QuadChunks();
  // Twelve bytes of data claim to be 100000, so reading ends at this chunk. The layer before it
  // stays, the surface after it is lost, and the layer builds with no vertices.
  longPoints[2] = Chunk("PNTS", Data().F4(0).F4(0).F4(0), 100000);
  std::vector<Bytes> cutTag = QuadChunks();
  cutTag[0] = Chunk("TAGS", {'D', 'e', 'f'});  // no terminator
  std::vector<Bytes> cutSurface = QuadChunks();
  cutSurface[5] = Chunk("SURF", {'D', 'e'});
  Data cutIndex;
  // A first byte of 0xFF announces a four-byte index, of which three bytes are missing here.
  cutIndex.Id("FACE").U2(3).VX(0).VX(1).VX(2).U2(3).VX(0).VX(2).U1(0xFF);  // second polygon's last VX cut
  std::vector<Bytes> cutPolygon = QuadChunks();
  cutPolygon[3] = Chunk("POLS", cutIndex);
  std::vector<Bytes> badPoint = QuadChunks();
  // Point 9 does not exist among the four points, and the last polygon has only two corners.
  badPoint[3] = Pols("FACE", {{0, 1, 2}, {0, 2, 9}, {0, 1}});
  std::vector<Bytes> badTags = QuadChunks();
  // Polygon 0 names tag 7 of a single tag, polygon 5 does not exist and polygon 1 is tagged
  // correctly. The two triangles thus differ in surface, and the build has two parts.
  badTags[4] = Ptag("SURF", {{0, 7}, {5, 0}, {1, 0}});
  std::vector<Bytes> badMaps = QuadChunks();
  badMaps.push_back(VmapTxuv("uv", {{9, 1, 1}, {0x123456, 1, 1}}));
  // Only the last entry names both an existing point and an existing polygon. It makes one vertex
  // copy, hence five vertices in the expected row.
  badMaps.push_back(VmadTxuv("uv", {{9, 0, 1, 1}, {0, 9, 1, 1}, {0, 1, 0.5f, 0.5f}}));
  badMaps.push_back(Pols("BONE", {{0, 1}}));
  badMaps.push_back(Ptag("BONE", {{0, 0}, {3, 0}}));
  badMaps.push_back(Ptag("BNWT", {{0, 9}}));  // a tag that is not there: no bones
  badMaps.push_back(VmapWght("w", {{99, 1.0f}}));
  Data subLength;
  subLength.S0("Default").S0("").Raw(Sub("DIFF", Data().F4(0.5f), 200));
  std::vector<Bytes> longSub = QuadChunks();
  longSub[5] = Chunk("SURF", subLength);
  std::vector<Bytes> cutFloat = QuadChunks();
  cutFloat[5] = Surf("Default", {Sub("DIFF", {0x3F, 0x00})});

  // The FORM length 4 + 16 + 26 covers the type, the TAGS chunk (8 + 8 bytes) and the LAYR chunk
  // (8 + 18 bytes). Points, polygons and surface lie past it, so the layer is there but builds
  // empty.
  struct Case {
    const char* what;
    Bytes file;
    Outcome expected;
  } cases[] = {
      {"the quad", quad, {1, 1, 1, 0, 1, 4}},
      {"a FORM length past the bytes", Form(QuadChunks(), "LWO2", 100000), {1, 1, 1, 0, 1, 4}},
      {"a FORM length that ends after LAYR", Form(QuadChunks(), "LWO2", 4 + 16 + 26), {1, 0, 1, 0, 0, 0}},
      {"a FORM length below its type", Form(QuadChunks(), "LWO2", 2), {0, 0, 0, 1}},
      {"a chunk length past its FORM", Form(longPoints), {1, 0, 1, 0, 0, 0}},
      {"a string cut at its chunk's end", Form(cutTag), {1, 1, 0, 0, 1, 4}},
      {"a surface name cut", Form(cutSurface), {1, 0, 1, 0, 1, 4}},
      {"a VX cut at its chunk's end", Form(cutPolygon), {1, 1, 1, 0, 1, 4}},
      {"point indices outside the layer", Form(badPoint), {1, 1, 1, 0, 1, 4}},
      {"tag and polygon indices outside", Form(badTags), {1, 1, 1, 0, 2, 4}},
      {"map entries outside the layer", Form(badMaps), {1, 1, 1, 0, 1, 5}},
      {"a sub-chunk length past its chunk", Form(longSub), {1, 1, 1, 0, 1, 4}},
      {"a float cut at its sub-chunk's end", Form(cutFloat), {1, 1, 1, 0, 1, 4}},
  };
  CModelFileLWO reader;
  reader.Load(Form(cutFloat));
  // The two bytes present would begin the float 0.5 (3F 00 00 00); the surface keeps its default
  // of 1 instead.
  EXPECT_EQ(reader.GetSurfaces()[0].diffuse, 1.0f);  // the cut value is not taken
  for (const Case& c : cases) {
    Outcome o = ReadLwo(c.file);
    EXPECT_EQ(o.layers, c.expected.layers) << c.what;
    EXPECT_EQ(o.surfaces, c.expected.surfaces) << c.what;
    EXPECT_EQ(o.tags, c.expected.tags) << c.what;
    EXPECT_EQ(o.build, c.expected.build) << c.what;
    // After a failed build the part and vertex counts mean nothing, so those rows leave them out.
    if (c.expected.build == 0) {
      EXPECT_EQ(o.parts, c.expected.parts) << c.what;
      EXPECT_EQ(o.vertices, c.expected.vertices) << c.what;
    }
  }
}

TEST(HostileLwo, EveryCutOfAFullObjectReadsSafely) {
  std::vector<Bytes> chunks = BonedChunks({0.5f, 0.5f}, true);
  chunks.push_back(VmadTxuv("uv", {{0, 0, 0.5f, 0.5f}}));
  chunks.push_back(Clip(1, "a.png"));
  chunks.push_back(Surf("s", {Colr(1, 1, 1), Blok("COLR", 1)}));
  const Bytes full = Form(chunks);
  // The bound is inclusive, so the uncut object is read as well. A new reader for each length
  // keeps one cut from leaving state for the next.
  for (size_t n = 0; n <= full.size(); ++n) {
    CModelFileLWO reader;
    zelfuzz::BuildEveryModel(reader, full.data(), n);
  }
}

TEST(HostileLwo, TooManyVerticesAndTheLastLayerNumber) {
  std::vector<std::array<float, 3>> points(65537, {0, 0, 0});
  EXPECT_EQ(ReadLwo(Form({Layr(0), Pnts(points)})).build, 1);
  points.resize(65536);
  EXPECT_EQ(ReadLwo(Form({Layr(0), Pnts(points)})).build, 0);
  // Copies count too: 65,536 points and one discontinuous coordinate.
  EXPECT_EQ(ReadLwo(Form({Layr(0), Pnts(points), Pols("FACE", {{0, 1, 2}}), VmapTxuv("uv", {}),
                          VmadTxuv("uv", {{0, 0, 1, 1}})}))
                .build,
            1);
  CModelFileLWO reader;
  // 65535 is the largest number the 16-bit layer field holds. The records run from 0 to that
  // number, giving 65,536 layers, and the empty last one still builds.
  reader.Load(Form({Layr(65535)}));
  EXPECT_EQ(reader.GetLayerCount(), 65536);
  MODELBUILDDATA out;
  EXPECT_EQ(reader.Build(65535, out), 0);
}

TEST(HostileMqo, DamagedDocumentsAndLargeObjects) {
  // Every cut of the sample document reads and builds safely.
  const std::string doc = mqotest::kTwoObjects;
  for (size_t n = 0; n <= doc.size(); ++n) {
    CModelFileMQO reader;
    zelfuzz::BuildEveryModel(reader, reinterpret_cast<const uint8_t*>(doc.data()), n);
  }
  // The face count is fixed at 2, so each case has to supply exactly two face lines with their
  // line ends.
  auto big = [](size_t vertices, const char* face) {
    std::string d = "Metasequoia Document\r\nObject \"o\" {\r\nvertex " + std::to_string(vertices) + " {\r\n";
    for (size_t i = 0; i < vertices; ++i) d += "0 0 0\r\n";
    return d + "}\r\nface 2 {\r\n" + face + "}\r\n}\r\nEof\r\n";
  };
  // In the third case vertex 0 has the coordinates (0, 0) in one face and (1, 1) in the other. It
  // needs a copy, which makes 65,537 vertices.
  struct Case {
    size_t vertices;
    const char* faces;
    int build;
  } cases[] = {
      {65537, "3 V(0 1 2)\r\n3 V(0 1 2)\r\n", 1},
      {65536, "3 V(0 1 2)\r\n3 V(0 1 2)\r\n", 0},
      {65536, "3 V(0 1 2) M(0) UV(0 0 0 0 0 0)\r\n3 V(0 1 2) M(0) UV(1 1 0 0 0 0)\r\n", 1},  // one copy too many
      {3, "3 V(0 1 2) M(0) UV(nan nan 0 0 0 0)\r\n3 V(0 1 2) M(0) UV(nan nan 0 0 0 0)\r\n", 0},
  };
  for (const Case& c : cases) {
    CModelFileMQO reader;
    // An object that is too large still loads; the vertex limit applies in Build.
    ASSERT_EQ(reader.Load(mqotest::Bytes(big(c.vertices, c.faces))), 0);
    MODELBUILDDATA out;
    EXPECT_EQ(reader.Build(0, out), c.build) << c.vertices << c.faces;
    if (c.build == 0) zelfuzz::CheckBuild(out);
  }
}

}  // namespace
