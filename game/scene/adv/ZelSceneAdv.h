#pragma once
// The adventure scene (scene id 1) as the scene manager and the save files see it: its wrapper and the
// records it takes and gives. The scene's implementation comes with the scene itself.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shell/ZelSceneBase.h"

namespace ZelGame {

// What a new adventure scene starts from: a scenario number, or a slot's resume file (then the number is
// not used). The three carry-over bytes keep the skip, skip-mode and auto settings from one scenario to
// the next; a replay index other than 0 makes the scene a scene replay of that entry.
struct CSceneAdvInput : CSceneInputBase {
  CSceneAdvInput() = default;
  explicit CSceneAdvInput(int scenarioNumber) : scenario(scenarioNumber) {}
  static std::shared_ptr<CSceneAdvInput> FromResumeFile(const std::string& path) {
    auto input = std::make_shared<CSceneAdvInput>();
    input->resumePath = path;
    return input;
  }

  int32_t scenario = 0;
  std::string resumePath;  // empty for a fresh start
  uint8_t skip = 0;
  uint8_t skipMode = 0;
  uint8_t autoMode = 0;
  int32_t replayIndex = 0;
};

// How an adventure scene ended: type 1 asks to go back to the quick-save slot, anything else is a normal
// end; the carry-over bytes of its state; the replay byte when it was a scene replay.
struct CSceneAdvOutput : CSceneOutputBase {
  int32_t type = 0;
  uint8_t skip = 0;
  uint8_t skipMode = 0;
  uint8_t autoMode = 0;
  uint8_t replay = 0;
};

// A request for a sub-scene over the adventure scene: the id of the scene to open (2 configuration,
// 4 save, 5 load, 15 game end, 16 go to title) and, for the save scene, the comment.
struct CSceneAdvOutput_Interrupt : CSceneOutputBase {
  CSceneAdvOutput_Interrupt() = default;
  CSceneAdvOutput_Interrupt(int id, std::string text) : sceneId(id), comment(std::move(text)) {}
  int32_t sceneId = 0;
  std::string comment;
};

class CSceneAdvImpl;

// The adventure scene's wrapper: every operation forwards to its implementation, made by Start. Its
// implementation is CSceneAdvImpl.
class CSceneAdv : public CSceneBase {
 public:
  CSceneAdv();
  ~CSceneAdv() override;
  int Start(const std::shared_ptr<CSceneInputBase>& input) override;
  void GetOutput(std::shared_ptr<CSceneOutputBase>& output) override;
  void Update() override;
  void Draw(ZelSDK::CRenderDevice* device) override;
  bool HasRequest() override;
  void GetRequest(std::shared_ptr<CSceneOutputBase>& request) override;
  void Resume() override;
  int Load(ZelSDK::CDataTag& tag) override;
  int Save(std::vector<unsigned char>& bytes) override;
  int RenderThumbnail(ZelSDK::CImageFileBMP& picture) override;

 private:
  std::shared_ptr<CSceneAdvImpl> m_impl;
};

}  // namespace ZelGame
