#pragma once
// Internal: assembles the text of a version 1.1 vertex shader ("vs.1.1" or "vs_1_1", then one instruction
// a line, ";" or "//" comments) into its tokens.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace plat::d3d9 {

// True and the tokens (version first, the end token last); false and a message naming the line of the
// first error.
bool AssembleVertexShader(const char* text, size_t length, std::vector<uint32_t>& tokens, std::string& error);

}  // namespace plat::d3d9
