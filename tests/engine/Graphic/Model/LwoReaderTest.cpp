// The LightWave object reader and its mesh build, on objects made by the test writer.
#include <gtest/gtest.h>

#include "Graphic/Model/ZelModelFileLWO.h"
#include "Graphic/Model/ZelModelLists.h"
#include "Graphic/Model/ZelVertexLayout.h"
#include "BuiltModel.h"
#include "LwoWriter.h"

using namespace ZelSDK;
using namespace lwotest;
using modeltest::Built;
using modeltest::BuildModel;

namespace {

// Encodes small objects with the writer's helpers, reads them back and checks records, materials,
// vertices and index lists. BuildLayer takes the whole path of Probe, Load and Build for one
// layer, while tests that look at layers, tags or materials keep a reader of their own. Vertex
// components are found through the layout of the built vertex type, which BuildModel sets only on
// success, so the result has to be checked before components are read. The returned build is used
// after its reader is gone and must not depend on it.
Built BuildLayer(const Bytes& file, int layer = 0) {
  CModelFileLWO reader;
  EXPECT_EQ(reader.Probe(file), 0);
  EXPECT_EQ(reader.Load(file), 0);
  return BuildModel(reader, layer);
}

TEST(LwoReader, TheQuadReadsItsLayerSurfaceAndMaterial) {
  CModelFileLWO reader;
  ASSERT_EQ(reader.Load(Quad()), 0);
  EXPECT_EQ(reader.GetLayerCount(), 1);
  ASSERT_EQ(reader.GetSurfaceCount(), 1);
  const LWOSURFACE& s = reader.GetSurfaces()[0];
  EXPECT_EQ(s.name, "Default");
  EXPECT_EQ(s.alpha, 1.0f);
  EXPECT_EQ(s.red, 1.0f);
  EXPECT_EQ(s.green, 0.0f);
  MODELMATERIALDATA m = reader.GetMaterial(0);
  ASSERT_TRUE(m.material);
  const POLYGONMATERIAL& p = *m.material;
  auto same = [](const FloatColor& c, float a, float r, float g, float b) {
    return c.a == a && c.r == r && c.g == g && c.b == b;
  };
  // The surface is red, yet the diffuse colour is a grey of 0.8: the material repeats the DIFF,
  // SPEC and LUMI values in red, green and blue and leaves the surface colour out.
  EXPECT_TRUE(same(p.diffuse, 1, 0.8f, 0.8f, 0.8f));
  EXPECT_TRUE(same(p.ambient, 1, 1, 1, 1));
  EXPECT_TRUE(same(p.specular, 1, 0.25f, 0.25f, 0.25f));
  EXPECT_TRUE(same(p.emissive, 1, 0.1f, 0.1f, 0.1f));
  EXPECT_EQ(p.power, 10.0f);
  EXPECT_EQ(m.textureName, "");

  Built b = BuildLayer(Quad());
  ASSERT_EQ(b.result, 0);
  EXPECT_EQ(b.Type(), 6);
  // The 28 bytes are a position of 12, a normal of 12 and a colour of 4.
  EXPECT_EQ(b.layout.stride, 28);
  ASSERT_EQ(b.Count(), 4);
  for (int v = 0; v < 4; ++v) {
    EXPECT_EQ(b.U(v, b.layout.colour), 0xFFFFFFFFu);
    EXPECT_EQ(b.F(v, b.layout.normal), 0.0f);
    EXPECT_EQ(b.F(v, b.layout.normal + 4), 0.0f);
    // The cross product of the edges in point order points to +z for this quad; the build stores
    // the opposite direction.
    EXPECT_EQ(b.F(v, b.layout.normal + 8), -1.0f);
  }
  EXPECT_EQ(b.F(2, b.layout.position), 1.0f);
  EXPECT_EQ(b.F(2, b.layout.position + 4), 1.0f);
  ASSERT_EQ(b.data.parts.size(), 1u);
  // Both triangles have the same surface, so they share one list and their common points 0 and 2.
  EXPECT_EQ(b.Indices(0), (std::vector<uint16_t>{0, 1, 2, 0, 2, 3}));
  EXPECT_EQ(b.data.parts[0]->GetIndexSize(), 2);
  EXPECT_EQ(b.data.parts[0]->GetMaterialIndex(), 0);
  EXPECT_EQ(b.data.parts[0]->GetVerticesPerPrimitive(), 3);
  EXPECT_FALSE(b.data.bones);
}

TEST(LwoReader, TextureMapsGiveCoordinatesAndDiscontinuousOnesCopyTheVertex) {
  std::vector<Bytes> chunks = QuadChunks();
  chunks.push_back(VmapTxuv("uv", {{0, 0.0f, 0.0f}, {1, 1.0f, 0.0f}, {2, 1.0f, 1.0f}, {3, 0.0f, 0.25f}}));
  Built b = BuildLayer(Form(chunks));
  ASSERT_EQ(b.result, 0);
  EXPECT_EQ(b.Type(), 7);
  EXPECT_EQ(b.Count(), 4);
  EXPECT_EQ(b.F(3, b.layout.texture), 0.0f);
  // The vertical coordinate is flipped on the way in: 0.25 becomes 1 - 0.25 = 0.75, and the 1 of
  // point 2 becomes 0.
  EXPECT_EQ(b.F(3, b.layout.texture + 4), 0.75f);
  EXPECT_EQ(b.F(2, b.layout.texture + 4), 0.0f);

  chunks.push_back(VmadTxuv("uv", {{0, 1, 0.5f, 0.5f}}));
  b = BuildLayer(Form(chunks));
  ASSERT_EQ(b.result, 0);
  ASSERT_EQ(b.Count(), 5);
  EXPECT_EQ(b.F(4, b.layout.texture), 0.5f);
  EXPECT_EQ(b.F(4, b.layout.texture + 4), 0.5f);
  EXPECT_EQ(b.F(4, b.layout.normal + 8), -1.0f);  // the rest of vertex 0
  EXPECT_EQ(b.U(4, b.layout.colour), 0xFFFFFFFFu);
  // The entry concerns point 0 in polygon 1 only. The copy is appended as vertex 4 and replaces
  // index 0 in the second triangle, while the first keeps the original.
  EXPECT_EQ(b.Indices(0), (std::vector<uint16_t>{0, 1, 2, 4, 2, 3}));
}

TEST(LwoReader, SurfaceRunsMakeOneIndexListEach) {
  Bytes file = Form({Tags({"A", "B", "Nothing"}), Layr(0), Pnts({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}),
                     Pols("FACE", {{0, 1, 2}, {0, 2, 3}, {1, 2, 3}, {0, 1, 3}}),
                     Ptag("SURF", {{0, 0}, {1, 1}, {2, 0}, {3, 2}}), Surf("A", {}), Surf("B", {})});
  Built b = BuildLayer(file);
  ASSERT_EQ(b.result, 0);
  ASSERT_EQ(b.data.parts.size(), 4u);
  // Surface 0 appears twice because only neighbouring polygons share a list; its two runs are not
  // merged. The tag "Nothing" has no surface of that name, which gives 0xFFFF.
  const int materials[] = {0, 1, 0, 0xFFFF};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(b.data.parts[i]->GetMaterialIndex(), materials[i]);
    EXPECT_EQ(b.data.parts[i]->GetCount(), 3);
  }
  EXPECT_EQ(b.Indices(1), (std::vector<uint16_t>{0, 2, 3}));
}

TEST(LwoReader, TheColourBlockNamesTheTexture) {
  struct Case {
    const char* channel;
    uint32_t clip;
    const char* texture;
  } cases[] = {{"COLR", 1, "tex\\a.png"}, {"DIFF", 1, ""}, {"COLR", 2, ""}};
  for (const Case& c : cases) {
    std::vector<Bytes> chunks = QuadChunks();
    chunks.insert(chunks.begin(), Clip(1, "tex\\a.png"));
    // The clip went in at the front, so the last chunk is still the surface that is replaced here.
    // The texture name needs both a COLR channel and an existing clip: the DIFF block and clip 2
    // each leave it empty.
    chunks.back() = Surf("Default", {Blok(c.channel, c.clip)});
    CModelFileLWO reader;
    reader.Load(Form(chunks));
    EXPECT_EQ(reader.GetMaterial(0).textureName, c.texture) << c.channel << c.clip;
  }
}

TEST(LwoReader, BoneWeightsChooseTheVertexTypeAndFillIndicesAndWeights) {
  Built one = BuildLayer(Form(BonedChunks({1.0f})));
  ASSERT_EQ(one.result, 0);
  EXPECT_EQ(one.Type(), 9);
  // Four bytes more than the 28 of the unboned type hold the bone indices. A single influence
  // stores no weight.
  EXPECT_EQ(one.layout.stride, 32);
  // Bones count from 1, matching FindBone, and index 0 stands for no bone.
  EXPECT_EQ(one.Bone(0, 0), 1);
  EXPECT_EQ(one.Bone(1, 0), 0);  // a weight of 0 is no influence
  ASSERT_TRUE(one.data.bones);
  EXPECT_EQ(one.data.bones->FindBone("b1"), 1);
  EXPECT_EQ(one.data.bones->FindBone("b2"), -1);

  Built four = BuildLayer(Form(BonedChunks({0.5f, 0.25f, 0.125f, 0.125f})));
  ASSERT_EQ(four.result, 0);
  // Without texture coordinates, one, two and four influences give the types 9, 10 and 12; four
  // with coordinates give 16.
  EXPECT_EQ(four.Type(), 12);
  EXPECT_EQ(four.F(0, four.layout.weights), 0.5f);
  EXPECT_EQ(four.F(0, four.layout.weights + 4), 0.25f);
  EXPECT_EQ(four.F(0, four.layout.weights + 8), 0.125f);
  for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(four.Bone(0, slot), slot + 1);
  EXPECT_EQ(four.data.bones->GetCount(), 4);

  Built two = BuildLayer(Form(BonedChunks({0.75f, 0.25f})));
  ASSERT_EQ(two.result, 0);
  EXPECT_EQ(two.Type(), 10);
  EXPECT_EQ(two.F(0, two.layout.weights), 0.75f);
  EXPECT_EQ(two.Bone(0, 0), 1);
  EXPECT_EQ(two.Bone(0, 1), 2);

  EXPECT_EQ(BuildLayer(Form(BonedChunks({0.5f, 0.25f, 0.125f, 0.125f}, true))).Type(), 16);
  // A vertex has four bone slots, so a fifth influence fails the whole build instead of being
  // dropped.
  EXPECT_EQ(BuildLayer(Form(BonedChunks({0.2f, 0.2f, 0.2f, 0.2f, 0.2f}))).result, 1);

  // A bone without its weight-map tag: the layer is built without bones.
  std::vector<Bytes> chunks = BonedChunks({1.0f});
  // Index 6 follows the order in BonedChunks: tags, layer, points, the FACE and BONE polygons, the
  // BONE tags, then this one. A chunk added before it there would shift the index.
  chunks.erase(chunks.begin() + 6);  // the BNWT tags
  Built none = BuildLayer(Form(chunks));
  ASSERT_EQ(none.result, 0);
  EXPECT_EQ(none.Type(), 6);
  EXPECT_FALSE(none.data.bones);
}

TEST(LwoReader, ChunkOrderEdgeCases) {
  // TAGS before the first LAYR are kept; PNTS before it are ignored; a PTAG before any POLS is ignored.
  Bytes file = Form({Tags({"Default"}), Pnts({{9, 9, 9}}), Layr(0), Ptag("SURF", {{0, 0}}),
                     Pnts({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}), Pols("FACE", {{0, 1, 2}}), Surf("Default", {})});
  CModelFileLWO reader;
  reader.Load(file);
  ASSERT_EQ(reader.GetTags().size(), 1u);
  ASSERT_EQ(reader.GetLayers()[0].points.size(), 3u);
  // The point (9, 9, 9) from before the layer would show up here if it had been kept.
  EXPECT_EQ(reader.GetLayers()[0].points[0][0], 0.0f);
  EXPECT_TRUE(reader.GetLayers()[0].polygonLists[0].tagGroups.empty());
  MODELBUILDDATA out;
  ASSERT_EQ(reader.Build(0, out), 0);
  EXPECT_EQ(out.parts[0]->GetMaterialIndex(), 0xFFFF);  // untagged
  EXPECT_EQ(reader.Build(1, out), 1);  // a layer index equal to the layer count
  EXPECT_EQ(reader.Build(-1, out), 1);

  // The chunk after a 3-byte chunk is found right after its data, without a pad byte.
  std::vector<Bytes> chunks = QuadChunks();
  // Skipping a pad byte after the three data bytes would swallow the L of the LAYR tag that
  // follows, and the layer would be lost.
  chunks.insert(chunks.begin() + 1, Chunk("ODD!", {1, 2, 3}));
  reader.Load(Form(chunks));
  EXPECT_EQ(reader.GetLayerCount(), 1);
  // The same reader has already loaded an object with one surface, so a count of 1 also shows that
  // Load replaces the earlier content.
  EXPECT_EQ(reader.GetSurfaceCount(), 1);

  // A layer number below the count keeps the record and becomes current again; a higher one grows.
  reader.Load(Form({Layr(2, "two"), Layr(0, "zero"), Pnts({{1, 2, 3}}), Layr(2, "again"), Pnts({{4, 5, 6}})}));
  ASSERT_EQ(reader.GetLayerCount(), 3);
  // The second record for layer 2 does not rename it, but the points after that record go to it.
  // Layer 1 is never named and exists only as an empty gap.
  EXPECT_EQ(reader.GetLayers()[2].name, "two");
  EXPECT_EQ(reader.GetLayers()[2].points[0][0], 4.0f);
  EXPECT_EQ(reader.GetLayers()[0].points[0][2], 3.0f);
  EXPECT_EQ(reader.GetLayers()[1].points.size(), 0u);
}

TEST(LwoReader, LongIndicesAndLayerParents) {
  Data pols;
  // 0xFF00 is the smallest index that needs the long form, written FF 00 FF 00; 0x12345 becomes FF
  // 01 23 45. The reader has to drop the leading FF to get the number back.
  pols.Id("FACE").U2(3).VX(0).VX(0xFF00).VX(0x12345);
  CModelFileLWO reader;
  reader.Load(Form({Layr(0, "", 7), Chunk("POLS", pols)}));
  ASSERT_EQ(reader.GetLayers()[0].polygonLists.size(), 1u);
  EXPECT_EQ(reader.GetLayers()[0].polygonLists[0].polygons[0], (std::vector<uint32_t>{0, 0xFF00, 0x12345}));
  EXPECT_EQ(reader.GetLayers()[0].parent, 7);
  reader.Load(Form({Layr(0)}));
  // The writer leaves the parent field out when none is given, and the reader reports that as -1,
  // since 0 is a valid layer number.
  EXPECT_EQ(reader.GetLayers()[0].parent, -1);
}

}  // namespace
