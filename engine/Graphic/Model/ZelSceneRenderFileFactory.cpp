#include "Graphic/Model/ZelSceneRenderFileFactory.h"

#include <cstring>

namespace ZelSDK {
namespace {

// The LightWave scene prototype: it recognises "LWSC\r\n3"; reading scenes needs the scene reader proper,
// so until it exists Load refuses every file and the item lists stay empty.
class LightWaveScenePrototype final : public ISceneRenderFile {
 public:
  int Probe(const std::vector<uint8_t>& bytes) override {
    static const char kMagic[] = "LWSC\r\n3";
    const size_t n = sizeof(kMagic) - 1;
    if (bytes.size() >= n && std::memcmp(bytes.data(), kMagic, n) == 0) return 0;
    return bytes.size() < n ? 1 : 2;
  }
  ISceneRenderFile* Create() override { return new LightWaveScenePrototype; }
  int Load(const std::vector<uint8_t>&) override { return 1; }
  int GetRootItems(SceneItemList& out) override { return Copy(out); }
  int GetModelItems(SceneItemList& out) override { return Copy(out); }
  int GetCameraItems(SceneItemList& out) override { return Copy(out); }
  int GetLightItems(SceneItemList& out) override { return Copy(out); }
  int GetNullItems(SceneItemList& out) override { return Copy(out); }

 private:
  static int Copy(SceneItemList& out) {
    out.clear();
    return 0;
  }
};

}  // namespace

CSceneRenderFileFactory::CSceneRenderFileFactory() {
  m_prototypes["lws"] = std::make_shared<LightWaveScenePrototype>();
}

std::shared_ptr<CSceneRenderFileFactory>& SceneRenderFileFactory() {
  static std::shared_ptr<CSceneRenderFileFactory> factory;
  return factory;
}

}  // namespace ZelSDK
