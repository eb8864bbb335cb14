#pragma once
// The thin wrapper that every scene id has: it owns the scene's implementation object, made anew by
// Start, and forwards the scene operations to it. The implementation provides
//   int Init(CGameApplication* application, CSceneBase* wrapper, const std::shared_ptr<CSceneInputBase>& input)
//   void Update(); void Draw(ZelSDK::CRenderDevice* device);
// and, when the scene has an output, void GetOutput(std::shared_ptr<CSceneOutputBase>& output).
// It marks the scene finished with wrapper->SetFinished().
#include <memory>

#include "shell/ZelSceneBase.h"

namespace ZelGame {

template <class Impl>
class CSceneWrapper : public CSceneBase {
 public:
  int Start(const std::shared_ptr<CSceneInputBase>& input) override {
    m_impl = std::make_shared<Impl>();  // an implementation held before is released
    return m_impl->Init(GetApplication(), this, input);
  }
  void GetOutput(std::shared_ptr<CSceneOutputBase>& output) override {
    if constexpr (requires(Impl& impl) { impl.GetOutput(output); }) {
      if (m_impl) m_impl->GetOutput(output);
    }
  }
  void Update() override {
    if (m_impl) m_impl->Update();
  }
  void Draw(ZelSDK::CRenderDevice* device) override {
    if (m_impl) m_impl->Draw(device);
  }
  // The implementation made by the last Start (null before).
  Impl* GetImpl() const { return m_impl.get(); }

 protected:
  std::shared_ptr<Impl> m_impl;
};

}  // namespace ZelGame
