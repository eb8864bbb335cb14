// Reads the input as a Metasequoia document and builds every object of it.
#include "Graphic/Model/ZelModelFileMQO.h"
#include "Auxiliary/ZelWarningLog.h"
#include "ModelBuildCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = [] {
    ZelSDK::SetWarningLogHandler(0, [](const char*, int, int, const char*) { return 0; });
    return true;
  }();
  (void)quiet;
  ZelSDK::CModelFileMQO reader;
  zelfuzz::BuildEveryModel(reader, data, size);
  return 0;
}
