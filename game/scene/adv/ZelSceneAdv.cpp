#include "scene/adv/ZelSceneAdv.h"

#include "scene/adv/ZelSceneAdvImpl.h"

namespace ZelGame {

CSceneAdv::CSceneAdv() = default;
CSceneAdv::~CSceneAdv() = default;

int CSceneAdv::Start(const std::shared_ptr<CSceneInputBase>& input) {
  m_impl.reset();
  // The scene plays through the application's devices and records; without one it stays empty.
  if (!GetApplication()) return 1;
  m_impl = std::make_shared<CSceneAdvImpl>();
  return m_impl->Init(GetApplication(), this, input);
}

void CSceneAdv::GetOutput(std::shared_ptr<CSceneOutputBase>& output) {
  if (m_impl) m_impl->MakeOutput(output);
}

void CSceneAdv::Update() {
  if (m_impl) m_impl->Update();
}

void CSceneAdv::Draw(ZelSDK::CRenderDevice* device) {
  if (m_impl) m_impl->Draw(device);
}

bool CSceneAdv::HasRequest() { return m_impl && m_impl->HasRequest(); }

void CSceneAdv::GetRequest(std::shared_ptr<CSceneOutputBase>& request) {
  if (m_impl) m_impl->GetRequest(request);
}

void CSceneAdv::Resume() {
  if (m_impl) m_impl->Resume();
}

// One section of the resume data: the resume bytes as a whole reach the implementation from its Init.
int CSceneAdv::Load(ZelSDK::CDataTag& tag) { return m_impl ? m_impl->LoadSection(tag) : 1; }

int CSceneAdv::Save(std::vector<unsigned char>& bytes) {
  if (!m_impl) {
    bytes.clear();
    return 0;
  }
  return m_impl->Save(bytes);
}

int CSceneAdv::RenderThumbnail(ZelSDK::CImageFileBMP& picture) { return m_impl ? m_impl->RenderThumbnail(picture) : 0; }

}  // namespace ZelGame
