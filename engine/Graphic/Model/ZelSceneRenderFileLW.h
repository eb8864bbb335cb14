#pragma once
// The LightWave scene reader: a scene text ("LWSC", a line end, "3", then records) read into a tree of
// models (which load their object layer), lights, cameras, bones and null objects, each with its motion
// envelope, and the scene's frames per second.
#include <string>

#include "Graphic/Model/ZelSceneLine.h"
#include "Graphic/Model/ZelSceneRenderFileFactory.h"

namespace ZelSDK {

class CSceneRenderFileLW final : public ISceneRenderFile {
 public:
  // 0 for "LWSC\r\n3", 1 when there are fewer bytes than that, else 2.
  int Probe(const std::vector<uint8_t>& bytes) override;
  ISceneRenderFile* Create() override { return new CSceneRenderFileLW; }
  // Always 0: unknown keywords go to the current item's handler, a model that does not load stays empty.
  int Load(const std::vector<uint8_t>& bytes) override;
  int GetRootItems(SceneItemList& out) override { return Copy(m_root, out); }
  int GetModelItems(SceneItemList& out) override { return Copy(m_models, out); }
  int GetCameraItems(SceneItemList& out) override { return Copy(m_cameras, out); }
  int GetLightItems(SceneItemList& out) override { return Copy(m_lights, out); }
  int GetNullItems(SceneItemList& out) override { return Copy(m_nulls, out); }

  float GetFramesPerSecond() const { return m_framesPerSecond; }

  // Blocks nest at most this deep; the lines of deeper blocks are skipped.
  static constexpr int kMaxDepth = 64;
  // The records of a scene text (blocks as records with children).
  static std::vector<SCENELINE> SplitSceneLines(const std::string& text, bool* tooDeep = nullptr);

 private:
  static int Copy(const SceneItemList& from, SceneItemList& out) {
    out = from;
    return 0;
  }

  SceneItemList m_root, m_models, m_cameras, m_lights, m_nulls;
  float m_framesPerSecond = 0;
};

}  // namespace ZelSDK
