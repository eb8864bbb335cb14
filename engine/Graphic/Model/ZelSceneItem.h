#pragma once
// The base of every item of a scene: its parent (not owned), its children, its motion envelope and the
// type code (0 model, 1 bone, 2 camera, 3 light, 4 null object).
#include <cstdint>
#include <memory>
#include <vector>

namespace ZelSDK {

class CEnvelopeParser;

class CSceneItem {
 public:
  enum Type : int32_t { kModel = 0, kBone = 1, kCamera = 2, kLight = 3, kNull = 4 };

  explicit CSceneItem(int32_t type) : m_type(type) {}
  virtual ~CSceneItem() = default;
  CSceneItem(const CSceneItem&) = delete;
  CSceneItem& operator=(const CSceneItem&) = delete;

  void SetEnvelope(std::shared_ptr<CEnvelopeParser> envelope) { m_envelope = std::move(envelope); }
  void AddChild(std::shared_ptr<CSceneItem> child) { m_children.push_back(std::move(child)); }
  void SetParent(CSceneItem* parent) { m_parent = parent; }

  int32_t GetType() const { return m_type; }
  CSceneItem* GetParent() const { return m_parent; }
  const std::vector<std::shared_ptr<CSceneItem>>& GetChildren() const { return m_children; }
  const std::shared_ptr<CEnvelopeParser>& GetEnvelope() const { return m_envelope; }

 private:
  CSceneItem* m_parent = nullptr;
  std::vector<std::shared_ptr<CSceneItem>> m_children;
  std::shared_ptr<CEnvelopeParser> m_envelope;
  int32_t m_type;
};

}  // namespace ZelSDK
