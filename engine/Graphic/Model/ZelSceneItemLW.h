#pragma once
// The items of a LightWave scene. Each takes the scene lines that follow its Add line through its line
// handler: the model reads its object layer, the bone its name and rest pose; the others ignore them.
#include <string>

#include "Graphic/Model/ZelModelFile.h"
#include "Graphic/Model/ZelSceneItem.h"
#include "Graphic/Model/ZelSceneLine.h"

namespace ZelSDK {

class ISceneItemLineHandler {
 public:
  virtual ~ISceneItemLineHandler() = default;
  virtual int HandleLine(const SCENELINE& line) = 0;
};

class CSceneItemModelLW final : public CSceneItem, public ISceneItemLineHandler {
 public:
  CSceneItemModelLW() : CSceneItem(kModel) {}
  // "LoadObjectLayer" layer (from 1) and path: the model file's load result; other lines 0.
  int HandleLine(const SCENELINE& line) override;
  CModelFile& GetModelFile() { return m_model; }

 private:
  CModelFile m_model;
};

class CSceneItemBoneLW final : public CSceneItem, public ISceneItemLineHandler {
 public:
  CSceneItemBoneLW() : CSceneItem(kBone) {}
  // "BoneName", "BoneRestPosition" x y z, "BoneRestDirection" h p b.
  int HandleLine(const SCENELINE& line) override;

  std::string name;
  float restPosition[3] = {0, 0, 0};
  float restDirection[3] = {0, 0, 0};  // pitch, heading, bank
  uint8_t flag = 0;
};

// Cameras, lights and null objects have no fields of their own and ignore every line.
class CSceneItemPlainLW : public CSceneItem, public ISceneItemLineHandler {
 public:
  explicit CSceneItemPlainLW(int32_t type) : CSceneItem(type) {}
  int HandleLine(const SCENELINE&) override { return 0; }
};

class CSceneItemCameraLW final : public CSceneItemPlainLW {
 public:
  CSceneItemCameraLW() : CSceneItemPlainLW(kCamera) {}
};

class CSceneItemLightLW final : public CSceneItemPlainLW {
 public:
  CSceneItemLightLW() : CSceneItemPlainLW(kLight) {}
};

class CSceneItemNullLW final : public CSceneItemPlainLW {
 public:
  CSceneItemNullLW() : CSceneItemPlainLW(kNull) {}
};

}  // namespace ZelSDK
