// zeldemo: builds the demo's generated files.
//
//   zeldemo --edition=<second-edition|first-edition> <staging folder> [<text folder>...]
//
// The staging folder is emptied, then every file below each text folder (UTF-8: scripts and tables
// written readably) is written at the same path in Shift-JIS with CR LF line ends, later folders
// replacing earlier ones, and then every generator draws its pictures. The demo's packs are made from
// the committed folders and the staging folder together (demo/CMakeLists.txt).
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tools/demobuild/DemoBuilder.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  std::string edition;
  std::vector<std::string> positional;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--edition=", 10) == 0) edition = argv[i] + 10;
    else positional.push_back(argv[i]);
  }
  if ((edition != "second-edition" && edition != "first-edition") || positional.empty()) {
    std::fprintf(stderr, "usage: zeldemo --edition=<second-edition|first-edition> <staging> [<text folder>...]\n");
    return 2;
  }
  const fs::path staging = positional[0];
  std::error_code ec;
  fs::remove_all(staging, ec);
  fs::create_directories(staging, ec);
  if (ec) {
    std::fprintf(stderr, "zeldemo: cannot make %s\n", staging.c_str());
    return 1;
  }

  zeldemo::Output out(staging.string(), edition);
  for (size_t i = 1; i < positional.size(); ++i) {
    const fs::path folder = positional[i];
    if (!fs::is_directory(folder, ec)) continue;
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
      if (it->is_regular_file()) files.push_back(it->path());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
      std::ifstream in(file, std::ios::binary);
      const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      if (!in && !in.eof()) out.Fail("cannot read " + file.string());
      out.Text(fs::relative(file, folder).generic_string(), text);
    }
  }

  auto generators = zeldemo::Generators();
  std::sort(generators.begin(), generators.end(),
            [](const zeldemo::NamedGenerator& a, const zeldemo::NamedGenerator& b) {
              return std::strcmp(a.name, b.name) < 0;
            });
  for (const zeldemo::NamedGenerator& g : generators) g.generator(out);
  return out.failures() == 0 ? 0 : 1;
}
