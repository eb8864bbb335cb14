#pragma once
// The demo packs beside one of the built programs, mounted for a test: the working folder is the
// program's folder while the object lives, as it is for the game.
#include <gtest/gtest.h>

#include <filesystem>

#include "Auxiliary/FileIO/ZelFileRead.h"
#include "Auxiliary/FileIO/ZelPackFile.h"
#include "Auxiliary/ZelEdition.h"
#include "shell/ZelPackMount.h"

namespace zeltest {

class DemoPackFolder {
 public:
  explicit DemoPackFolder(ZelSDK::EditionId id)
      : folder_(std::filesystem::path(ZEL_BINARY_DIR) /
                (id == ZelSDK::EditionId::Second ? "second-edition" : "first-edition")),
        previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder_);
    ZelSDK::CPackFileManager::GetInstance().RemoveAll();
    ZelGame::MountPackArchives();
  }
  ~DemoPackFolder() {
    ZelSDK::CPackFileManager::GetInstance().RemoveAll();
    std::filesystem::current_path(previous_);
  }
  DemoPackFolder(const DemoPackFolder&) = delete;
  DemoPackFolder& operator=(const DemoPackFolder&) = delete;
  const std::filesystem::path& folder() const { return folder_; }

  // A file of the game folder or its packs that can be read and is not empty.
  static bool Readable(const std::string& path) {
    ZelSDK::CFileRead file;
    return file.Open(path) == 0 && file.GetSize() > 0;
  }

 private:
  std::filesystem::path folder_;
  std::filesystem::path previous_;
};

}  // namespace zeltest
