#pragma once
// The number-to-file-name tables of the adventure scene ("system\imagelist.txt", "system\Soundlist.txt"):
// one "number name" pair per line; what follows the name on its line (a ";" comment) is ignored.
#include <map>
#include <string>
#include <vector>

namespace ZelGame {

// Fills the map from the file; a file that cannot be opened leaves it unchanged.
void LoadListFile(const std::string& path, std::map<int, std::string>& out);
// The same over the file's bytes (the fuzz target and tests).
void ParseListFile(const std::vector<unsigned char>& bytes, std::map<int, std::string>& out);
// A decimal number as the list files and script arguments write it: blanks, an optional sign, digits up
// to the first other character; runs beyond the int range saturate.
int ParseDecimalSaturating(const char* text, size_t length);

}  // namespace ZelGame
