#pragma once
// The engine's vertex types: their sizes, and where a model vertex keeps each of its components.
namespace ZelSDK {

// Byte offsets of a model vertex's components; -1 for one that the type lacks.
struct VERTEXLAYOUT {
  int type;
  int stride;
  int position;     // three floats
  int colour;       // 32 bits, alpha in the top byte
  int weights;      // bones per vertex minus one floats
  int boneIndices;  // four bytes, one per bone
  int normal;       // three floats
  int texture;      // two floats
  int bones;        // bones per vertex
};

// Stride in bytes of a vertex type (0 to 16); 0 for type 5 and every unknown type.
int GetVertexSize(int type);
// The layout of a model vertex type (6, 7, 9 to 16); for any other type every field but the type and the
// stride is -1.
VERTEXLAYOUT GetVertexLayout(int type);

}  // namespace ZelSDK
