#pragma once
// The command table of the adventure scene: each row a tag, its code, the number of arguments it needs
// and its handler. The second edition has 78 rows, the first 73 (its own codes; the edition profile's
// command count chooses the table). Tags are matched without regard to the case of ASCII letters.
#include <map>
#include <string>

#include "scene/adv/ZelAdvCommands.h"

namespace ZelGame {

struct AdvCommandRow {
  const char* tag;
  int code;
  int requiredArgs;     // fewer arguments than this: the command does nothing
  bool restartsTimer;   // the handler loads files: the frame timer restarts after it
  AdvCommandHandler handler;
};

// The edition's rows in their stored order, and their count.
const AdvCommandRow* AdvCommandRows(int& count);

// The tag-to-code map the scene builds when it starts.
class CAdvCommandMap {
 public:
  // Fills the map from the edition's table.
  void Build();
  // The code of the tag (ASCII letters lowered first), 0 for a tag that is not in the table.
  int LookupCommandCode(const std::string& tag) const;
  // The row of a code, null for 0 or an unknown code.
  const AdvCommandRow* Row(int code) const;

 private:
  std::map<std::string, int> m_codes;
  std::map<int, const AdvCommandRow*> m_rows;
};

}  // namespace ZelGame
