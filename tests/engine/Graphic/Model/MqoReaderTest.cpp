// The Metasequoia reader: materials, objects, the build of vertices with copies for texture seams, and
// material runs.
#include <gtest/gtest.h>

#include "Graphic/Model/ZelModelFileMQO.h"
#include "Graphic/Model/ZelModelLists.h"
#include "Graphic/Model/ZelVertexLayout.h"
#include "BuiltModel.h"
#include "MqoDocuments.h"

using namespace ZelSDK;
using modeltest::Built;
using mqotest::Bytes;

namespace {

// Feeds whole documents to CModelFileMQO and checks first what Load keeps, then what Build makes
// of one object. Load has to come first, since Build takes its object from the reader by number.
// The helper here passes both to BuildModel, whose result carries the return code, the built lists
// and the layout used to find a component inside a vertex. Expected index lists are written out in
// full, because they show at once how faces are split and which vertices are copied.
Built BuildObject(CModelFileMQO& reader, int object) { return modeltest::BuildModel(reader, object); }

TEST(MqoReader, MaterialsAndObjects) {
  CModelFileMQO reader;
  ASSERT_EQ(reader.Probe(Bytes(mqotest::kTwoObjects)), 0);
  ASSERT_EQ(reader.Load(Bytes(mqotest::kTwoObjects)), 0);
  ASSERT_EQ(reader.GetMaterialCount(), 2);
  ASSERT_EQ(reader.GetModelCount(), 2);
  EXPECT_EQ(reader.GetMaterials()[1].name, "blue");
  EXPECT_EQ(reader.GetObjects()[0].name, "quad");
  EXPECT_EQ(reader.GetObjects()[0].colour[0], 1.0f);
  MODELMATERIALDATA red = reader.GetMaterial(0);
  EXPECT_EQ(red.textureName, "tex\\red.png");
  ASSERT_TRUE(red.material);
  const POLYGONMATERIAL& m = *red.material;
  // The dif factor fills the channels by itself and is not multiplied by the colour: col has blue
  // 0, yet diffuse.b is 0.8.
  EXPECT_EQ(m.diffuse.a, 0.8f);
  EXPECT_EQ(m.diffuse.b, 0.8f);
  EXPECT_EQ(m.ambient.r, 0.6f);
  EXPECT_EQ(m.specular.g, 0.2f);
  EXPECT_EQ(m.emissive.a, 0.1f);
  EXPECT_EQ(m.power, 5.0f);
  EXPECT_EQ(reader.GetMaterial(1).textureName, "");

  Built first = BuildObject(reader, 0);
  ASSERT_EQ(first.result, 0);
  // Texture coordinates in the faces lead to type 7; the second object has none and gets type 6.
  EXPECT_EQ(first.data.vertices->GetVertexType(), 7);
  // Four points become five vertices. Point 0 has (0, 0) in the first face and (0.5, 0.5) in the
  // second, so it is copied to the end as vertex 4. Point 2 has (1, 1) in both and stays shared.
  ASSERT_EQ(first.data.vertices->GetCount(), 5);
  EXPECT_EQ(first.F(4, first.layout.texture), 0.5f);  // vertex 0 again with its second (u, v)
  EXPECT_EQ(first.F(4, first.layout.position), 0.0f);
  EXPECT_EQ(first.F(2, first.layout.texture), 1.0f);
  ASSERT_EQ(first.data.parts.size(), 2u);
  EXPECT_EQ(first.Indices(0), (std::vector<uint16_t>{0, 1, 2}));
  EXPECT_EQ(first.Indices(1), (std::vector<uint16_t>{4, 2, 3}));
  EXPECT_EQ(first.data.parts[0]->GetMaterialIndex(), 0);
  EXPECT_EQ(first.data.parts[1]->GetMaterialIndex(), 1);
  EXPECT_FALSE(first.data.bones);

  Built second = BuildObject(reader, 1);
  ASSERT_EQ(second.result, 0);
  EXPECT_EQ(second.data.vertices->GetVertexType(), 6);
  EXPECT_EQ(second.data.parts[0]->GetMaterialIndex(), -1);
  // The document puts the object at z 1 and the vertex has -1, so z changes its sign in the build.
  // The offset 8 skips x and y, and the normal is turned the same way.
  EXPECT_EQ(second.F(1, second.layout.position + 8), -1.0f);
  EXPECT_EQ(second.F(1, second.layout.normal + 8), -1.0f);

  // Object numbers past the end or below zero make Build return 1.
  EXPECT_EQ(BuildObject(reader, 2).result, 1);
  EXPECT_EQ(BuildObject(reader, -1).result, 1);
}

TEST(MqoReader, KeywordCaseNamesAndFaceShapes) {
  const std::string doc =
      "Metasequoia Document\r\n"
      "MATERIAL 1 {\r\n"
      "\"m\" DIF(0.5)\r\n"
      "}\r\n"
      "OBJECT \"\x83\x7D\x83}\" {\r\n"  // two katakana whose second byte is '}'
      "\tVERTEX 5 {\r\n"
      "\t\t0 0 0\r\n\t\t1 0 0\r\n\t\t1 1 0\r\n\t\t0 1 0\r\n\t\t9 9 9\r\n"
      "\t}\r\n"
      "\tFace 4 {\r\n"
      "\t\t4 V(0 1 2 3)\r\n"
      "\t\t2 V(0 1)\r\n"         // fewer than three points
      "\t\t3 V(0 1)\r\n"         // fewer indices than its count
      "\t\t3 V(0 1 7)\r\n"       // a point outside the object
      "\t}\r\n"
      "}\r\n";
  CModelFileMQO reader;
  ASSERT_EQ(reader.Load(Bytes(doc)), 0);
  ASSERT_EQ(reader.GetMaterialCount(), 1);
  EXPECT_EQ(reader.GetMaterials()[0].diffuse, 0.5f);
  ASSERT_EQ(reader.GetModelCount(), 1);
  // The brace bytes inside the name must not be taken for the end of the object, or the vertices
  // and faces after it would be lost.
  EXPECT_EQ(reader.GetObjects()[0].name, "\x83\x7D\x83}");
  // Of the four faces just the quad is kept. The malformed ones are dropped one by one and do not
  // make the load fail.
  ASSERT_EQ(reader.GetObjects()[0].faces.size(), 1u);
  Built b = BuildObject(reader, 0);
  ASSERT_EQ(b.result, 0);
  // The quad is split as a fan around its first point.
  EXPECT_EQ(b.Indices(0), (std::vector<uint16_t>{0, 1, 2, 0, 2, 3}));
  // The unused point keeps its place in the list, so indices need no renumbering. Its normal stays
  // zero, which a division by its length would turn into NaN.
  EXPECT_EQ(b.F(4, b.layout.normal), 0.0f);  // a vertex no face uses
  EXPECT_EQ(b.F(4, b.layout.normal + 8), 0.0f);
}

TEST(MqoReader, CountsBeyondTheLinesAreRefused) {
  // Load returns 1 for a bad material count and 2 for a bad vertex or face count. The count of
  // 100000000 has to be refused by comparison with the lines present, before memory is reserved
  // for it.
  struct Case {
    const char* text;
    int load;
  } cases[] = {
      {"Metasequoia Document\r\nMaterial 3 {\r\n\"a\"\r\n}\r\n", 1},
      {"Metasequoia Document\r\nMaterial -1 {\r\n}\r\n", 1},
      {"Metasequoia Document\r\nObject \"o\" {\r\nvertex 100000000 {\r\n0 0 0\r\n}\r\n}\r\n", 2},
      {"Metasequoia Document\r\nObject \"o\" {\r\nvertex 1 {\r\n0 0 0\r\n}\r\nface 9 {\r\n}\r\n}\r\n", 2},
      {"Metasequoia Document\r\nObject \"o\" {\r\nvertex 1 {\r\n0 0 0\r\n}\r\n}\r\n", 0},
  };
  for (const Case& c : cases) {
    CModelFileMQO reader;
    EXPECT_EQ(reader.Load(Bytes(c.text)), c.load) << c.text;
  }
  // An object without faces has no layout to build.
  CModelFileMQO reader;
  // Uses the last row again, the one that loads with 0 but has no face.
  reader.Load(Bytes(cases[4].text));
  MODELBUILDDATA out;
  EXPECT_EQ(reader.Build(0, out), 1);
}

// Point 0 comes with (0, 0), then (0.5, 0) twice. The second face makes copy 4 and the third finds
// it again, so there are five vertices and not six. Points 1, 2 and 3 repeat their coordinates and
// need no copy.
TEST(MqoReader, AFaceSharedByTwoSeamsCopiesOncePerCoordinates) {
  const std::string doc =
      "Metasequoia Document\r\n"
      "Object \"o\" {\r\n"
      "vertex 4 {\r\n0 0 0\r\n1 0 0\r\n1 1 0\r\n0 1 0\r\n}\r\n"
      "face 3 {\r\n"
      "3 V(0 1 2) M(0) UV(0 0 1 0 1 1)\r\n"
      "3 V(0 2 3) M(0) UV(0.5 0 1 1 0 1)\r\n"
      "3 V(0 3 1) M(0) UV(0.5 0 0 1 1 0)\r\n"
      "}\r\n}\r\n";
  CModelFileMQO reader;
  ASSERT_EQ(reader.Load(Bytes(doc)), 0);
  Built b = BuildObject(reader, 0);
  ASSERT_EQ(b.result, 0);
  EXPECT_EQ(b.data.vertices->GetCount(), 5);
  EXPECT_EQ(b.Indices(0), (std::vector<uint16_t>{0, 1, 2, 4, 2, 3, 4, 3, 1}));
}

}  // namespace
