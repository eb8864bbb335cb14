/*
 * Answers process-level Win32 calls with Linux facilities: /proc for the command line and program
 * path, chdir for the folder, flock on a file for the named mutex. GetModuleFileNameA and
 * SetCurrentDirectoryA share a locked map of names that lost characters in Shift-JIS, so a path
 * handed out by the first can be entered through the second. CreateMutexA leaves its outcome in a
 * per-thread value, to be read with GetLastError before that thread calls it again.
 */
#include "platform/win32/Process.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <vector>

#include "platform/base/Text.h"

namespace plat {

// Owns the open lock file. The descriptor is kept even when another holder has the lock, so each
// non-null handle needs CloseHandle.
struct MutexObject {
  int fd = -1;
};

namespace {

thread_local DWORD g_lastError = 0;

// Folders handed out in Shift-JIS whose real names Shift-JIS cannot hold: the name given out -> the
// real (UTF-8) name.
std::mutex g_pathLock;
std::map<std::string, std::string>& LossyPaths() {
  static std::map<std::string, std::string> paths;
  return paths;
}

// "/a/b" gives "/a", "/a" gives "/", and "a" gives "". The byte search also works on Shift-JIS,
// whose second bytes start at 0x40, above '/' (0x2F).
std::string ParentOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return std::string();
  return slash == 0 ? std::string("/") : path.substr(0, slash);
}

// An empty argument becomes "" so that it still shows in the line; a "b" becomes "a \"b\"".
std::string QuoteArgument(const std::string& arg) {
  if (!arg.empty() && arg.find_first_of(" \"") == std::string::npos) return arg;
  std::string out = "\"";
  for (char c : arg) {
    if (c == '"') out += '\\';
    out += c;
  }
  return out + "\"";
}

}  // namespace

DWORD GetLastError() { return g_lastError; }

const char* GetCommandLineA() {
  // Built once, on the first call, so the returned pointer stays valid afterwards.
  static const std::string line = [] {
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string out;
    size_t start = 0;
    while (start < all.size()) {
      size_t end = all.find('\0', start);
      if (end == std::string::npos) end = all.size();
      if (!out.empty()) out += ' ';
      out += QuoteArgument(all.substr(start, end - start));
      start = end + 1;
    }
    return out;
  }();
  return line.c_str();
}

bool GetModuleFileNameA(HMODULE, std::string& pathSjis) {
  std::vector<char> buffer(256);
  for (;;) {
    const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (n < 0) return false;
    // readlink cuts a long path without an error, so a completely filled buffer may hold only part
    // of it: double the buffer and read again.
    if (static_cast<size_t>(n) < buffer.size()) {
      const std::string host(buffer.data(), static_cast<size_t>(n));
      if (!Utf8ToSjis(host, pathSjis)) {
        std::lock_guard<std::mutex> lock(g_pathLock);
        LossyPaths()[pathSjis] = host;
        // The folder is recorded too, since a caller gets it by cutting the file name off the
        // path.
        LossyPaths()[ParentOf(pathSjis)] = ParentOf(host);
      }
      return true;
    }
    buffer.resize(buffer.size() * 2);
  }
}

BOOL SetCurrentDirectoryA(const char* pathSjis) {
  if (!pathSjis) return 0;
  std::string host;
  {
    std::lock_guard<std::mutex> lock(g_pathLock);
    auto it = LossyPaths().find(pathSjis);
    if (it != LossyPaths().end()) {
      host = it->second;
      std::fprintf(stderr, "entering folder %s by its own name (Shift-JIS cannot hold it)\n", host.c_str());
    }
  }
  if (host.empty()) host = SjisToUtf8(pathSjis);
  return chdir(host.c_str()) == 0 ? 1 : 0;
}

std::string MutexLockPath(const char* name) {
  std::string folder;
  if (const char* dir = std::getenv("ZEL_LOCK_DIR"); dir && *dir) folder = dir;
  else if (const char* run = std::getenv("XDG_RUNTIME_DIR"); run && *run) folder = run;
  else folder = "/tmp";
  std::string file;
  for (const char* p = name ? name : ""; *p; ++p) {
    const unsigned char c = static_cast<unsigned char>(*p);
    const bool plain = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                       c == '.' || c == '-' || c == '_';
    // Replacing separators keeps the file inside the lock folder: "Global\X" becomes
    // "Global_X.lock".
    file += plain ? static_cast<char>(c) : '_';
  }
  return folder + "/" + file + ".lock";
}

HMUTEX CreateMutexA(void*, BOOL, const char* name) {
  const std::string path = MutexLockPath(name);
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  // O_CLOEXEC keeps the descriptor out of programs started from here, which would otherwise hold
  // the lock after this process ends.
  const int fd = open(path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
  if (fd < 0) {
    g_lastError = 5;  // access denied
    return nullptr;
  }
  // The lock lives as long as the descriptor: it ends with the process, so no stale lock can remain.
  if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
    g_lastError = ERROR_SUCCESS;
  } else if (errno == EWOULDBLOCK) {
    g_lastError = ERROR_ALREADY_EXISTS;
  } else {
    close(fd);
    g_lastError = 5;
    return nullptr;
  }
  auto* m = new MutexObject;
  m->fd = fd;
  return m;
}

BOOL CloseHandle(HMUTEX handle) {
  if (!handle) return 0;
  // Closing drops the lock, but the file stays: were it deleted, two processes could lock
  // different files under one name.
  close(handle->fd);
  delete handle;
  return 1;
}

}  // namespace plat
