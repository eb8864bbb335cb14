#pragma once
// Internal: the GLSL text of the device's programs. The fixed-function vertex stage and the texture stages
// are written out for one key each, so that a program runs only what its state needs; the general
// fragment program reads every stage setting from uniforms instead.
//
// Every vertex program (the fixed-function ones and any that replaces them) reads the attributes at the
// locations below and writes vColor, vSpecular, vUV0 and vUV1 for the fragment programs.
#include <string>

#include "platform/d3d9/ProgramKey.h"

namespace plat::d3d9 {

enum AttributeLocation { kPosition = 0, kDiffuse = 1, kTexCoord0 = 2, kTexCoord1 = 3, kNormal = 4, kSpecular = 5 };
constexpr int kMaxLights = 8;
constexpr unsigned kVertexConstants = 96;  // constant registers of a vertex program

std::string VertexProgramText(const VertexKey& key);
std::string FragmentProgramText(const FragmentKey& key);

}  // namespace plat::d3d9
