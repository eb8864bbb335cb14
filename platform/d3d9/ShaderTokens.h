#pragma once
// Internal: the token form of Direct3D 9 vertex shaders of version 1.1, as the assembler writes them and
// the GLSL translation reads them: a version token, instruction tokens (opcode in the low 16 bits) each
// followed by their parameter tokens, and the end token.
#include <cstdint>

#include "platform/d3d9/ProgramText.h"

namespace plat::d3d9 {

constexpr uint32_t kVersionVs11 = 0xFFFE0101;
constexpr uint32_t kEndToken = 0x0000FFFF;
constexpr uint32_t kCommentOpcode = 0xFFFE;

enum ShaderOpcode : uint32_t {
  kOpNop = 0, kOpMov = 1, kOpAdd = 2, kOpSub = 3, kOpMad = 4, kOpMul = 5, kOpRcp = 6, kOpRsq = 7, kOpDp3 = 8,
  kOpDp4 = 9, kOpMin = 10, kOpMax = 11, kOpSlt = 12, kOpSge = 13, kOpExp = 14, kOpLog = 15, kOpLit = 16,
  kOpDst = 17, kOpFrc = 19, kOpM4x4 = 20, kOpM4x3 = 21, kOpM3x4 = 22, kOpM3x3 = 23, kOpM3x2 = 24, kOpDcl = 31,
  kOpExpp = 78, kOpLogp = 79, kOpDef = 81,
};

enum ShaderRegisterType : uint32_t {
  kRegTemp = 0, kRegInput = 1, kRegConst = 2, kRegAddress = 3, kRegRasterOut = 4, kRegAttributeOut = 5,
  kRegTexCoordOut = 6,
};

// Register counts of the version (the constants are those the device gives a vertex program).
constexpr uint32_t kTempRegisters = 12, kInputRegisters = 16, kConstRegisters = kVertexConstants,
                   kTexCoordOutputs = 8;

enum DeclUsage : uint32_t { kUsagePosition = 0, kUsageNormal = 3, kUsageTexCoord = 5, kUsageColor = 10 };

// One instruction of the version: its mnemonic, opcode, whether it writes a destination and how many
// sources it reads.
struct ShaderInstruction {
  const char* name;
  uint32_t opcode;
  int sources;
};

inline constexpr ShaderInstruction kShaderInstructions[] = {
    {"nop", kOpNop, -1}, {"mov", kOpMov, 1},   {"add", kOpAdd, 2},   {"sub", kOpSub, 2},   {"mad", kOpMad, 3},
    {"mul", kOpMul, 2},  {"rcp", kOpRcp, 1},   {"rsq", kOpRsq, 1},   {"dp3", kOpDp3, 2},   {"dp4", kOpDp4, 2},
    {"min", kOpMin, 2},  {"max", kOpMax, 2},   {"slt", kOpSlt, 2},   {"sge", kOpSge, 2},   {"exp", kOpExp, 1},
    {"log", kOpLog, 1},  {"lit", kOpLit, 1},   {"dst", kOpDst, 2},   {"frc", kOpFrc, 1},   {"m4x4", kOpM4x4, 2},
    {"m4x3", kOpM4x3, 2}, {"m3x4", kOpM3x4, 2}, {"m3x3", kOpM3x3, 2}, {"m3x2", kOpM3x2, 2}, {"expp", kOpExpp, 1},
    {"logp", kOpLogp, 1},
};

inline const ShaderInstruction* FindShaderInstruction(uint32_t opcode) {
  for (const ShaderInstruction& i : kShaderInstructions)
    if (i.opcode == opcode) return &i;
  return nullptr;
}

// Parameter tokens.
constexpr uint32_t kParamBit = 0x80000000u;
constexpr uint32_t kRegNumberMask = 0x7FF;
constexpr uint32_t kRelativeBit = 1u << 13;
constexpr uint32_t kWriteMaskShift = 16;
constexpr uint32_t kSwizzleShift = 16;
constexpr uint32_t kIdentitySwizzle = 0xE4;  // x, y, z, w
constexpr uint32_t kModifierShift = 24;
constexpr uint32_t kModifierNegate = 1;

inline uint32_t RegisterType(uint32_t token) { return (token >> 28 & 7) | (token >> 8 & 0x18); }
inline uint32_t RegisterTypeBits(uint32_t type) { return (type & 7) << 28 | (type & 0x18) << 8; }

}  // namespace plat::d3d9
