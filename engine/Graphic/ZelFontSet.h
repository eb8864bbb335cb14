#pragma once
// A factory of fonts by face name or by the index of a face table.
#include <memory>
#include <string>

namespace ZelSDK {

class IFont;

class IFontSet {
 public:
  virtual ~IFontSet() = default;
  virtual std::shared_ptr<IFont> CreateFont(const std::string& name, int width, int height) = 0;
  virtual std::shared_ptr<IFont> CreateFontByIndex(int index, int width, int height) = 0;
  virtual int GetFontCount() = 0;
  virtual std::string GetFontName(int index) = 0;
};

}  // namespace ZelSDK
