#pragma once
// One 3D model read from a model file (a LightWave object layer or a Metasequoia object) and built into a
// vertex buffer and one index buffer per material run, shared with every other handle on the same file
// and number through the model cache. Over a device loss it lets its buffers go and loads itself again
// on the reset.
#include <memory>
#include <string>
#include <vector>

#include "Graphic/ZelDeviceResource.h"
#include "Graphic/ZelVertexBuffer.h"
#include "Graphic/ZelVideoCardDriver.h"

namespace ZelSDK {

class CTextuerImage;
class IBoneList;

struct MODELPARTDATA {
  std::shared_ptr<IIndexBuffer> indexBuffer;
  std::shared_ptr<CTextuerImage> texture;       // empty when the material has no texture
  std::shared_ptr<POLYGONMATERIAL> material;    // empty for no material
  int firstIndex = 0;
  int verticesPerPrimitive = 0;
};

struct MODELCACHEDATA {
  std::shared_ptr<IVertexBuffer> vertexBuffer;
  std::vector<MODELPARTDATA> parts;
  std::shared_ptr<IBoneList> bones;  // empty when the model has no bones
};

class CModelFile : public CDeviceResource {
 public:
  CModelFile() = default;
  ~CModelFile() override;
  CModelFile(const CModelFile&) = delete;
  CModelFile& operator=(const CModelFile&) = delete;

  // Drops the buffers (and the cache entry when no other model uses it); name and number stay.
  void OnDeviceLost() override;
  // Loads the stored name and number again; 0 when there is none.
  int OnDeviceReset() override;
  // Empties the model for good.
  void Release() override;

  // On an empty model: no vertex buffer, no parts, an empty part for every index, and -1 for every bone.
  virtual std::shared_ptr<IVertexBuffer> GetVertexBuffer();
  virtual MODELPARTDATA GetPart(int index);
  virtual int GetPartCount();
  virtual int FindBone(const std::string& name);

  // 0 loaded; 1 file not found; 2 no reader takes the bytes; 3 the reader failed to parse them; 4 the
  // reader failed to build that model number; 5 the vertex buffer was not made; 6 an index buffer was
  // not made. Every failure is logged and leaves the model empty.
  int Load(const std::string& name, int number);

  const std::string& GetName() const { return m_name; }
  int GetNumber() const { return m_number; }
  bool IsLoaded() const { return m_data != nullptr; }

  // The number of holders of a cache entry's data (the cache included); 0 when there is no such entry.
  static long GetCacheUseCount(const std::string& name, int number);
  static size_t GetCacheSize();

 private:
  int LoadFromFile(const std::string& name, int number, std::shared_ptr<MODELCACHEDATA>& data);

  std::shared_ptr<MODELCACHEDATA> m_data;
  std::string m_name;
  int m_number = -1;
};

}  // namespace ZelSDK
