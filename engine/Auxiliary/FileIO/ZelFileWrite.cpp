/*
 * Writes files either by appending directly or by filling a temporary file that replaces the
 * target on completion. Open chooses the route, Write remembers any failure, and Finish commits or
 * discards the result. An empty temporary name is what marks the append route. The cleanup at the
 * end recognises leftover temporaries by the name pattern that the creation step builds, so the
 * two must change together.
 */
#include "Auxiliary/FileIO/ZelFileWrite.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>

#include "Auxiliary/FileIO/ZelHostPath.h"
#include "Auxiliary/ZelWarningLog.h"
#include "platform/base/Files.h"

namespace ZelSDK {
namespace {

constexpr const char* kSource = ".\\Auxiliary\\FileIO\\ZelFileWrite";

// Separates the names made within one process, also across threads; the pid separates processes.
std::atomic<unsigned int> g_temporaryCounter{0};

// Gives "save" for "save/a.dat", "." for "a.dat" and "/" for "/a.dat".
std::string FolderOf(const std::string& host) {
  size_t slash = host.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? std::string("/") : host.substr(0, slash);
}

// Creates a fresh temporary file beside the target; null when the folder does not take one.
FILE* CreateTemporary(const std::string& target, std::string& temporary) {
  const std::string folder = FolderOf(target);
  const size_t slash = target.find_last_of('/');
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  struct stat old;
  const bool replacing = stat(target.c_str(), &old) == 0;
  // What fopen "wb" refuses stays refused: a folder, or a file we may not write.
  if (replacing && (S_ISDIR(old.st_mode) || access(target.c_str(), W_OK) != 0)) return nullptr;
  for (int attempt = 0; attempt < 100; ++attempt) {
    // For target "save/a.dat", pid 1234 and counter 0 this is "save/.a.dat.tmp1234-0". Staying in
    // the target's folder keeps the later rename within one directory.
    temporary = folder + "/." + base + ".tmp" + std::to_string(getpid()) + "-" +
                std::to_string(g_temporaryCounter.fetch_add(1));
    int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
      // O_EXCL refuses a name already in use, so the next counter value is tried; other errors end
      // the attempt.
      if (errno == EEXIST) continue;
      return nullptr;
    }
    // The replacement keeps the permissions of the file it replaces.
    if (replacing) fchmod(fd, old.st_mode & 07777);
    FILE* file = fdopen(fd, "wb");
    if (!file) {
      // Without a stream the descriptor still belongs to this function, which must close it and
      // delete the empty file.
      close(fd);
      unlink(temporary.c_str());
    }
    return file;
  }
  return nullptr;
}

// Flushes the directory entry, so that the rename itself reaches the disk. Errors are ignored,
// since the file is already in place by then.
void SyncFolder(const std::string& folder) {
  int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

int CFileWrite::Open(const std::string& path, int mode) {
  Close();
  std::string host;
  if ((mode == kCreate || mode == kAppend) && HostPathOf(path, host)) {
    if (mode == kCreate) {
      file_ = CreateTemporary(host, temporary_);
    } else {
      // Checked before fopen, because "ab" creates a missing file and the difference would be
      // lost.
      const bool creates = access(host.c_str(), F_OK) != 0;
      file_ = std::fopen(host.c_str(), "ab");
      if (file_ && creates) plat::NoteFileCreated(host);
    }
  }
  if (!file_) {
    // A name left from a failed creation would make a later append finish by the rename route.
    temporary_.clear();
    WarningLog(SourceLocation(kSource, 58), 0, "ファイルのオープンに失敗 %s", path.c_str());
    return 1;
  }
  target_ = host;
  failed_ = false;
  return 0;
}

int CFileWrite::Write(const void* buffer, int count) {
  if (count <= 0 || !file_) return 0;
  // The whole buffer is one item, so a partial write yields 0 and counts as failed.
  size_t items = std::fwrite(buffer, static_cast<size_t>(count), 1, file_);
  if (items != 1) {
    // Stays set until Finish, so later successful writes cannot make an incomplete file count as
    // good.
    failed_ = true;
    WarningLog(SourceLocation(kSource, 109), 0, "書き込んだ項目数が違います 戻り値 %d ", static_cast<int>(items));
    return 0;
  }
  return count;
}

bool CFileWrite::Finish() {
  if (!file_) return false;
  bool ok = !failed_;
  if (temporary_.empty()) {
    // fclose stands first so that it runs even after a failed write; its own result also counts,
    // since it flushes buffered bytes.
    ok = std::fclose(file_) == 0 && ok;
  } else {
    ok = std::fflush(file_) == 0 && ok;
    // fflush moves the bytes to the system and fsync to the disk; both must precede the rename, or
    // a crash could leave the new name on incomplete data.
    ok = ok && fsync(fileno(file_)) == 0;
    ok = std::fclose(file_) == 0 && ok;
    if (ok && std::rename(temporary_.c_str(), target_.c_str()) == 0) {
      plat::NoteFileCreated(target_);
      SyncFolder(FolderOf(target_));
    } else {
      if (ok) WarningLog(SourceLocation(kSource, __LINE__), 0, "ファイルの置き換えに失敗 %s", target_.c_str());
      else if (!failed_) WarningLog(SourceLocation(kSource, __LINE__), 0, "ファイルの書き込みに失敗 %s", target_.c_str());
      unlink(temporary_.c_str());
      ok = false;
    }
  }
  file_ = nullptr;
  temporary_.clear();
  target_.clear();
  failed_ = false;
  return ok;
}

int WriteWholeFile(const std::string& path, const void* buffer, int count) {
  CFileWrite file;
  if (file.Open(path, CFileWrite::kCreate) != 0) return 1;
  const int written = file.Write(buffer, count);
  const bool committed = file.Finish();
  // A negative count is expected to write nothing, just like 0.
  return committed && written == (count > 0 ? count : 0) ? 0 : 1;
}

namespace {

// The pid of a name CFileWrite gives its temporary files, ".<name>.tmp<pid>-<n>"; 0 for any other name.
pid_t TemporaryOwner(const std::string& name) {
  if (name.size() < 2 || name[0] != '.') return 0;
  // Searched from the right, as the target's own name may contain ".tmp". In ".a.dat.tmp1234-0"
  // the match is at 6, the digits start at 10 and the result is 1234. A match below 2 would leave
  // no name after the dot.
  const size_t tmp = name.rfind(".tmp");
  if (tmp == std::string::npos || tmp < 2) return 0;
  size_t i = tmp + 4;
  long long pid = 0;
  const size_t pidStart = i;
  while (i < name.size() && name[i] >= '0' && name[i] <= '9' && pid < INT_MAX) pid = pid * 10 + (name[i++] - '0');
  if (i == pidStart || i >= name.size() || name[i] != '-' || pid <= 0 || pid >= INT_MAX) return 0;
  const size_t counterStart = ++i;
  while (i < name.size() && name[i] >= '0' && name[i] <= '9') ++i;
  // The counter needs at least one digit and must end the name.
  return i == counterStart || i != name.size() ? 0 : static_cast<pid_t>(pid);
}

}  // namespace

int RemoveStaleTemporaries(const std::string& folder) {
  std::string host;
  if (!HostPathOf(folder, host)) return 0;
  DIR* dir = opendir(host.c_str());
  if (!dir) return 0;
  int removed = 0;
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    const pid_t owner = TemporaryOwner(name);
    if (owner == 0) continue;
    // A process that still runs may be writing it (kill answers EPERM for another user's process).
    if (owner != getpid() && (kill(owner, 0) == 0 || errno == EPERM)) continue;
    const std::string path = host + "/" + name;
    struct stat st;
    // lstat does not follow links, so a link or folder with a matching name stays.
    if (lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    if (unlink(path.c_str()) == 0) ++removed;
  }
  closedir(dir);
  if (removed > 0)
    WarningLog(SourceLocation(kSource, __LINE__), 0, "中断された書き込みの一時ファイルを %d 個削除しました %s", removed,
               folder.c_str());
  return removed;
}

}  // namespace ZelSDK
