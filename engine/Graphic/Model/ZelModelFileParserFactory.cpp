/*
 * Holds one prototype per model format and picks a reader by content, not by file name; the
 * prototypes only probe, and loading happens in the fresh reader.
 */
#include "Graphic/Model/ZelModelFileParserFactory.h"

#include "Graphic/Model/ZelModelFileLWO.h"
#include "Graphic/Model/ZelModelFileMQO.h"

namespace ZelSDK {

CModelFileParserFactory::CModelFileParserFactory() {
  m_prototypes["mqa"] = std::make_shared<CModelFileMQO>();
  m_prototypes["lwo"] = std::make_shared<CModelFileLWO>();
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
  // Starts out null; callers get a reference to the pointer itself, so they can assign it.
  static std::shared_ptr<CModelFileParserFactory> factory;
  return factory;
}

}  // namespace ZelSDK
