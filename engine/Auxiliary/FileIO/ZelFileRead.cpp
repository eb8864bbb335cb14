/*
 * Opens a path as a loose file if one exists, otherwise through the mounted packs, and afterwards
 * serves reads and seeks through whichever reader was installed. The reader sits in a shared
 * pointer, so copies of a handle move one common position.
 */
#include "Auxiliary/FileIO/ZelFileRead.h"

#include "Auxiliary/FileIO/ZelFileReadNormal.h"
#include "Auxiliary/FileIO/ZelHostPath.h"
#include "Auxiliary/FileIO/ZelPackFile.h"
#include "Auxiliary/ZelStringSJIS.h"
#include "Auxiliary/ZelWarningLog.h"

namespace ZelSDK {

int CFileRead::Open(const std::string& path) {
  int result;
  // A folder of that name counts as existing too; the normal reader then refuses it and the packs
  // are not asked.
  if (!HostPathExists(path)) {
    // No loose file: ask the packs, with '\' separators (a double-byte character is copied untouched).
    std::string packPath = path;
    for (size_t i = 0; i < packPath.size(); ++i) {
      if (IsLeadByteSJIS(static_cast<unsigned char>(packPath[i]))) {
        ++i;
      } else if (packPath[i] == '/') {
        packPath[i] = '\\';
      }
    }
    result = CPackFileManager::GetInstance().Open(packPath, *this);
  } else {
    auto reader = std::make_shared<CFileReadNormal>();
    result = reader->Open(path);
    reader_ = std::move(reader);
  }
  if (result != 0)
    WarningLog(SourceLocation(".\\Auxiliary\\FileIO\\ZelFileRead", 81), 0, "ファイルのオープンに失敗 %s",
               path.c_str());
  return result;
}

int CFileRead::Read(void* buffer, int count) { return reader_ ? reader_->Read(buffer, count) : 0; }
int CFileRead::GetSize() { return reader_ ? reader_->GetSize() : 0; }
int CFileRead::GetPosition() { return reader_ ? reader_->GetPosition() : 0; }
int CFileRead::Seek(int offset, int origin) { return reader_ ? reader_->Seek(offset, origin) : 0; }
void CFileRead::Close() { reader_.reset(); }

bool FileExists(const std::string& path) { return HostPathExists(path); }

int ReadWholeFile(const std::string& path, std::vector<unsigned char>& out) {
  CFileRead file;
  if (file.Open(path) != 0) return 1;
  int size = file.GetSize();
  // A negative size is treated as empty, so the resize below cannot receive a huge unsigned value.
  // For an empty file nothing is read, 0 equals 0, and the result is success.
  if (size < 0) size = 0;
  out.resize(static_cast<size_t>(size));
  int got = size > 0 ? file.Read(out.data(), size) : 0;
  file.Close();
  return got == size ? 0 : 2;
}

}  // namespace ZelSDK
