#pragma once
// Internal: the device state that decides which GL program draws, reduced to what changes the program's text.
// Two states with equal keys draw with the same program; everything else (matrices, colours, the alpha
// reference) travels in uniforms.
#include <cstdint>
#include <cstring>
#include <functional>

namespace plat::d3d9 {

constexpr int kProgramStages = 4;  // texture stages the programs run

// Where a lit colour of the material comes from.
enum class ColorSource : uint8_t { kMaterial = 0, kDiffuse = 1, kSpecular = 2 };

struct VertexKey {
  uint8_t pretransformed = 0;  // positions are screen pixels with 1/w
  uint8_t lighting = 0;        // fixed-function lighting of transformed vertices
  uint8_t specular = 0;        // specular light computed (lighting and SPECULARENABLE)
  ColorSource diffuse = ColorSource::kMaterial, ambient = ColorSource::kMaterial,
              emissive = ColorSource::kMaterial, specularSource = ColorSource::kMaterial;
  uint8_t pad = 0;
  // A vertex program of the application in place of the fixed-function vertex stage (0: none). Its text
  // is registered with the program cache under this number; the fields above are then all zero.
  uint32_t userProgram = 0;
};

struct StageKey {
  // Colour operation (1 disables the stage and every later one), its arguments as 0 diffuse, 1 current,
  // 2 texture; the same for alpha; which texture coordinates it reads; whether a texture is bound.
  uint8_t colorOp = 1, colorArg1 = 0, colorArg2 = 0;
  uint8_t alphaOp = 1, alphaArg1 = 0, alphaArg2 = 0;
  uint8_t coordIndex = 0, hasTexture = 0;
};

struct FragmentKey {
  StageKey stage[kProgramStages];
  uint8_t alphaFunc = 8;    // comparison of the alpha test; 8 (always) when the test is off
  uint8_t specularAdd = 0;  // the specular colour is added after the stages
  uint8_t general = 0;      // the one program that reads every stage setting from uniforms (tests compare it)
  uint8_t pad = 0;
};

struct ProgramKey {
  VertexKey vertex;
  FragmentKey fragment;
  bool operator==(const ProgramKey& o) const { return std::memcmp(this, &o, sizeof(*this)) == 0; }
};
static_assert(sizeof(VertexKey) == 12 && sizeof(FragmentKey) == 36, "keys compare as bytes: no hidden padding");

struct ProgramKeyHash {
  size_t operator()(const ProgramKey& k) const {
    const auto* p = reinterpret_cast<const uint8_t*>(&k);
    uint64_t h = 1469598103934665603ull;
    for (size_t i = 0; i < sizeof(k); ++i) h = (h ^ p[i]) * 1099511628211ull;
    return size_t(h);
  }
};

// The raw stage settings of the device, as the key is made from them.
struct StageState {
  uint32_t colorOp, colorArg1, colorArg2, alphaOp, alphaArg1, alphaArg2, coordIndex;
  bool hasTexture;
};

// Reduces stage settings to their key: stages after the first disabled one, arguments an operation does not
// read and textures no argument samples leave the key, so that states drawing alike share a program.
FragmentKey MakeFragmentKey(const StageState (&stages)[kProgramStages], bool alphaTest, uint32_t alphaFunc,
                            bool specularAdd);

}  // namespace plat::d3d9
