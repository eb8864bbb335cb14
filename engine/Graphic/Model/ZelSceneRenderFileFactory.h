#pragma once
// The registry of scene readers, made like the model reader registry; it has no lookup of its own.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ZelSDK {

class CSceneItem;
using SceneItemList = std::vector<std::shared_ptr<CSceneItem>>;

class ISceneRenderFile {
 public:
  virtual ~ISceneRenderFile() = default;
  virtual int Probe(const std::vector<uint8_t>& bytes) = 0;
  virtual ISceneRenderFile* Create() = 0;
  virtual int Load(const std::vector<uint8_t>& bytes) = 0;
  // Each copies its list into the caller's vector and returns 0.
  virtual int GetRootItems(SceneItemList& out) = 0;
  virtual int GetModelItems(SceneItemList& out) = 0;
  virtual int GetCameraItems(SceneItemList& out) = 0;
  virtual int GetLightItems(SceneItemList& out) = 0;
  virtual int GetNullItems(SceneItemList& out) = 0;
};

class CSceneRenderFileFactory {
 public:
  // Registers the LightWave scene reader under "lws".
  CSceneRenderFileFactory();
  const std::map<std::string, std::shared_ptr<ISceneRenderFile>>& Prototypes() const { return m_prototypes; }

 private:
  std::map<std::string, std::shared_ptr<ISceneRenderFile>> m_prototypes;
};

// The process-wide factory that the render device makes at start-up, right after the model factory.
std::shared_ptr<CSceneRenderFileFactory>& SceneRenderFileFactory();

}  // namespace ZelSDK
