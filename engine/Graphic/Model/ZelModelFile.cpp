/*
 * Loads one numbered model from a file, copies its vertices and indices into driver buffers and
 * shares the result between handles through a map keyed by name and number. Load tries the map
 * first and falls back to LoadFromFile, which runs the parser, then the materials, the vertex
 * buffer and the index buffers. OnDeviceLost drops this handle's share but keeps the name and
 * number, from which OnDeviceReset loads again. The map takes no lock, so calls must not overlap
 * between threads.
 */
#include "Graphic/Model/ZelModelFile.h"

#include <cstring>
#include <map>
#include <utility>

#include "Auxiliary/FileIO/ZelFileRead.h"
#include "Auxiliary/ZelCurrentVideoCardDriver.h"
#include "Auxiliary/ZelStringSJIS.h"
#include "Auxiliary/ZelWarningLog.h"
#include "Graphic/Model/ZelBufferLock.h"
#include "Graphic/Model/ZelModelFileParserFactory.h"
#include "Graphic/Model/ZelModelLists.h"
#include "Graphic/Model/ZelVertexLayout.h"
#include "Graphic/ZelTextuerImage.h"

namespace ZelSDK {
namespace {

const char kSource[] = ".\\Graphic\\Model\\ZelModelFile";

using CacheKey = std::pair<std::string, int>;  // lower-cased name, model number

std::map<CacheKey, std::shared_ptr<MODELCACHEDATA>>& Cache() {
  // The map is allocated once and not deleted, so a model destroyed during static destruction can
  // still look itself up.
  static auto* cache = new std::map<CacheKey, std::shared_ptr<MODELCACHEDATA>>;
  return *cache;
}

struct LoadedMaterial {
  std::shared_ptr<CTextuerImage> texture;
  std::shared_ptr<POLYGONMATERIAL> material;
};

}  // namespace

CModelFile::~CModelFile() {
  LeaveDeviceResourceSet();
  OnDeviceLost();
  m_name.clear();
  m_number = -1;
}

void CModelFile::OnDeviceLost() {
  // A model that holds nothing has no claim on the entry: another model may have loaded it again already.
  auto it = Cache().find({m_name, m_number});
  // A count of 2 means that the cache and this model are the last holders, so the entry goes. With
  // two models on it the count is 3: the first to let go leaves the entry, the second finds 2 and
  // erases it.
  if (m_data && it != Cache().end() && it->second == m_data && m_data.use_count() <= 2) Cache().erase(it);
  m_data.reset();
}

// The copy gives Load a name that does not alias m_name, which Load assigns.
int CModelFile::OnDeviceReset() { return m_name.empty() ? 0 : Load(std::string(m_name), m_number); }

void CModelFile::Release() {
  OnDeviceLost();
  m_name.clear();
  m_number = -1;
}

std::shared_ptr<IVertexBuffer> CModelFile::GetVertexBuffer() { return m_data ? m_data->vertexBuffer : nullptr; }

MODELPARTDATA CModelFile::GetPart(int index) {
  if (!m_data || index < 0 || size_t(index) >= m_data->parts.size()) return {};
  return m_data->parts[size_t(index)];
}

int CModelFile::GetPartCount() { return m_data ? static_cast<int>(m_data->parts.size()) : 0; }

int CModelFile::FindBone(const std::string& name) {
  return m_data && m_data->bones ? m_data->bones->FindBone(name) : -1;
}

int CModelFile::Load(const std::string& name, int number) {
  // The old data goes first, so a failure below leaves the model empty; m_name and m_number change
  // only on success.
  OnDeviceLost();
  // Lower-casing makes names that differ only in case share one entry, while the file is opened
  // under the name as given.
  CacheKey key{ToLowerSJIS(name), number};
  auto it = Cache().find(key);
  if (it != Cache().end()) {
    m_data = it->second;
  } else {
    std::shared_ptr<MODELCACHEDATA> data;
    int r = LoadFromFile(name, number, data);
    if (r != 0) return r;
    Cache()[key] = data;
    m_data = std::move(data);
  }
  m_name = key.first;
  m_number = number;
  return 0;
}

int CModelFile::LoadFromFile(const std::string& name, int number, std::shared_ptr<MODELCACHEDATA>& out) {
  std::vector<unsigned char> bytes;
  if (ReadWholeFile(name, bytes) != 0) {
    WarningLog(SourceLocation(kSource, __LINE__), 0, "%s のファイルが見つかりませんでした", name.c_str());
    return 1;
  }
  std::shared_ptr<IModelFileParser> reader;
  auto& factory = ModelFileParserFactory();
  if (!factory || factory->CreateParser(bytes, reader) != 0) {
    WarningLog(SourceLocation(kSource, __LINE__), 0, "%s の読み取りクラスの作成に失敗", name.c_str());
    return 2;
  }
  if (reader->Load(bytes) != 0) {
    WarningLog(SourceLocation(kSource, __LINE__), 0, "%s の読み込みに失敗", name.c_str());
    return 3;
  }
  auto data = std::make_shared<MODELCACHEDATA>();
  MODELBUILDDATA build;
  if (reader->Build(number, build) != 0 || !build.vertices) {
    WarningLog(SourceLocation(kSource, __LINE__), 0, "%s-%d の読み込みに失敗", name.c_str(), number);
    return 4;
  }

  // Materials and their textures: a plain file of exactly the texture's name, else beside the model.
  std::vector<LoadedMaterial> materials;
  // The position in this list is the material index that the index lists refer to, so a material
  // without a texture still takes a place.
  const int materialCount = reader->GetMaterialCount();
  for (int i = 0; i < materialCount; ++i) {
    MODELMATERIALDATA m = reader->GetMaterial(i);
    LoadedMaterial loaded;
    loaded.material = m.material;
    if (!m.textureName.empty()) {
      loaded.texture = std::make_shared<CTextuerImage>();
      std::string path = m.textureName;
      if (!FileExists(path)) {
        const std::string dir = GetDirectoryPart(name);
        if (!dir.empty()) path = dir + "\\" + m.textureName;
      }
      // A texture that fails to load is only logged; the model still loads and its parts keep the
      // texture object.
      if (loaded.texture->Load(path) != 0)
        WarningLog(SourceLocation(kSource, __LINE__), 0, "%s モデル %s テクスチャの読み込みに失敗", name.c_str(),
                   m.textureName.c_str());
    }
    materials.push_back(std::move(loaded));
  }

  IVideoCardDriver* driver = GetCurrentVideoCardDriver();
  IVertexList& vertices = *build.vertices;
  const int type = vertices.GetVertexType();
  const int stride = GetVertexSize(type);
  const int count = vertices.GetCount();
  // Without a driver the buffer stays null and the function returns 5 below, so the index loop can
  // use driver without a test.
  data->vertexBuffer = driver ? driver->CreateVertexBuffer() : nullptr;
  void* dest = nullptr;
  bool filled = false;
  if (data->vertexBuffer && stride > 0 && count >= 0 && data->vertexBuffer->Create(stride, count, type) == 0) {
    CVertexBufferLock lock(data->vertexBuffer, &dest);
    if (dest) {
      // Both factors are widened before multiplying, so the byte count does not overflow an int:
      // 100 vertices of 32 bytes copy 3,200.
      std::memcpy(dest, vertices.GetData(), size_t(stride) * size_t(count));
      filled = true;
    }
  }
  if (!filled) {
    WarningLog(SourceLocation(kSource, __LINE__), 0, "頂点バッファの作成に失敗 %d %d %d %s", stride, count, type,
               name.c_str());
    return 5;
  }

  for (const std::shared_ptr<IIndexList>& list : build.parts) {
    MODELPARTDATA part;
    const int size = list->GetIndexSize();
    const int indexCount = list->GetCount();
    part.indexBuffer = driver->CreateIndexBuffer();
    filled = false;
    if (part.indexBuffer && part.indexBuffer->Create(size, indexCount) == 0) {
      CIndexBufferLock lock(part.indexBuffer, &dest);
      if (dest) {
        std::memcpy(dest, list->GetData(), size_t(size) * size_t(indexCount));
        filled = true;
      }
    }
    if (!filled) {
      WarningLog(SourceLocation(kSource, __LINE__), 0, "インデックスバッファの作成に失敗 %d %d %s", size, indexCount,
                 name.c_str());
      return 6;
    }
    const int material = list->GetMaterialIndex();
    // An index outside the list, such as the 0xFFFF that the LightWave reader gives a triangle
    // without a surface, leaves texture and material empty.
    if (material >= 0 && size_t(material) < materials.size()) {
      part.texture = materials[size_t(material)].texture;
      part.material = materials[size_t(material)].material;
    }
    part.firstIndex = 0;
    part.verticesPerPrimitive = list->GetVerticesPerPrimitive();
    data->parts.push_back(std::move(part));
  }
  data->bones = build.bones;
  // Set only here, so after a failure Load has nothing to cache and the buffers made so far are
  // let go with data.
  out = std::move(data);
  return 0;
}

long CModelFile::GetCacheUseCount(const std::string& name, int number) {
  auto it = Cache().find({name, number});
  return it == Cache().end() ? 0 : it->second.use_count();
}

size_t CModelFile::GetCacheSize() { return Cache().size(); }

}  // namespace ZelSDK
