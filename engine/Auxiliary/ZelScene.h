#pragma once
// The engine base of every scene: it holds the scene's finished flag, set once by the scene when it
// ends and read by the scene manager. The game's scene interface derives from it and declares the
// scene's operations (start, output, update, draw, ...).

namespace ZelSDK {

class IScene {
 public:
  IScene() = default;
  virtual ~IScene() = default;
  IScene(const IScene&) = delete;
  IScene& operator=(const IScene&) = delete;

  void SetFinished() { m_finished = true; }
  bool IsFinished() const { return m_finished; }

 private:
  bool m_finished = false;
};

}  // namespace ZelSDK
