/*
 * Fills the scene reader registry with one prototype under "lws" and holds the process-wide
 * pointer to the registry, null until a caller assigns it.
 */
#include "Graphic/Model/ZelSceneRenderFileFactory.h"

#include "Graphic/Model/ZelSceneRenderFileLW.h"

namespace ZelSDK {

CSceneRenderFileFactory::CSceneRenderFileFactory() {
  m_prototypes["lws"] = std::make_shared<CSceneRenderFileLW>();
}

std::shared_ptr<CSceneRenderFileFactory>& SceneRenderFileFactory() {
  static std::shared_ptr<CSceneRenderFileFactory> factory;
  return factory;
}

}  // namespace ZelSDK
