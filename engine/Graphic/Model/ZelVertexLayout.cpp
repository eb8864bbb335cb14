/*
 * Answers size and offset questions from two constant tables, one indexed by vertex type and the
 * other searched for it.
 */
#include "Graphic/Model/ZelVertexLayout.h"

namespace ZelSDK {

int GetVertexSize(int type) {
  static const int kSizes[17] = {20, 28, 36, 16, 24, 0, 28, 36, 44, 32, 36, 40, 44, 40, 44, 48, 52};
  return type >= 0 && type <= 16 ? kSizes[type] : 0;
}

// Each offset is the sum of the components before it: in type 10 the position fills bytes 0-11,
// then a weight at 12, indices at 16, normal at 20 and colour at 32, giving stride 36.
VERTEXLAYOUT GetVertexLayout(int type) {
  // type, stride, position, colour, weights, bone indices, normal, texture, bones
  static const VERTEXLAYOUT kModel[] = {
      {6, 28, 0, 24, -1, -1, 12, -1, -1},  {7, 36, 0, 24, -1, -1, 12, 28, -1},
      {9, 32, 0, 28, -1, 12, 16, -1, 1},   {10, 36, 0, 32, 12, 16, 20, -1, 2},
      {11, 40, 0, 36, 12, 20, 24, -1, 3},  {12, 44, 0, 40, 12, 24, 28, -1, 4},
      {13, 40, 0, 28, -1, 12, 16, 32, 1},  {14, 44, 0, 32, 12, 16, 20, 36, 2},
      {15, 48, 0, 36, 12, 20, 24, 40, 3},  {16, 52, 0, 40, 12, 24, 28, 44, 4},
  };
  for (const VERTEXLAYOUT& l : kModel)
    if (l.type == type) return l;
  return {type, GetVertexSize(type), -1, -1, -1, -1, -1, -1, -1};
}

}  // namespace ZelSDK
