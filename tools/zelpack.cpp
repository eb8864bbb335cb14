// zelpack: builds a "ZAF1" pack archive from a folder.
//
//   zelpack [--store | --deflate] [--store-ext=ext,ext...] <folder>... <output.dat>
//
// Every regular file below the folders becomes a member named by its path below its folder: converted from
// UTF-8 to Shift-JIS, ASCII letters lowered as the engine lowers requests, folders joined with '\'. By
// default a member is packed with zlib when that saves at least an eighth of its size and stored
// otherwise; --store and --deflate force one kind, --store-ext stores files of the listed extensions.
// With several folders, a later folder's file replaces an earlier one of the same member name, and a
// folder that does not exist adds nothing (the demo packs its committed files with generated ones); a
// single folder must exist. No file at all gives a pack without members.
// The archive is written to a temporary file and renamed over <output.dat>.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Auxiliary/ZelStringSJIS.h"
#include "Auxiliary/ZelZlib.h"
#include "platform/base/Text.h"
#include "tools/ZelPackWriter.h"

namespace fs = std::filesystem;

namespace {

enum class Policy { Auto, Store, Deflate };

int Usage() {
  std::fprintf(stderr, "usage: zelpack [--store | --deflate] [--store-ext=ext,...] <folder>... <output.dat>\n");
  return 2;
}

std::string AsciiLower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

bool ReadFile(const fs::path& path, std::vector<unsigned char>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

bool WorthPacking(const std::vector<unsigned char>& data) {
  if (data.size() < 64 || data.size() > INT32_MAX) return false;
  std::vector<unsigned char> packed(data.size());
  int length = 0;
  const int capacity = static_cast<int>(data.size() - data.size() / 8);
  return ZelSDK::DeflateBuffer(data.data(), static_cast<int>(data.size()), packed.data(), capacity, length) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  Policy policy = Policy::Auto;
  std::set<std::string> storedExtensions;
  std::vector<std::string> positional;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--store") {
      policy = Policy::Store;
    } else if (arg == "--deflate") {
      policy = Policy::Deflate;
    } else if (arg.rfind("--store-ext=", 0) == 0) {
      std::string list = arg.substr(12);
      size_t start = 0;
      while (start <= list.size()) {
        size_t comma = list.find(',', start);
        if (comma == std::string::npos) comma = list.size();
        if (comma > start) storedExtensions.insert(AsciiLower(list.substr(start, comma - start)));
        start = comma + 1;
      }
    } else if (arg.size() > 1 && arg[0] == '-') {
      return Usage();
    } else {
      positional.push_back(arg);
    }
  }
  if (positional.size() < 2) return Usage();
  const fs::path output = positional.back();
  positional.pop_back();
  std::error_code ec;
  if (positional.size() == 1 && !fs::is_directory(positional[0], ec)) {
    std::fprintf(stderr, "zelpack: %s is not a folder\n", positional[0].c_str());
    return 1;
  }

  // Member name -> its index in `members`; a later folder's file takes the place of an earlier one.
  std::map<std::string, size_t> byName;
  std::vector<zeltools::PackMember> members;
  for (const fs::path folder : positional) {
    if (!fs::is_directory(folder, ec)) continue;
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
      if (it->is_regular_file()) files.push_back(it->path());
    }
    if (ec) {
      std::fprintf(stderr, "zelpack: cannot list %s\n", folder.c_str());
      return 1;
    }
    std::sort(files.begin(), files.end());

    std::set<std::string> names;
    for (const fs::path& file : files) {
      const std::string relative = fs::relative(file, folder).generic_string();
      std::string sjis;
      if (!plat::Utf8ToSjis(relative, sjis)) {
        std::fprintf(stderr, "zelpack: %s has no Shift-JIS form\n", relative.c_str());
        return 1;
      }
      // '/' never occurs inside a double-byte character, so a plain replacement is safe.
      std::replace(sjis.begin(), sjis.end(), '/', '\\');
      zeltools::PackMember member;
      member.name = ZelSDK::ToLowerSJIS(sjis);
      if (!names.insert(member.name).second) {
        std::fprintf(stderr, "zelpack: %s collides with another file once lowered\n", relative.c_str());
        return 1;
      }
      if (!ReadFile(file, member.data)) {
        std::fprintf(stderr, "zelpack: cannot read %s\n", file.c_str());
        return 1;
      }
      const std::string extension =
          AsciiLower(file.extension().string().substr(file.extension().empty() ? 0 : 1));
      if (policy == Policy::Deflate) member.compress = true;
      else if (policy == Policy::Store || storedExtensions.count(extension)) member.compress = false;
      else member.compress = WorthPacking(member.data);
      auto [at, added] = byName.emplace(member.name, members.size());
      if (added) members.push_back(std::move(member));
      else members[at->second] = std::move(member);
    }
  }

  std::vector<unsigned char> pack;
  if (!zeltools::BuildPack(members, pack)) {
    std::fprintf(stderr, "zelpack: the files do not fit in a pack\n");
    return 1;
  }
  const fs::path temporary = output.string() + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(pack.data()), static_cast<std::streamsize>(pack.size()));
    out.close();
    if (!out) {
      std::fprintf(stderr, "zelpack: cannot write %s\n", temporary.c_str());
      fs::remove(temporary, ec);
      return 1;
    }
  }
  fs::rename(temporary, output, ec);
  if (ec) {
    std::fprintf(stderr, "zelpack: cannot replace %s\n", output.c_str());
    fs::remove(temporary, ec);
    return 1;
  }
  return 0;
}
