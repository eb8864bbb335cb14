// Vertex shaders of version 1.1: assembly of their text into tokens, and the tokens into GLSL.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/d3d9/D3DX9.h"
#include "platform/d3d9/ShaderAsm.h"
#include "platform/d3d9/ShaderGlsl.h"

using namespace plat::d3d9;

namespace {

// A refused text is recorded as a failure with the assembler's message, but the function still
// returns, so the caller goes on with whatever tokens came back.
std::vector<uint32_t> Assemble(const std::string& text) {
  std::vector<uint32_t> tokens;
  std::string error;
  EXPECT_TRUE(AssembleVertexShader(text.data(), text.size(), tokens, error)) << error;
  return tokens;
}

constexpr uint32_t P = 0x80000000u;
// Bit 31 marks a parameter token, the register type starts at bit 28 and the number fills the low
// bits: Reg(5, 0) is 0xD0000000. A type above 7 would run past bit 31.
constexpr uint32_t Reg(uint32_t type, uint32_t n) { return P | type << 28 | n; }
// Full sets the four write mask bits, x to w. Same is the swizzle .xyzw at two bits a component, x
// lowest: 0xE4 is 11 10 01 00, so each component reads itself.
constexpr uint32_t Full = 0xFu << 16, Same = 0xE4u << 16;

TEST(ShaderAssembly, TokensOfATransformAndColourShader) {
  const std::vector<uint32_t> tokens = Assemble(
      "vs.1.1 ; transform by c0-c3\n"
      "dcl_position v0\n"
      "dcl_color v1\n"
      "m4x4 oPos, v0, c0 // rows c0 to c3\n"
      "mov oD0, v1\n");
  // An instruction is its opcode, then the destination, then the sources. The comments in the text
  // leave no token, and m4x4 names only its first row, c0; the other three rows are implied.
  const std::vector<uint32_t> expected = {
      0xFFFE0101,
      31, P | 0, Reg(1, 0) | Full,
      31, P | 10, Reg(1, 1) | Full,
      20, Reg(4, 0) | Full, Reg(1, 0) | Same, Reg(2, 0) | Same,
      1, Reg(5, 0) | Full, Reg(1, 1) | Same,
      0x0000FFFF};
  EXPECT_EQ(tokens, expected);
}

TEST(ShaderAssembly, MasksSwizzlesNegationRelativeConstantsAndDefinitions) {
  const std::vector<uint32_t> tokens = Assemble(
      "VS_1_1\n"
      "dcl_texcoord1 v3\n"
      "def c5, 1.0, -2, 0.5, 0\n"
      "mov a0.x, v3.x\n"
      "mad r1.xz, -c[a0.x + 2].wzyx, v3.y, r11.xy\n"
      "mov oT1.xy, c[a0.x]\n"
      "nop\n");
  // A short swizzle repeats its last component: .y becomes 0x55 and .xy becomes x, y, y, y, which
  // is 0x54. The reversed .wzyx is 0x1B. Bit 13 marks a constant indexed by a0.x, with the offset
  // 2 kept as the register number, and 1u << 24 negates the source. The numbers of def are stored
  // as raw float bits, so -2 is 0xC0000000.
  const std::vector<uint32_t> expected = {
      0xFFFE0101,
      31, P | 5 | 1u << 16, Reg(1, 3) | Full,
      81, Reg(2, 5) | Full, 0x3F800000, 0xC0000000, 0x3F000000, 0,
      1, Reg(3, 0) | 1u << 16, Reg(1, 3) | 0x00u << 16,
      4, Reg(0, 1) | 0x5u << 16, Reg(2, 2) | 1u << 13 | 0x1Bu << 16 | 1u << 24, Reg(1, 3) | 0x55u << 16,
      Reg(0, 11) | 0x54u << 16,
      1, Reg(6, 1) | 0x3u << 16, Reg(2, 0) | 1u << 13 | Same,
      0,
      0x0000FFFF};
  EXPECT_EQ(tokens, expected);
}

TEST(ShaderAssembly, TextOutsideTheVersionIsRefusedWithItsLine) {
  // The messages are compared whole, so their wording and line number, counted from 1, are part of
  // the contract. The register cases sit just past the limits: r11 and c95 are the last ones
  // accepted.
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"", "the shader is empty"},
      {"vs.2.0\nmov oPos, v0\n", "line 1: the shader does not begin with vs.1.1"},
      {"vs.1.1\nmov oPos, v0\nbogus r0, r1\n", "line 3: unknown instruction bogus"},
      {"vs.1.1\nmov c0, r0\n", "line 2: cannot write c0"},
      {"vs.1.1\nmov r12, r0\n", "line 2: bad register r12"},
      {"vs.1.1\nmov r0, oPos\n", "line 2: cannot read opos"},
      {"vs.1.1\nadd r0, r1\n", "line 2: wrong number of operands for add"},
      {"vs.1.1\nmov a0.y, r0\n", "line 2: a0.x is written by mov alone"},
      {"vs.1.1\nmov r0.yx, r1\n", "line 2: bad write mask r0.yx"},
      {"vs.1.1\nmov r0, r1.q\n", "line 2: bad swizzle r1.q"},
      {"vs.1.1\nmov r0, c96\n", "line 2: bad register c96"},
      {"vs.1.1\ndcl_texcoord16 v0\n", "line 2: unknown declaration dcl_texcoord16"},
      {"vs.1.1\ndef c0, 1, 2, x, 4\n", "line 2: bad number x"},
  };
  for (const Case& c : cases) {
    std::vector<uint32_t> tokens;
    std::string error;
    EXPECT_FALSE(AssembleVertexShader(c.text, std::string(c.text).size(), tokens, error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
    // A refusal leaves no tokens behind, even when earlier lines were good, as the mov before
    // bogus is.
    EXPECT_TRUE(tokens.empty());
  }
  // Through the D3DX entry point: a buffer of tokens, or the failure with the message.
  plat::ID3DXBuffer* code = nullptr;
  plat::ID3DXBuffer* errors = nullptr;
  const char good[] = "vs.1.1\nmov oPos, v0\n";
  ASSERT_EQ(plat::D3DXAssembleShader(good, sizeof good - 1, nullptr, nullptr, 0, &code, &errors), plat::D3D_OK);
  ASSERT_NE(code, nullptr);
  EXPECT_EQ(errors, nullptr);
  // The five tokens are the version, the mov, its destination, its source and the end token.
  EXPECT_EQ(code->GetBufferSize(), 5u * 4);
  code->Release();
  const char bad[] = "vs.1.1\nfoo\n";
  // Here code still holds the pointer released above, so the null check below proves that a
  // failing call clears it.
  EXPECT_EQ(plat::D3DXAssembleShader(bad, sizeof bad - 1, nullptr, nullptr, 0, &code, &errors),
            plat::D3DERR_INVALIDCALL);
  EXPECT_EQ(code, nullptr);
  ASSERT_NE(errors, nullptr);
  // The comparison reads up to a terminating zero, so the message buffer has to include one.
  EXPECT_STREQ(static_cast<const char*>(errors->GetBufferPointer()), "line 2: unknown instruction foo");
  errors->Release();
}

TEST(ShaderGlsl, InstructionsBecomeStatementsOnTheRegisters) {
  const std::vector<uint32_t> tokens = Assemble(
      "vs.1.1\ndcl_position v0\ndcl_normal v2\ndef c9, 0.5, 0.5, 0.5, 1\n"
      "m4x4 oPos, v0, c0\nmov a0.x, c8.x\nmul r0.xy, v2, -c[a0.x + 4].x\nmov oD0, c9\nmov oT0.xy, r0\n");
  TranslatedVertexShader out;
  std::string error;
  ASSERT_TRUE(TranslateVertexShader(tokens.data(), tokens.size(), out, error)) << error;
  EXPECT_EQ(out.tokenCount, tokens.size());
  // Each line is looked for by itself, so their order is not checked. Constants appear as the
  // integers of their float bits, 1056964608u being 0x3F000000 or 0.5, which keeps them exact.
  // Results go through t first, so a destination that is also a source is read in full before it
  // is written.
  for (const char* line : {"uniform vec4 uC[96];", "  v[0] = vec4(aPos.xyz, 1.0);", "  v[2] = vec4(aNormal, 1.0);",
                           "  C[9] = vec4(uintBitsToFloat(1056964608u), uintBitsToFloat(1056964608u), "
                           "uintBitsToFloat(1056964608u), uintBitsToFloat(1065353216u));",
                           "  { vec4 t = vec4(dot(v[0], C[0]), dot(v[0], C[1]), dot(v[0], C[2]), dot(v[0], C[3])); "
                           "oPos = t; }",
                           "  a0.x = int(floor((C[8].xxxx).x));",
                           "  { vec4 t = v[2] * (-Rc(a0.x + 4).xxxx); r[0].xy = t.xy; }",
                           "  { vec4 t = C[9]; oD[0] = t; }", "  vColor = clamp(oD[0], 0.0, 1.0);"})
    EXPECT_NE(out.glsl.find(line), std::string::npos) << line << "\n" << out.glsl;
}

TEST(ShaderGlsl, MalformedTokensAreRefused) {
  const uint32_t v = 0xFFFE0101, end = 0xFFFF;
  // Each list breaks one rule. Matrix rows from c94 would need c94 to c97, beyond c95; the comment
  // token announces 0x7FFF further tokens where none follow; the add has one source instead of
  // two.
  struct Case {
    const char* what;
    std::vector<uint32_t> tokens;
  } cases[] = {
      {"another version", {0xFFFE0200, end}},
      {"no end token", {v, 1, Reg(0, 0) | Full, Reg(1, 0) | Same}},
      {"an unknown opcode", {v, 99, end}},
      {"a missing source", {v, 2, Reg(0, 0) | Full, Reg(1, 0) | Same}},
      {"a constant written", {v, 1, Reg(2, 0) | Full, Reg(1, 0) | Same, end}},
      {"a relative temporary", {v, 1, Reg(0, 0) | Full, Reg(0, 1) | 1u << 13 | Same, end}},
      {"a temporary out of range", {v, 1, Reg(0, 12) | Full, Reg(1, 0) | Same, end}},
      {"matrix rows past the constants", {v, 20, Reg(4, 0) | Full, Reg(1, 0) | Same, Reg(2, 94) | Same, end}},
      {"an empty write mask", {v, 1, Reg(0, 0), Reg(1, 0) | Same, end}},
      {"a comment past the tokens", {v, 0x7FFFFFFE}},
      {"a source modifier of another version", {v, 1, Reg(0, 0) | Full, Reg(1, 0) | Same | 3u << 24, end}},
  };
  for (const Case& c : cases) {
    TranslatedVertexShader out;
    std::string error;
    EXPECT_FALSE(TranslateVertexShader(c.tokens.data(), c.tokens.size(), out, error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
  TranslatedVertexShader out;
  std::string error;
  // With no tokens at all even the version cannot be read, so the size has to be checked before
  // the pointer is used.
  EXPECT_FALSE(TranslateVertexShader(nullptr, 0, out, error));
}

}  // namespace
