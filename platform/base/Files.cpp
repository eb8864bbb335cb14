#include "platform/base/Files.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/base/Text.h"

namespace plat {
namespace {

// One cached folder listing: the names on disk grouped by their ASCII-lowered form, each group sorted.
struct Listing {
  dev_t device = 0;
  ino_t inode = 0;
  timespec modified{};
  std::unordered_map<std::string, std::vector<std::string>> byLower;
};

constexpr size_t kMaxListings = 4096;

std::mutex g_listingLock;
std::unordered_map<std::string, Listing> g_listings;

std::string AsciiLower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

std::string HostCurrentDirectory() {
  std::vector<char> buffer(256);
  while (!getcwd(buffer.data(), buffer.size())) {
    if (errno != ERANGE) return std::string();
    buffer.resize(buffer.size() * 2);
  }
  return std::string(buffer.data());
}

std::string Join(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  if (folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

bool SameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

void ReadListing(const std::string& folder, Listing& listing) {
  listing.byLower.clear();
  DIR* dir = opendir(folder.c_str());
  if (!dir) return;
  while (dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    listing.byLower[AsciiLower(name)].push_back(std::move(name));
  }
  closedir(dir);
  for (auto& [lower, names] : listing.byLower) std::sort(names.begin(), names.end());
}

// The name on disk of `name` inside the absolute folder `folder`: the exact name when it exists, else the
// smallest name that equals it without regard to ASCII case. False when the folder holds none.
bool MatchInFolder(const std::string& folder, const std::string& name, std::string& diskName) {
  struct stat st;
  if (stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  std::lock_guard<std::mutex> guard(g_listingLock);
  auto it = g_listings.find(folder);
  if (it == g_listings.end() || it->second.device != st.st_dev || it->second.inode != st.st_ino ||
      !SameTime(it->second.modified, st.st_mtim)) {
    if (it == g_listings.end()) {
      if (g_listings.size() >= kMaxListings) g_listings.clear();
      it = g_listings.emplace(folder, Listing()).first;
    }
    it->second.device = st.st_dev;
    it->second.inode = st.st_ino;
    it->second.modified = st.st_mtim;
    ReadListing(folder, it->second);
  }
  auto group = it->second.byLower.find(AsciiLower(name));
  if (group == it->second.byLower.end()) return false;
  const std::vector<std::string>& names = group->second;
  diskName = std::binary_search(names.begin(), names.end(), name) ? name : names.front();
  return true;
}

// Splits a '/'-separated path into its components, dropping empty and "." ones. False when one is "..".
bool SplitComponents(const std::string& path, std::vector<std::string>& parts) {
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    std::string part = path.substr(start, end - start);
    if (part == "..") return false;
    if (!part.empty() && part != ".") parts.push_back(std::move(part));
    start = end + 1;
  }
  return true;
}

// Shift-JIS-aware backslash to slash, then UTF-8. False when the bytes are no valid Shift-JIS.
bool ToSlashedUtf8(const std::string& sjis, std::string& utf8) {
  std::string slashed;
  slashed.reserve(sjis.size());
  bool ascii = true;
  for (size_t i = 0; i < sjis.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(sjis[i]);
    if (c >= 0x80) ascii = false;
    if (IsSjisLeadByte(c) && i + 1 < sjis.size()) {
      slashed += sjis[i];
      slashed += sjis[++i];
    } else {
      slashed += c == '\\' ? '/' : static_cast<char>(c);
    }
  }
  if (ascii) {
    utf8 = std::move(slashed);
    return true;
  }
  utf8 = SjisToUtf8(slashed);
  // Shift-JIS has no form of U+FFFD, so its presence means an undecodable byte.
  return utf8.find("\xEF\xBF\xBD") == std::string::npos;
}

// The components of `parts` that lie below `root` (both lexical), or false when the path is not inside.
bool StripRoot(const std::vector<std::string>& parts, const std::string& root, std::vector<std::string>& rest) {
  std::vector<std::string> rootParts;
  if (!SplitComponents(root, rootParts)) return false;
  if (parts.size() < rootParts.size()) return false;
  if (!std::equal(rootParts.begin(), rootParts.end(), parts.begin())) return false;
  rest.assign(parts.begin() + static_cast<std::ptrdiff_t>(rootParts.size()), parts.end());
  return true;
}

}  // namespace

PathStatus ResolvePath(const std::string& sjisPath, std::string& hostPath) {
  hostPath.clear();
  if (sjisPath.empty() || sjisPath.find('\0') != std::string::npos) return PathStatus::Invalid;
  std::string utf8;
  if (!ToSlashedUtf8(sjisPath, utf8)) return PathStatus::Invalid;

  // A drive prefix names another disk on Windows: never inside the game folder.
  unsigned char first = static_cast<unsigned char>(utf8[0]);
  if (utf8.size() >= 2 && utf8[1] == ':' && ((first | 0x20) >= 'a' && (first | 0x20) <= 'z'))
    return PathStatus::Refused;

  bool absolute = utf8[0] == '/';
  std::vector<std::string> parts;
  if (!SplitComponents(utf8, parts)) return PathStatus::Refused;

  std::vector<std::string> rest;
  if (!absolute) {
    // Fast path: the exact spelling exists below the current directory.
    std::string exact;
    for (const std::string& part : parts) exact = Join(exact, part);
    if (parts.empty()) return PathStatus::Invalid;
    if (access(exact.c_str(), F_OK) == 0) {
      hostPath = std::move(exact);
      return PathStatus::Ok;
    }
  }
  const std::string cwd = HostCurrentDirectory();
  if (absolute) {
    if (cwd.empty()) return PathStatus::Refused;
    if (!StripRoot(parts, cwd, rest)) {
      // The same folder may be spelt through a symbolic link; compare the real paths.
      std::error_code ec;
      std::filesystem::path real = std::filesystem::weakly_canonical(utf8, ec);
      std::filesystem::path realCwd = std::filesystem::canonical(cwd, ec);
      if (ec) return PathStatus::Refused;
      std::vector<std::string> realParts;
      if (!SplitComponents(real.string(), realParts) || !StripRoot(realParts, realCwd.string(), rest))
        return PathStatus::Refused;
    }
    // Fast path: the exact spelling exists.
    std::string exact;
    for (const std::string& part : rest) exact = Join(exact, part);
    if (rest.empty() || access(Join(cwd, exact).c_str(), F_OK) == 0) {
      hostPath = rest.empty() ? cwd : Join(cwd, exact);
      return PathStatus::Ok;
    }
  } else {
    rest = std::move(parts);
  }

  // Walk the components, matching each one that exists without regard to case.
  std::string folder = cwd;  // absolute, the key of the listing cache
  std::string resolved;      // relative to cwd
  bool matching = !cwd.empty();
  for (const std::string& part : rest) {
    std::string name = part;
    if (matching) {
      std::string disk;
      if (MatchInFolder(folder, part, disk)) {
        name = disk;
        folder = Join(folder, disk);
      } else {
        matching = false;
      }
    }
    resolved = Join(resolved, name);
  }
  hostPath = absolute ? Join(cwd, resolved) : resolved;
  return PathStatus::Ok;
}

bool TranslatePath(const std::string& sjisPath, std::string& hostPath) {
  return ResolvePath(sjisPath, hostPath) == PathStatus::Ok;
}

FILE* OpenFile(const std::string& sjisPath, const char* mode) {
  std::string host;
  if (ResolvePath(sjisPath, host) != PathStatus::Ok) return nullptr;
  // Only a new name changes the folder's listing (appending to the log happens for every line).
  const bool creates = (std::strchr(mode, 'w') || std::strchr(mode, 'a')) && access(host.c_str(), F_OK) != 0;
  FILE* file = std::fopen(host.c_str(), mode);
  if (file && creates) NoteFileCreated(host);
  return file;
}

void NoteFileCreated(const std::string& hostPath) {
  std::string path = hostPath;
  if (path.empty()) return;
  if (path[0] != '/') path = Join(HostCurrentDirectory(), path);
  size_t slash = path.find_last_of('/');
  std::string folder = slash == 0 ? std::string("/") : path.substr(0, slash);
  std::lock_guard<std::mutex> guard(g_listingLock);
  g_listings.erase(folder);
}

void ForgetFolderListings() {
  std::lock_guard<std::mutex> guard(g_listingLock);
  g_listings.clear();
}

std::string GetCurrentDirectorySjis() { return Utf8ToSjis(HostCurrentDirectory()); }

}  // namespace plat
