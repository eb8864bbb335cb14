#pragma once
// File writing. A file opened to be created is written to a temporary file in the same folder and
// renamed over the target when it is closed, after its bytes are flushed to the disk: a crash or a failed
// write never leaves a half-written file, the old one stays until the new one is complete. Appending
// writes to the file itself, bytes as given (callers that want CR LF write it).
#include <cstdio>
#include <string>

namespace ZelSDK {

class CFileWrite {
 public:
  enum { kCreate = 0, kAppend = 1 };

  CFileWrite() = default;
  ~CFileWrite() { Close(); }
  CFileWrite(const CFileWrite&) = delete;
  CFileWrite& operator=(const CFileWrite&) = delete;

  // Mode 0 creates or replaces the file (on Close), mode 1 appends; any other mode fails. Closes a file
  // it holds first. 0 success; 1 failure, logged with the path.
  int Open(const std::string& path, int mode);
  // Writes all bytes as one item; returns the count, or 0 when they could not be written (logged). A
  // count of 0 writes nothing.
  int Write(const void* buffer, int count);
  // Closes the file; a created file replaces the target now, unless a write failed, in which case the
  // target keeps its old contents.
  void Close() { Finish(); }

  // Close that tells whether everything written reached the target.
  bool Finish();

 private:
  FILE* file_ = nullptr;
  std::string target_;  // host paths
  std::string temporary_;
  bool failed_ = false;
};

// Creates or replaces the file with the bytes (a count of 0 makes an empty file). 0 when all bytes were
// written, 1 otherwise; the old file stays as it was on any failure.
int WriteWholeFile(const std::string& path, const void* buffer, int count);

// Removes the temporary files that writes interrupted by a kill left in a folder (".<name>.tmp<pid>-<n>",
// as CFileWrite names them), except those of a process that still runs. The game calls it at start, while
// it holds its single-instance lock and before it writes anything. Returns how many were removed.
int RemoveStaleTemporaries(const std::string& folder);

}  // namespace ZelSDK
