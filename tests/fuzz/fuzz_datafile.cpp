// Parses the input as a tagged data file, reads every value both ways and writes the records back.
#include <cstdint>
#include <string>
#include <vector>

#include "Auxiliary/ZelDataFileParser.h"
#include "Auxiliary/ZelWarningLog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    ZelSDK::SetWarningLogHandler(0, [](const char*, int, int, const char*) { return 0; });
    return true;
  }();
  (void)quiet;
  ZelSDK::CDataFileParser parser;
  if (parser.Parse(std::vector<unsigned char>(data, data + size)) != 0) return 0;
  ZelSDK::CDataFileParser copy;
  while (auto tag = parser.GetNextTag()) {
    std::string text;
    // For a tag of two values i runs from -1 to 2, so the reads just before and just after the
    // list are tried too.
    for (int i = -1; i <= tag->GetValueCount(); ++i) {
      tag->GetNumber(i, 0);
      tag->GetString(text, i, "");
    }
    // Both parsers now hold the same tag, which the writes below go through.
    copy.AddTag(tag);
  }
  std::vector<unsigned char> plain, packed;
  copy.WriteToBuffer(plain, false);
  copy.WriteToBuffer(packed, true);
  // One parser takes both forms in turn, so the second Parse also meets whatever state the first
  // one left.
  ZelSDK::CDataFileParser again;
  again.Parse(plain);
  again.Parse(packed);
  return 0;
}
