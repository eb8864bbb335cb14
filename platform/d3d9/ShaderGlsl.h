#pragma once
// Internal: turns the tokens of a version 1.1 vertex shader into a GLSL vertex program for the device.
// The program reads the device's vertex attributes for the declared inputs (position, normal, colours 0
// and 1, texture coordinates 0 and 1), the constant registers from the uniform array "uC" (what
// SetVertexShaderConstantF stores; "def" values take their place), and writes the outputs of the
// device's fragment programs: the position with the device's own screen mapping (uniform "uVp"), the two
// colours and the first two texture coordinates.
#include <cstddef>
#include <cstdint>
#include <string>

namespace plat::d3d9 {

struct TranslatedVertexShader {
  std::string glsl;
  size_t tokenCount = 0;  // the shader's tokens, the end token included
};

// False and a message for tokens that are not a well-formed version 1.1 shader (read at most maxTokens).
bool TranslateVertexShader(const uint32_t* tokens, size_t maxTokens, TranslatedVertexShader& out,
                           std::string& error);

}  // namespace plat::d3d9
