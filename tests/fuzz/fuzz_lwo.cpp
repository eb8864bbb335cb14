// Reads the input as a LightWave object and builds every layer of it.
#include "Graphic/Model/ZelModelFileLWO.h"
#include "Auxiliary/ZelWarningLog.h"
#include "ModelBuildCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = [] {
    ZelSDK::SetWarningLogHandler(0, [](const char*, int, int, const char*) { return 0; });
    return true;
  }();
  (void)quiet;
  ZelSDK::CModelFileLWO reader;
  zelfuzz::BuildEveryModel(reader, data, size);
  return 0;
}
