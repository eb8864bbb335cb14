// Vertex shader tokens to GLSL: every instruction becomes a statement on vec4 registers.
#include "platform/d3d9/ShaderGlsl.h"

#include <sstream>

#include "platform/d3d9/ShaderTokens.h"

namespace plat::d3d9 {
namespace {

// Checks a vs_1_1 token stream and writes it out as one complete GLSL vertex shader. Run reads the
// tokens in order; declarations, definitions and instructions collect in separate streams that are
// joined only after the end token, so their order in the result does not depend on their order in
// the input. For an instruction, Source turns each source token into text, Expression combines the
// texts into one vec4 value, and Write assigns it through the write mask. The first malformed
// token stops the work with false and a message.
const char kComponents[] = "xyzw";

// A "def" value, bit for bit.
std::string Float(uint32_t bits) { return "uintBitsToFloat(" + std::to_string(bits) + "u)"; }

// Reads the caller's tokens in place, so they must stay valid during Run. One object serves one
// Run, because the collected declarations and definitions are not cleared.
class Translator {
 public:
  Translator(const uint32_t* tokens, size_t max) : m_tokens(tokens), m_max(max) {}

  bool Run(TranslatedVertexShader& out, std::string& error) {
    // The pointer and the size must be tested before the first token is read, as this read does
    // not go through Next.
    if (!m_tokens || m_max == 0 || m_tokens[0] != kVersionVs11) return Fail(error, "not a vs_1_1 shader");
    m_at = 1;
    std::ostringstream body;
    for (;;) {
      uint32_t token;
      if (!Next(token)) return Fail(error, "no end token");
      if (token == kEndToken) break;
      const uint32_t opcode = token & 0xFFFF;
      if (opcode == kCommentOpcode) {
        // A comment carries its length in words in the upper half of its token, so a 3 there skips
        // three words. This must be handled before the test for instruction controls, which would
        // refuse that upper half.
        const size_t words = token >> 16 & 0x7FFF;
        // Comparing with the words that remain keeps m_at from moving beyond m_max; m_at is at
        // most m_max here, so the subtraction cannot wrap.
        if (words > m_max - m_at) return Fail(error, "a comment runs past the tokens");
        m_at += words;
        continue;
      }
      if (token >> 16 != 0) return Fail(error, "unexpected instruction controls");
      if (opcode == kOpDcl) {
        uint32_t usage, reg;
        if (!Next(usage) || !Next(reg) || !(usage & kParamBit) || !(reg & kParamBit)) return Fail(error, "bad dcl");
        const uint32_t number = reg & kRegNumberMask;
        if (RegisterType(reg) != kRegInput || number >= kInputRegisters) return Fail(error, "bad dcl register");
        // A declaration turns into an assignment placed after the loop that presets v[], so an
        // input that is not declared reads as (0, 0, 0, 1).
        m_inputs << "  v[" << number << "] = " << Attribute(usage & 0x1F, usage >> 16 & 0xF) << ";\n";
        continue;
      }
      if (opcode == kOpDef) {
        uint32_t reg, v[4];
        if (!Next(reg) || !(reg & kParamBit) || RegisterType(reg) != kRegConst) return Fail(error, "bad def");
        for (uint32_t& f : v)
          if (!Next(f)) return Fail(error, "bad def");
        const uint32_t number = reg & kRegNumberMask;
        if (number >= kConstRegisters) return Fail(error, "bad def register");
        // These assignments are placed after the copy from uC, so a defined constant wins over the
        // value set from outside, wherever the def stands among the tokens.
        m_defs << "  C[" << number << "] = vec4(" << Float(v[0]) << ", " << Float(v[1]) << ", " << Float(v[2])
               << ", " << Float(v[3]) << ");\n";
        continue;
      }
      const ShaderInstruction* instruction = FindShaderInstruction(opcode);
      if (!instruction) return Fail(error, "unknown opcode " + std::to_string(opcode));
      if (instruction->sources < 0) continue;  // nop
      uint32_t dst;
      if (!Next(dst) || !(dst & kParamBit)) return Fail(error, "bad destination");
      std::string src[3];
      uint32_t srcTokens[3] = {};
      for (int s = 0; s < instruction->sources; ++s) {
        if (!Next(srcTokens[s]) || !(srcTokens[s] & kParamBit)) return Fail(error, "bad source");
        if (!Source(srcTokens[s], 0, src[s], error)) return false;
      }
      std::string value;
      // The raw second source token goes along with the texts because the matrix instructions
      // build further rows from it. With fewer than two sources it is 0 and is not used.
      if (!Expression(opcode, src, srcTokens[1], value, error)) return false;
      if (!Write(dst, opcode, value, body, error)) return false;
    }
    // m_at now stands just behind the end token, so the count includes the version, comments and
    // the end token. A shader with a single mov counts 1 + 3 + 1 = 5.
    out.tokenCount = m_at;
    std::ostringstream g;
    // The constants are copied into the global array C because a GLSL uniform cannot be assigned,
    // and definitions need to overwrite some of them. Rc returns zeros for a relative index
    // outside the array, which can only be detected while the shader runs.
    g << "#version 330 core\n"
         "layout(location = 0) in vec4 aPos;\n"
         "layout(location = 1) in vec4 aColor;\n"
         "layout(location = 2) in vec2 aUV0;\n"
         "layout(location = 3) in vec2 aUV1;\n"
         "layout(location = 4) in vec3 aNormal;\n"
         "layout(location = 5) in vec4 aSpecular;\n"
         "uniform vec4 uC["
      << kConstRegisters
      << "];\n"
         "uniform vec4 uVp;\n"
         "out vec4 vColor;\n"
         "out vec4 vSpecular;\n"
         "out vec2 vUV0;\n"
         "out vec2 vUV1;\n"
         "vec4 C["
      << kConstRegisters
      << "];\n"
         "vec4 Rc(int i) { return i >= 0 && i < "
      << kConstRegisters
      << " ? C[i] : vec4(0.0); }\n"
         "void main() {\n"
         "  for (int i = 0; i < "
      << kConstRegisters << "; ++i) C[i] = uC[i];\n"
      << m_defs.str() << "  vec4 v[" << kInputRegisters << "];\n  for (int i = 0; i < " << kInputRegisters
      << "; ++i) v[i] = vec4(0.0, 0.0, 0.0, 1.0);\n";
    // Registers and outputs get values ahead of the body, since GLSL locals are undefined until
    // written; a shader that leaves oD[0] alone thus yields white, and one that leaves oD[1] alone
    // yields zero. The closing lines convert the position: with uVp.z = 800, p.w / 800 is half a
    // pixel, as one pixel spans 2 / 800 of the clip range. Depth 0 maps to -w and depth w to w.
    g << m_inputs.str() << "  vec4 r[" << kTempRegisters << "];\n  for (int i = 0; i < " << kTempRegisters
      << "; ++i) r[i] = vec4(0.0);\n"
         "  ivec4 a0 = ivec4(0);\n"
         "  vec4 oPos = vec4(0.0, 0.0, 0.0, 1.0);\n"
         "  vec4 oFog = vec4(0.0);\n"
         "  vec4 oPts = vec4(0.0);\n"
         "  vec4 oD[2];\n  oD[0] = vec4(1.0);\n  oD[1] = vec4(0.0);\n"
         "  vec4 oT["
      << kTexCoordOutputs << "];\n  for (int i = 0; i < " << kTexCoordOutputs
      << "; ++i) oT[i] = vec4(0.0);\n"
      << body.str()
      << "  vec4 p = oPos;\n"
         "  // Direct3D pixel centres sit on integer coordinates, rows are stored top-down, depth runs 0..w.\n"
         "  p.x = p.x + p.w / uVp.z;\n"
         "  p.y = -p.y + p.w / uVp.w;\n"
         "  p.z = 2.0 * p.z - p.w;\n"
         "  gl_Position = p;\n"
         "  vColor = clamp(oD[0], 0.0, 1.0);\n"
         "  vSpecular = clamp(oD[1], 0.0, 1.0);\n"
         "  vUV0 = oT[0].xy;\n"
         "  vUV1 = oT[1].xy;\n"
         "}\n";
    out.glsl = g.str();
    return true;
  }

 private:
  static bool Fail(std::string& error, const std::string& message) {
    error = message;
    return false;
  }

  // The bounded read for the tokens after the version. At the limit it returns false and leaves
  // the output untouched, so callers must test the result before using the token.
  bool Next(uint32_t& token) {
    if (m_at >= m_max) return false;
    token = m_tokens[m_at++];
    return true;
  }

  // Gives the vec4 expression that fills an input register from the vertex attributes. Narrower
  // attributes are padded, so a texture coordinate (u, v) becomes (u, v, 0, 1), and the position
  // takes w = 1 whatever the fourth component of aPos holds.
  static std::string Attribute(uint32_t usage, uint32_t index) {
    if (usage == kUsagePosition && index == 0) return "vec4(aPos.xyz, 1.0)";
    if (usage == kUsageNormal && index == 0) return "vec4(aNormal, 1.0)";
    if (usage == kUsageColor && index == 0) return "aColor";
    if (usage == kUsageColor && index == 1) return "aSpecular";
    if (usage == kUsageTexCoord && index == 0) return "vec4(aUV0, 0.0, 1.0)";
    if (usage == kUsageTexCoord && index == 1) return "vec4(aUV1, 0.0, 1.0)";
    return "vec4(0.0, 0.0, 0.0, 1.0)";  // the device has no stream of that kind
  }

  // A source register (offset registers further on, for the matrix instructions) with its swizzle and
  // negation.
  bool Source(uint32_t token, uint32_t offset, std::string& out, std::string& error) {
    const uint32_t type = RegisterType(token);
    // The offset is added before the range checks, so a matrix that starts at the last constant
    // fails on its second row instead of naming a register past the array.
    const uint32_t number = (token & kRegNumberMask) + offset;
    const bool relative = token & kRelativeBit;
    std::string reg;
    if (relative && type != kRegConst) return Fail(error, "relative address on a register other than a constant");
    switch (type) {
      case kRegTemp:
        if (number >= kTempRegisters) return Fail(error, "bad temporary register");
        reg = "r[" + std::to_string(number) + "]";
        break;
      case kRegInput:
        if (number >= kInputRegisters) return Fail(error, "bad input register");
        reg = "v[" + std::to_string(number) + "]";
        break;
      case kRegConst:
        if (number >= kConstRegisters) return Fail(error, "bad constant register");
        // A relative read goes through Rc because number is only the fixed part of the index; the
        // check above says nothing about the sum with a0.x.
        reg = relative ? "Rc(a0.x + " + std::to_string(number) + ")" : "C[" + std::to_string(number) + "]";
        break;
      default:
        return Fail(error, "a register that cannot be read");
    }
    const uint32_t swizzle = token >> kSwizzleShift & 0xFF;
    if (swizzle != kIdentitySwizzle) {
      reg += '.';
      // Takes two bits per component, lowest first: 0x54 gives ".xyyy". Four letters are written
      // each time, so the operand remains a vec4 as the templates in Expression expect.
      for (int i = 0; i < 4; ++i) reg += kComponents[swizzle >> (2 * i) & 3];
    }
    const uint32_t modifier = token >> kModifierShift & 0xF;
    if (modifier > kModifierNegate) return Fail(error, "a source modifier of another version");
    // The parentheses keep a negated operand together when it is placed inside a larger
    // expression.
    out = modifier == kModifierNegate ? "(-" + reg + ")" : reg;
    return true;
  }

  // Writes the right-hand side for one opcode. Each case yields a vec4, with scalar results spread
  // over all components, so that Write can apply any mask without knowing the opcode. A mad on r0,
  // c4 and c5 gives "r[0] * C[4] + C[5]".
  bool Expression(uint32_t opcode, const std::string* s, uint32_t matrixToken, std::string& out,
                  std::string& error) {
    switch (opcode) {
      case kOpMov: out = s[0]; return true;
      case kOpAdd: out = s[0] + " + " + s[1]; return true;
      case kOpSub: out = s[0] + " - " + s[1]; return true;
      case kOpMul: out = s[0] + " * " + s[1]; return true;
      case kOpMad: out = s[0] + " * " + s[1] + " + " + s[2]; return true;
      case kOpMin: out = "min(" + s[0] + ", " + s[1] + ")"; return true;
      case kOpMax: out = "max(" + s[0] + ", " + s[1] + ")"; return true;
      // lessThan gives one boolean per component, and the vec4 constructor turns these into 1.0 or
      // 0.0.
      case kOpSlt: out = "vec4(lessThan(" + s[0] + ", " + s[1] + "))"; return true;
      case kOpSge: out = "vec4(greaterThanEqual(" + s[0] + ", " + s[1] + "))"; return true;
      case kOpDp3: out = "vec4(dot((" + s[0] + ").xyz, (" + s[1] + ").xyz))"; return true;
      case kOpDp4: out = "vec4(dot(" + s[0] + ", " + s[1] + "))"; return true;
      // The scalar instructions read the last component of the swizzle (the replicated one).
      case kOpRcp: out = "vec4(1.0 / (" + s[0] + ").w)"; return true;
      // The absolute value gives a negative input a defined result: -4 yields 0.5.
      case kOpRsq: out = "vec4(inversesqrt(abs((" + s[0] + ").w)))"; return true;
      case kOpExp: out = "vec4(exp2((" + s[0] + ").w))"; return true;
      case kOpLog: out = "vec4(log2(abs((" + s[0] + ").w)))"; return true;
      // The components are the power of the whole part, the fraction, the full power and 1. An
      // input of 2.5 gives (4, 0.5, about 5.66, 1).
      case kOpExpp:
        out = "vec4(exp2(floor((" + s[0] + ").w)), fract((" + s[0] + ").w), exp2((" + s[0] + ").w), 1.0)";
        return true;
      // The components are the exponent, the mantissa, the full logarithm and 1. An input of 12
      // gives (3, 12 / 8 = 1.5, about 3.58, 1).
      case kOpLogp:
        out = "vec4(floor(log2(abs((" + s[0] + ").w))), abs((" + s[0] + ").w) / exp2(floor(log2(abs((" + s[0] +
              ").w)))), log2(abs((" + s[0] + ").w)), 1.0)";
        return true;
      case kOpFrc: out = "fract(" + s[0] + ")"; return true;
      // Takes the diffuse factor in x, the highlight base in y and the exponent in w. (0.5, 0.5,
      // 0, 2) gives (1, 0.5, 0.25, 1). The condition also keeps pow away from a base of zero or
      // less, where GLSL may leave the result undefined.
      case kOpLit: {
        const std::string t = "(" + s[0] + ")";
        out = "vec4(1.0, max(" + t + ".x, 0.0), " + t + ".x > 0.0 && " + t + ".y > 0.0 ? pow(" + t +
              ".y, clamp(" + t + ".w, -128.0, 128.0)) : 0.0, 1.0)";
        return true;
      }
      // Builds a distance vector from (any, d*d, d*d, any) and (any, 1/d, any, 1/d). With d = 2
      // the result is (1, 4 * 0.5 = 2, 4, 0.5).
      case kOpDst:
        out = "vec4(1.0, (" + s[0] + ").y * (" + s[1] + ").y, (" + s[0] + ").z, (" + s[1] + ").w)";
        return true;
      case kOpM4x4: case kOpM4x3: case kOpM3x4: case kOpM3x3: case kOpM3x2: {
        // The first digit of the opcode's name is the number of components in each dot product,
        // the second the number of rows. An m4x3 on c4 takes four-component products with C[4],
        // C[5] and C[6] and sets the fourth result to 0.0.
        const int columns = opcode == kOpM4x4 || opcode == kOpM4x3 ? 4 : 3;
        const int rows = opcode == kOpM4x4 || opcode == kOpM3x4 ? 4 : opcode == kOpM3x2 ? 2 : 3;
        out = "vec4(";
        for (int i = 0; i < 4; ++i) {
          if (i) out += ", ";
          if (i >= rows) {
            out += "0.0";
            continue;
          }
          std::string row;
          // Building each row through Source applies the token's swizzle, negation and range check
          // to the following registers as well.
          if (!Source(matrixToken, uint32_t(i), row, error)) return false;
          out += columns == 4 ? "dot(" + s[0] + ", " + row + ")" : "dot((" + s[0] + ").xyz, (" + row + ").xyz)";
        }
        out += ")";
        return true;
      }
      default:
        return Fail(error, "unknown opcode");
    }
  }

  // Appends one assignment to the body, after checking that the destination exists and may be
  // written.
  bool Write(uint32_t dst, uint32_t opcode, const std::string& value, std::ostringstream& body, std::string& error) {
    const uint32_t type = RegisterType(dst);
    const uint32_t number = dst & kRegNumberMask;
    const uint32_t mask = dst >> kWriteMaskShift & 0xF;
    if (dst & kRelativeBit || (dst >> 20 & 0xF) != 0 || mask == 0) return Fail(error, "bad destination");
    std::string reg;
    switch (type) {
      case kRegTemp:
        if (number >= kTempRegisters) return Fail(error, "bad temporary register");
        reg = "r[" + std::to_string(number) + "]";
        break;
      case kRegAddress:
        if (number != 0 || opcode != kOpMov || mask != 1) return Fail(error, "a0.x is written by mov alone");
        // floor comes before int because int cuts towards zero: -0.5 must select -1, not 0.
        body << "  a0.x = int(floor((" << value << ").x));\n";
        return true;
      case kRegRasterOut:
        if (number > 2) return Fail(error, "bad output register");
        reg = number == 0 ? "oPos" : number == 1 ? "oFog" : "oPts";
        break;
      case kRegAttributeOut:
        if (number > 1) return Fail(error, "bad colour output");
        reg = "oD[" + std::to_string(number) + "]";
        break;
      case kRegTexCoordOut:
        if (number >= kTexCoordOutputs) return Fail(error, "bad texture coordinate output");
        reg = "oT[" + std::to_string(number) + "]";
        break;
      default:
        return Fail(error, "a register that cannot be written");
    }
    std::string components;
    // Spells out the mask in xyzw order, so mask 5 gives "xz". The same letters go on both sides
    // below, which keeps each component in its own place.
    for (int i = 0; i < 4; ++i)
      if (mask >> i & 1) components += kComponents[i];
    // The value is stored whole in t before any component is assigned, and the braces let each
    // instruction reuse that name. A mov to r0.xz from r1 becomes "{ vec4 t = r[1]; r[0].xz =
    // t.xz; }".
    body << "  { vec4 t = " << value << "; " << reg;
    if (mask != 0xF) body << '.' << components;
    body << " = t";
    if (mask != 0xF) body << '.' << components;
    body << "; }\n";
    return true;
  }

  const uint32_t* m_tokens;
  size_t m_max;
  // Index of the next unread token; it does not pass m_max.
  size_t m_at = 0;
  std::ostringstream m_inputs, m_defs;
};

}  // namespace

// Resets the result and the message first, so a failure leaves an empty result. maxTokens is only
// an upper bound for reading: the end token stops the walk earlier, and out.tokenCount then tells
// the real length.
bool TranslateVertexShader(const uint32_t* tokens, size_t maxTokens, TranslatedVertexShader& out,
                           std::string& error) {
  out = {};
  error.clear();
  return Translator(tokens, maxTokens).Run(out, error);
}

}  // namespace plat::d3d9
