// Reads the input as a LightWave scene (its objects load through the model file, which finds none or
// fails for want of a driver) and evaluates every item's envelope at a few times.
#include <cmath>
#include <limits>

#include "Auxiliary/ZelWarningLog.h"
#include "Graphic/Model/ZelEnvelopeParser.h"
#include "Graphic/Model/ZelModelFileParserFactory.h"
#include "Graphic/Model/ZelSceneItem.h"
#include "Graphic/Model/ZelSceneRenderFileLW.h"

namespace {

volatile float g_sink;

void Visit(const ZelSDK::CSceneItem& item, int depth) {
  if (depth > 100000) __builtin_trap();  // the tree has no loops
  if (const auto& e = item.GetEnvelope()) {
    const float times[] = {-1e30f, -2.5f, 0, 0.5f, 1, 3.25f, 1e30f, std::numeric_limits<float>::quiet_NaN()};
    float sum = 0;
    for (float t : times) {
      for (int c = 0; c < e->GetChannelCount(); ++c) sum += e->Evaluate(c, t);
      ZelSDK::Matrix m;
      e->GetRotationMatrix(m, t);
      e->GetScaleMatrix(m, t);
      e->GetTranslationMatrix(m, t);
      sum += m._41;
    }
    g_sink = sum;
  }
  for (const auto& child : item.GetChildren()) {
    if (child->GetParent() != &item) __builtin_trap();
    Visit(*child, depth + 1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = [] {
    ZelSDK::SetWarningLogHandler(0, [](const char*, int, int, const char*) { return 0; });
    ZelSDK::ModelFileParserFactory() = std::make_shared<ZelSDK::CModelFileParserFactory>();
    return true;
  }();
  (void)ready;
  ZelSDK::CSceneRenderFileLW scene;
  const std::vector<uint8_t> bytes(data, data + size);
  if (scene.Load(bytes) != 0) __builtin_trap();
  ZelSDK::SceneItemList root;
  scene.GetRootItems(root);
  for (const auto& item : root) {
    if (item->GetParent()) __builtin_trap();
    Visit(*item, 0);
  }
  return 0;
}
