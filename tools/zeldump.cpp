// zeldump: prints a tagged data file (the settings, the common save file, a resume file), text or
// packed, as text, for the end-to-end tests and for looking into saved data.
//
//   zeldump [--sjis] <file>
//
// Each record is printed on a line of its own: its name, then its values separated by blanks, numbers
// as they stand and texts in double quotes. Texts are converted from Shift-JIS to UTF-8 unless --sjis is
// given. Exit code 2 for bad arguments, 1 for a file that cannot be read or parsed.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Auxiliary/ZelDataFileParser.h"
#include "platform/base/Text.h"

int main(int argc, char** argv) {
  bool sjis = false;
  const char* path = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--sjis") == 0) sjis = true;
    else if (!path) path = argv[i];
    else path = nullptr, i = argc;
  }
  if (!path) {
    std::fprintf(stderr, "usage: zeldump [--sjis] <file>\n");
    return 2;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "zeldump: cannot open %s\n", path);
    return 1;
  }
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  ZelSDK::CDataFileParser parser;
  const int parsed = parser.Parse(bytes);
  if (parsed != ZelSDK::CDataFileParser::kOk) {
    std::fprintf(stderr, "zeldump: %s is not tagged data (%d)\n", path, parsed);
    return 1;
  }
  while (const std::shared_ptr<ZelSDK::CDataTag> tag = parser.GetNextTag()) {
    std::string line = tag->GetName();
    for (int i = 0; i < tag->GetValueCount(); ++i) {
      const ZelSDK::CDataValue& value = tag->GetValue(i);
      line += ' ';
      if (value.GetKind() == ZelSDK::CDataValue::kNumber) {
        int number = 0;
        value.GetNumber(number);
        line += std::to_string(number);
      } else {
        line += '"' + value.GetText() + '"';
      }
    }
    std::printf("%s\n", sjis ? line.c_str() : plat::SjisToUtf8(line).c_str());
  }
  return 0;
}
