#pragma once
// One record of a LightWave scene text: its first word, the rest of the line, and the records of the
// block that the line opened.
#include <string>
#include <vector>

namespace ZelSDK {

struct SCENELINE {
  std::string keyword;
  std::string rest;  // the text after the keyword and its blanks
  std::vector<SCENELINE> children;
};

}  // namespace ZelSDK
