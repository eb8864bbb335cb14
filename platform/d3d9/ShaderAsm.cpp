// Vertex shader assembly: mnemonics, registers, write masks, swizzles, negation, relative constants,
// declarations and constant definitions of version 1.1.
#include "platform/d3d9/ShaderAsm.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "platform/d3d9/ShaderTokens.h"

namespace plat::d3d9 {
namespace {

// Turns shader source text into a vector of tokens in a single pass. AssembleVertexShader cuts the
// text into lines, strips comments and feeds each line to one Assembler, which appends to the
// caller's vector. Line splits off the mnemonic and the operands in lower case and passes them to
// Declaration, Definition or the instruction table with Destination and Source; all of these
// resolve register names through Register. The version line must come first and Finish last, since
// they write the first and the end token. An error travels up as false with a message, and the
// entry function then drops the tokens written so far.
std::string Lower(std::string s) {
  // The cast keeps a char with its top bit set from reaching tolower as a negative number, for
  // which the C library defines no result.
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Narrows the range from a up to but not including b from both ends. For text that is all blanks a
// meets b and the result is empty. This also removes the carriage return of a line that ended in
// "\r\n".
std::string Trim(const std::string& s) {
  size_t a = 0, b = s.size();
  while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
  while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
  return s.substr(a, b - a);
}

// Accepts one to four decimal digits and no sign, so the value stays at or below 9999 and cannot
// overflow. On failure out may hold a partial value ("12x" leaves 12), so it is to be used only
// after true.
bool ParseUnsigned(const std::string& s, uint32_t& out) {
  if (s.empty() || s.size() > 4) return false;
  out = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    out = out * 10 + uint32_t(c - '0');
  }
  return true;
}

// Maps a component letter, in either the xyzw or the rgba spelling, to 0 to 3 and anything else to
// -1, which both callers must reject before shifting by it. Only lower case is known here; Line
// has already lowered the operands.
int Component(char c) {
  switch (c) {
    case 'x': case 'r': return 0;
    case 'y': case 'g': return 1;
    case 'z': case 'b': return 2;
    case 'w': case 'a': return 3;
    default: return -1;
  }
}

// Holds a reference to the caller's vector, which must outlive it, and remembers whether the
// version line was seen. It only appends: after a failure the vector may end in half an
// instruction.
class Assembler {
 public:
  explicit Assembler(std::vector<uint32_t>& tokens) : m_tokens(tokens) {}

  // Takes one line whose comment is already removed. Blank lines succeed without a token, also
  // ahead of the version.
  bool Line(const std::string& raw, std::string& error) {
    const std::string line = Trim(raw);
    if (line.empty()) return true;
    size_t space = 0;
    while (space < line.size() && !std::isspace(static_cast<unsigned char>(line[space]))) ++space;
    const std::string op = Lower(line.substr(0, space));
    std::vector<std::string> operands;
    const std::string rest = Trim(line.substr(space));
    if (!rest.empty()) {
      size_t start = 0;
      // The loop runs one step past the last character so that the final operand is stored as
      // well. A trailing comma therefore yields an extra empty operand, which the count check or
      // Register then refuses.
      for (size_t i = 0; i <= rest.size(); ++i)
        if (i == rest.size() || rest[i] == ',') {
          operands.push_back(Lower(Trim(rest.substr(start, i - start))));
          start = i + 1;
        }
    }
    if (!m_versioned) {
      if (op != "vs.1.1" && op != "vs_1_1") return Fail(error, "the shader does not begin with vs.1.1");
      m_versioned = true;
      m_tokens.push_back(kVersionVs11);
      return operands.empty() || Fail(error, "the version takes no operands");
    }
    if (op.compare(0, 4, "dcl_") == 0) return Declaration(op.substr(4), operands, error);
    if (op == "def") return Definition(operands, error);
    for (const ShaderInstruction& i : kShaderInstructions) {
      if (op != i.name) continue;
      // A negative source count marks an instruction that takes no operands at all. Otherwise the
      // destination is added to the sources, so an entry with two sources expects three operands.
      const size_t count = i.sources < 0 ? 0 : size_t(i.sources) + 1;
      if (operands.size() != count) return Fail(error, "wrong number of operands for " + op);
      m_tokens.push_back(i.opcode);
      if (count == 0) return true;
      if (!Destination(operands[0], i.opcode, error)) return false;
      for (size_t s = 1; s < count; ++s)
        if (!Source(operands[s], error)) return false;
      return true;
    }
    return Fail(error, "unknown instruction " + op);
  }

  bool Finish(std::string& error) {
    if (!m_versioned) return Fail(error, "the shader is empty");
    m_tokens.push_back(kEndToken);
    return true;
  }

 private:
  static bool Fail(std::string& error, const std::string& message) {
    error = message;
    return false;
  }

  // A register name: its type and number; relative constants c[a0.x + n] set `relative`.
  bool Register(const std::string& text, uint32_t& type, uint32_t& number, bool& relative, std::string& error) {
    // Expects a lower-case name with its mask or swizzle already split off. The bounds are checked
    // here, so callers only decide whether a register of that type fits their use.
    relative = false;
    if (text == "opos" || text == "ofog" || text == "opts") {
      type = kRegRasterOut;
      number = text == "opos" ? 0 : text == "ofog" ? 1 : 2;
      return true;
    }
    if (text == "a0") {
      type = kRegAddress, number = 0;
      return true;
    }
    // Handles c[5], c[a0.x], c[a0.x + 5] and c[5 + a0.x]. For c[a0.x + 5] the blanks go first,
    // leaving "a0.x+5"; cutting the address leaves "+5", and dropping the plus leaves offset 5
    // with relative set. A minus is not dropped, so a negative offset fails as a bad constant.
    if (text.size() >= 3 && text[0] == 'c' && text[1] == '[' && text.back() == ']') {
      std::string inside = text.substr(2, text.size() - 3);
      std::string offset = "0";
      bool hasAddress = false;
      size_t at = 0;
      std::string compact;
      for (char c : inside)
        if (!std::isspace(static_cast<unsigned char>(c))) compact += c;
      if ((at = compact.find("a0.x")) != std::string::npos) {
        hasAddress = true;
        compact.erase(at, 4);
        if (!compact.empty() && compact[0] == '+') compact.erase(0, 1);
        if (!compact.empty() && compact.back() == '+') compact.pop_back();
        if (!compact.empty()) offset = compact;
      } else {
        offset = compact;
      }
      type = kRegConst;
      relative = hasAddress;
      // The limit applies to the written offset alone, since the value of a0.x is known only when
      // the shader runs.
      if (!ParseUnsigned(offset, number) || number >= kConstRegisters) return Fail(error, "bad constant " + text);
      return true;
    }
    struct Prefix {
      const char* name;
      uint32_t type, limit;
    } prefixes[] = {{"od", kRegAttributeOut, 2}, {"ot", kRegTexCoordOut, kTexCoordOutputs},
                    {"r", kRegTemp, kTempRegisters}, {"v", kRegInput, kInputRegisters},
                    {"c", kRegConst, kConstRegisters}};
    // The first matching prefix decides, and the rest must be a number below its limit: "od1" is
    // accepted, while "od2" fails instead of trying further prefixes.
    for (const Prefix& p : prefixes) {
      const size_t n = std::strlen(p.name);
      if (text.compare(0, n, p.name) != 0) continue;
      if (!ParseUnsigned(text.substr(n), number) || number >= p.limit) return Fail(error, "bad register " + text);
      type = p.type;
      return true;
    }
    return Fail(error, "unknown register " + text);
  }

  // Separates "c[a0.x + 3].xyz" into "c[a0.x + 3]" and "xyz" by looking for the dot only from the
  // closing bracket on. An empty suffix tells the callers to use all four components in order.
  static void Split(const std::string& operand, std::string& reg, std::string& suffix) {
    const size_t bracket = operand.find(']');
    const size_t dot = operand.find('.', bracket == std::string::npos ? 0 : bracket);
    // "c[a0.x]" keeps its own dot inside the brackets.
    reg = dot == std::string::npos ? operand : operand.substr(0, dot);
    suffix = dot == std::string::npos ? "" : operand.substr(dot + 1);
  }

  bool Destination(const std::string& operand, uint32_t opcode, std::string& error) {
    std::string reg, suffix;
    Split(operand, reg, suffix);
    uint32_t type = 0, number = 0;
    bool relative = false;
    if (!Register(reg, type, number, relative, error)) return false;
    if (relative || type == kRegInput || type == kRegConst) return Fail(error, "cannot write " + operand);
    uint32_t mask = 0xF;
    if (!suffix.empty()) {
      mask = 0;
      int last = -1;
      for (char c : suffix) {
        const int k = Component(c);
        // Demanding that each component exceed the last one enforces xyzw order, refuses repeats
        // and also catches an unknown letter, whose -1 is not above the starting -1. So "xz" gives
        // mask 1 | 4 = 5, and "zx" is an error.
        if (k <= last) return Fail(error, "bad write mask " + operand);
        mask |= 1u << k;
        last = k;
      }
    }
    // A bare "a0" keeps the full mask 0xF and is refused too; the .x must be written out.
    if (type == kRegAddress && (opcode != kOpMov || mask != 1)) return Fail(error, "a0.x is written by mov alone");
    m_tokens.push_back(kParamBit | RegisterTypeBits(type) | number | mask << kWriteMaskShift);
    return true;
  }

  bool Source(const std::string& operand, std::string& error) {
    std::string text = operand;
    uint32_t modifier = 0;
    if (!text.empty() && text[0] == '-') {
      modifier = kModifierNegate;
      text = Trim(text.substr(1));
    }
    std::string reg, suffix;
    Split(text, reg, suffix);
    uint32_t type = 0, number = 0;
    bool relative = false;
    if (!Register(reg, type, number, relative, error)) return false;
    // Outputs can only be written, and the address register can be used only inside the brackets
    // of a constant.
    if (type == kRegRasterOut || type == kRegAttributeOut || type == kRegTexCoordOut || type == kRegAddress)
      return Fail(error, "cannot read " + operand);
    uint32_t swizzle = kIdentitySwizzle;
    if (!suffix.empty()) {
      if (suffix.size() > 4) return Fail(error, "bad swizzle " + operand);
      swizzle = 0;
      int k = 0;
      // Each result component takes two bits, lowest first, and a short swizzle repeats its last
      // letter because k keeps its value. ".xy" becomes x, y, y, y, which is 0 + 4 + 16 + 64 =
      // 0x54.
      for (size_t i = 0; i < 4; ++i) {
        if (i < suffix.size()) {
          k = Component(suffix[i]);
          if (k < 0) return Fail(error, "bad swizzle " + operand);
        }
        swizzle |= uint32_t(k) << (2 * i);
      }
    }
    m_tokens.push_back(kParamBit | RegisterTypeBits(type) | number | (relative ? kRelativeBit : 0) |
                       swizzle << kSwizzleShift | modifier << kModifierShift);
    return true;
  }

  // Receives what follows "dcl_", a usage name with an optional index, and writes three tokens:
  // the opcode, the usage with its index from bit 16 up, and the register with a full mask.
  // "texcoord1" is the texcoord usage with index 1, and a missing number means index 0.
  bool Declaration(const std::string& usageText, const std::vector<std::string>& operands, std::string& error) {
    struct Usage {
      const char* name;
      uint32_t code;
    } usages[] = {{"position", kUsagePosition}, {"normal", kUsageNormal}, {"texcoord", kUsageTexCoord},
                  {"color", kUsageColor},       {"blendweight", 1},       {"blendindices", 2},
                  {"psize", 4},                 {"tangent", 6},           {"binormal", 7},
                  {"fog", 11}};
    for (const Usage& u : usages) {
      const size_t n = std::strlen(u.name);
      if (usageText.compare(0, n, u.name) != 0) continue;
      uint32_t index = 0;
      // Leaving the loop leads to the unknown declaration error below. An index above 15 would not
      // fit the four bits from which the translator reads it.
      if (usageText.size() > n && !ParseUnsigned(usageText.substr(n), index)) break;
      if (index > 15) break;
      if (operands.size() != 1) return Fail(error, "dcl takes one register");
      std::string reg, suffix;
      Split(operands[0], reg, suffix);
      uint32_t type = 0, number = 0;
      bool relative = false;
      if (!Register(reg, type, number, relative, error)) return false;
      if (type != kRegInput || !suffix.empty()) return Fail(error, "dcl declares a whole input register");
      m_tokens.push_back(kOpDcl);
      m_tokens.push_back(kParamBit | u.code | index << 16);
      m_tokens.push_back(kParamBit | RegisterTypeBits(type) | number | 0xFu << kWriteMaskShift);
      return true;
    }
    return Fail(error, "unknown declaration dcl_" + usageText);
  }

  bool Definition(const std::vector<std::string>& operands, std::string& error) {
    if (operands.size() != 5) return Fail(error, "def takes a constant and four numbers");
    uint32_t type = 0, number = 0;
    bool relative = false;
    if (!Register(operands[0], type, number, relative, error)) return false;
    if (type != kRegConst || relative) return Fail(error, "def defines a constant register");
    m_tokens.push_back(kOpDef);
    m_tokens.push_back(kParamBit | RegisterTypeBits(type) | number | 0xFu << kWriteMaskShift);
    for (size_t i = 1; i < 5; ++i) {
      char* end = nullptr;
      const float f = std::strtof(operands[i].c_str(), &end);
      // strtof stops at the first character it cannot use, so "1.0f" is refused because end points
      // at the f. The empty operand needs its own test, since there end already sits on the
      // terminator.
      if (operands[i].empty() || *end != '\0') return Fail(error, "bad number " + operands[i]);
      uint32_t bits;
      // Copies the bit pattern without converting the number, so the translator can restore
      // exactly the same float.
      std::memcpy(&bits, &f, 4);
      m_tokens.push_back(bits);
    }
    return true;
  }

  std::vector<uint32_t>& m_tokens;
  bool m_versioned = false;
};

}  // namespace

// Clears both outputs first, and on failure leaves the tokens empty with only the message set. A
// null text counts as empty and fails in Finish for want of a version.
bool AssembleVertexShader(const char* text, size_t length, std::vector<uint32_t>& tokens, std::string& error) {
  tokens.clear();
  error.clear();
  Assembler assembler(tokens);
  std::string source = text ? std::string(text, length) : std::string();
  int lineNumber = 0;
  size_t start = 0;
  // The <= also lets through the piece after the last newline, even an empty one. With "a\nb"
  // start takes the values 0 and 2, then 4, which is past the size of 3 and ends the loop.
  while (start <= source.size()) {
    size_t end = source.find('\n', start);
    if (end == std::string::npos) end = source.size();
    std::string line = source.substr(start, end - start);
    ++lineNumber;
    // Both markers are cut in turn, so what remains ends at whichever came first, in either order.
    for (const char* comment : {";", "//"}) {
      const size_t at = line.find(comment);
      if (at != std::string::npos) line.erase(at);
    }
    if (!assembler.Line(line, error)) {
      error = "line " + std::to_string(lineNumber) + ": " + error;
      tokens.clear();
      return false;
    }
    start = end + 1;
  }
  if (!assembler.Finish(error)) {
    tokens.clear();
    return false;
  }
  return true;
}

}  // namespace plat::d3d9
