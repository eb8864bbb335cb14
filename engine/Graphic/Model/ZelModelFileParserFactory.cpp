#include "Graphic/Model/ZelModelFileParserFactory.h"

#include <cstring>

namespace ZelSDK {
namespace {

bool StartsWith(const std::vector<uint8_t>& bytes, size_t at, const char* text) {
  size_t n = std::strlen(text);
  return bytes.size() >= at + n && std::memcmp(bytes.data() + at, text, n) == 0;
}

// Prototype readers: they recognise their format; reading it needs the model readers proper, so until
// those exist Load refuses every file and nothing is built.
class PrototypeReader : public IModelFileParser {
 public:
  int Load(const std::vector<uint8_t>&) override { return 1; }
  int Reserved() override { return 0; }
  int Build(int, MODELBUILDDATA&) override { return 1; }
  int GetModelCount() override { return 0; }
  MODELMATERIALDATA GetMaterial(int) override { return {}; }
  int GetMaterialCount() override { return 0; }
};

// LightWave object: 2 fewer than 12 bytes, 3 not a FORM, 0 a FORM of type LWO2, 4 another FORM.
class LightWaveObjectPrototype final : public PrototypeReader {
 public:
  int Probe(const std::vector<uint8_t>& bytes) override {
    if (bytes.size() < 12) return 2;
    if (!StartsWith(bytes, 0, "FORM")) return 3;
    return StartsWith(bytes, 8, "LWO2") ? 0 : 4;
  }
  IModelFileParser* Create() override { return new LightWaveObjectPrototype; }
};

// Metasequoia document: 0 when the text begins it, 1 when there are fewer bytes than the text, else 2.
class MetasequoiaPrototype final : public PrototypeReader {
 public:
  int Probe(const std::vector<uint8_t>& bytes) override {
    static const char kMagic[] = "Metasequoia Document";
    if (StartsWith(bytes, 0, kMagic)) return 0;
    return bytes.size() < sizeof(kMagic) - 1 ? 1 : 2;
  }
  IModelFileParser* Create() override { return new MetasequoiaPrototype; }
};

}  // namespace

CModelFileParserFactory::CModelFileParserFactory() {
  m_prototypes["mqa"] = std::make_shared<MetasequoiaPrototype>();
  m_prototypes["lwo"] = std::make_shared<LightWaveObjectPrototype>();
}

int CModelFileParserFactory::CreateParser(const std::vector<uint8_t>& bytes, std::shared_ptr<IModelFileParser>& out) {
  for (auto& [key, prototype] : m_prototypes) {
    if (prototype->Probe(bytes) == 0) {
      out.reset(prototype->Create());
      return 0;
    }
  }
  out.reset();
  return 1;
}

std::shared_ptr<CModelFileParserFactory>& ModelFileParserFactory() {
  static std::shared_ptr<CModelFileParserFactory> factory;
  return factory;
}

}  // namespace ZelSDK
