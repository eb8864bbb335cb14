#pragma once
// The registry of model readers: prototypes keyed by a short name, offered a file's bytes in key order; the
// first whose probe answers 0 makes a fresh reader of its kind.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Graphic/ZelVideoCardDriver.h"

namespace ZelSDK {

class IVertexList;
class IIndexList;
class IBoneList;

struct MODELBUILDDATA {
  std::shared_ptr<IVertexList> vertices;
  std::vector<std::shared_ptr<IIndexList>> parts;  // one per drawable part, in drawing order
  std::shared_ptr<IBoneList> bones;                // empty when the model has no bones
};

struct MODELMATERIALDATA {
  std::string textureName;  // empty for none
  std::shared_ptr<POLYGONMATERIAL> material;
};

class IModelFileParser {
 public:
  virtual ~IModelFileParser() = default;
  virtual int Probe(const std::vector<uint8_t>& bytes) = 0;  // 0 when the bytes are this format
  virtual IModelFileParser* Create() = 0;                     // a new reader of the same kind, owned by the caller
  virtual int Load(const std::vector<uint8_t>& bytes) = 0;    // 0 when parsed
  virtual int Reserved() = 0;                                 // answered with 0, called by nobody
  virtual int Build(int model, MODELBUILDDATA& out) = 0;      // 0 built
  virtual int GetModelCount() = 0;
  virtual MODELMATERIALDATA GetMaterial(int index) = 0;
  virtual int GetMaterialCount() = 0;
};

class CModelFileParserFactory {
 public:
  // Registers the LightWave object reader under "lwo" and the Metasequoia reader under "mqa".
  CModelFileParserFactory();
  // 0 and a new reader, or 1 when no prototype accepts the bytes.
  int CreateParser(const std::vector<uint8_t>& bytes, std::shared_ptr<IModelFileParser>& out);

 private:
  std::map<std::string, std::shared_ptr<IModelFileParser>> m_prototypes;
};

// The process-wide factory that the render device makes at start-up (replacing any earlier one).
std::shared_ptr<CModelFileParserFactory>& ModelFileParserFactory();

}  // namespace ZelSDK
