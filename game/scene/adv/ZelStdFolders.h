#pragma once
// The folders of the standing characters under "std\", one per character number 0 to 52. The demo builder
// names its folders from this same table.
namespace ZelGame {

constexpr int kStdFolderCount = 53;
extern const char* const kStdFolderNames[kStdFolderCount];

}  // namespace ZelGame
