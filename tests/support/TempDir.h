#pragma once
// A fresh temporary folder that becomes the current directory for the life of the object; removed after.
#include <filesystem>
#include <string>

namespace zeltest {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Whole contents of a file below the folder ("" when missing).
  std::string Read(const std::string& relative) const;
  void Write(const std::string& relative, const std::string& bytes) const;

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

}  // namespace zeltest
