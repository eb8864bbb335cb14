#pragma once
// One page of the backlog: the speakers' names and their texts, line for line, and the voice files
// played on the page.
#include <string>
#include <vector>

namespace ZelGame {

struct CBackLogEntry {
  std::vector<std::string> names;
  std::vector<std::string> texts;
  std::vector<std::string> voices;
};

}  // namespace ZelGame
