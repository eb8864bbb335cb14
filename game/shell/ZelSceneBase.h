#pragma once
// The interface of every screen of the game. The scene manager makes a scene by its id, sets its
// application pointer, starts it once with an input record, then updates and draws it once per frame
// until the scene sets its finished flag; it then takes the scene's output once and drops the scene.
// The adventure scene also answers sub-scene requests, resumes after a sub-scene, and saves its state
// and a thumbnail. The other operations keep the defaults below.
#include <memory>
#include <vector>

#include "Auxiliary/ZelScene.h"

namespace ZelSDK {
class CRenderDevice;
class CDataTag;
class CImageFileBMP;
}  // namespace ZelSDK

namespace ZelGame {

class CGameApplication;

// Base of the records handed to a scene's Start.
struct CSceneInputBase {
  virtual ~CSceneInputBase() = default;
};

// Base of the records a scene hands back: its output, and the adventure scene's requests.
struct CSceneOutputBase {
  virtual ~CSceneOutputBase() = default;
};

class CSceneBase : public ZelSDK::IScene {
 public:
  CSceneBase() = default;
  ~CSceneBase() override = default;

  // Makes the scene's implementation and starts it; the result is informative only.
  virtual int Start(const std::shared_ptr<CSceneInputBase>& input) = 0;
  // Called once after the finished flag is seen; scenes without an output leave it empty.
  virtual void GetOutput(std::shared_ptr<CSceneOutputBase>& output) { (void)output; }
  virtual void Update() {}
  // The render device is null while the program runs without one.
  virtual void Draw(ZelSDK::CRenderDevice* device) { (void)device; }
  // True while the scene asks for a sub-scene over it; GetRequest then hands the request record.
  virtual bool HasRequest() { return false; }
  virtual void GetRequest(std::shared_ptr<CSceneOutputBase>& request) { (void)request; }
  // A sub-scene over this scene has closed.
  virtual void Resume() {}
  virtual int Load(ZelSDK::CDataTag& tag) {
    (void)tag;
    return 0;
  }
  // Fills the vector with the scene's saved state; a scene without one empties it, so nothing is written.
  virtual int Save(std::vector<unsigned char>& bytes) {
    bytes.clear();
    return 0;
  }
  // Draws the current screen reduced into the picture (the slot thumbnail).
  virtual int RenderThumbnail(ZelSDK::CImageFileBMP& picture) {
    (void)picture;
    return 0;
  }

  // Set by the scene manager's factory before Start, never by the constructor.
  void SetApplication(CGameApplication* application) { m_application = application; }
  CGameApplication* GetApplication() const { return m_application; }

 private:
  CGameApplication* m_application = nullptr;
};

}  // namespace ZelGame
